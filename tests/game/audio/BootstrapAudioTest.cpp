// The bootstrap with the real audio: its sound objects under the bootstrap, the saved volumes on
// the mixer before the first frame, a mute request from an advert's thread on the master, and one
// audio controller in use across scene changes.
#include <thread>

#include <gtest/gtest.h>

#include "Controllers/AudioController.h"
#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "engine/AudioMixer.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/shell/BootstrapFixture.h"

namespace {

struct BootstrapAudio : ::testing::Test, shell_test::BootstrapFixture {
    engine::AudioMixer mixer;
    std::optional<AudiosConfig> audios;

    BootstrapAudio() {
        mixer.Build(engine::AudioMixerDescription::Standard());
        auto loaded = AudiosConfig::Load(std::string(TUBELINE_CONTENT_DIR) + "/config/AudiosConfig.json",
                                         TUBELINE_CONTENT_DIR, mixer);
        if (!loaded) throw std::runtime_error(loaded.Error);
        audios = std::move(*loaded.Value);
        MainController::CreateAudioController = [this] {
            return std::make_unique<AudioController>(*audios, [] {
                const auto& save = MainController::SerializationController->PlayerData;
                if (!save) return AudioController::Volumes{};
                return AudioController::Volumes{save->GeneralSettingsData.MusicValue, save->GeneralSettingsData.SFXValue};
            });
        };
    }
    ~BootstrapAudio() override {  // the sources go before the mixer
        Ui.reset();
        Engine.reset();
    }
    float Db(const char* parameter) const {
        float db = 1234.0f;
        mixer.GetFloat(parameter, db);
        return db;
    }
};

TEST_F(BootstrapAudio, SoundsLiveUnderTheBootstrapWithTheSavedVolumesAndTheAdvertMute) {
    shell_test::WriteText(Folder.File("PlayerData.json"), R"({"GeneralSettingsData": {"MusicValue": 0.5, "SFXValue": 0.1}})");
    StartGame();
    MainController* bootstrap = MainController::Instance;
    ASSERT_NE(bootstrap, nullptr);
    auto* audio = dynamic_cast<AudioController*>(bootstrap->AudioController.get());
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(bootstrap->GameObject().Find("Sound0_Click"), nullptr);
    EXPECT_NE(bootstrap->GameObject().Find("TrainExternalSounds/Engine1Ext"), nullptr);
    Frames(1);
    EXPECT_NEAR(Db("MusicVol"), -6.0206f, 1e-4);
    EXPECT_NEAR(Db("SFXVol"), -20.0f, 1e-4);
    EXPECT_NEAR(Db("NotificationVol"), -20.0f, 1e-4);
    // No drive in the menu: the engine sounds are off, the calm music plays.
    EXPECT_FALSE(audio->TrainSoundsExtRoot()->ActiveSelf());
    EXPECT_FALSE(audio->TrainSoundsIntRoot()->ActiveSelf());
    EXPECT_TRUE(audio->MusicOnStop()->source->IsPlaying());

    std::thread advert([bootstrap] { bootstrap->ToggleMuteFromAnotherThread(false); });
    advert.join();
    RunFor(0.5 + FrameTime);
    EXPECT_EQ(Db("MasterVol"), -80.0f);
    std::thread([bootstrap] { bootstrap->ToggleMuteFromAnotherThread(true); }).join();
    RunFor(0.5 + FrameTime);
    EXPECT_EQ(Db("MasterVol"), 0.0f);
    EXPECT_NEAR(Db("MusicVol"), -6.0206f, 1e-4);
}

TEST_F(BootstrapAudio, TheFirstBootstrapsAudioPlaysOnAcrossScenes) {
    StartGame();
    Frames(2);
    MainController* first = MainController::Instance;
    IAudioController* inUse = first->AudioController.get();
    engine::AudioSource* music = dynamic_cast<AudioController&>(*inUse).MusicOnStop()->source;
    Engine->Scenes().LoadScene(GameScenes::MainMenu);  // the menu brings a bootstrap of its own
    Frames(3);
    EXPECT_EQ(MainController::Instance, first);
    EXPECT_EQ(first->AudioController.get(), inUse);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace

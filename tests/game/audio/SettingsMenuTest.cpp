// The settings screen: shown at the stored music volume, the slider storing, saving and applying it,
// the save button writing the file and closing the screen, each button with its click.
#include "UI/SettingsMenu.h"

#include <optional>

#include <gtest/gtest.h>

#include "Controllers/GeneralSettingsController.h"
#include "Controllers/SerializationController.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioFixture.h"
#include "game/shell/TestFolder.h"

namespace {

using namespace audio_test;

// Members are destroyed in reverse order, so the audio goes before the settings its callback
// reads, and the settings before the serialization they refer to. The folder comes first and so
// outlasts everything else in the fixture.
struct SettingsMenuTest : ::testing::Test {
    shell_test::TestFolder folder;
    AudioFixture t;
    std::optional<SerializationController> serialization;
    std::optional<GeneralSettingsController> settings;
    std::optional<AudioController> audio;
    SettingsMenu* menu = nullptr;
    engine::Slider* slider = nullptr;
    engine::GameObject* screen = nullptr;

    void SetUp() override {
        // The path is set before the controllers exist, so whatever they write lands in the folder
        // that SavedMusic reads.
        engine::Files::SetPersistentDataPath(folder.Path());
        serialization.emplace();
        settings.emplace(GeneralSettingsConfig{}, *serialization, *t.Root->GetComponent<AudioDriver>());
        // The settings need the serialization to be constructed, and the serialization needs the
        // settings' data to save. The callback, handed over afterwards, closes that circle.
        SerializationController::Sources sources;
        sources.GeneralSettingsData = [this] { return settings->GeneralSettingsData(); };
        serialization->SetSources(sources);
        // This stores 0.25 without a save; the opening test relies on no file existing yet.
        settings->GeneralSettings().SetMusicValue(0.25f);

        // The volumes are handed over as a callback, not as numbers, so each call gives the values
        // stored at that moment.
        audio.emplace([this] {
            return AudioController::Volumes{settings->GeneralSettings().MusicValue(),
                                            settings->GeneralSettings().SFXValue()};
        });
        audio->Init(t.TwoBands(), t.Root->Transform());

        // Built inactive, as a screen waiting to be opened; the menu wakes when its object does.
        engine::GameObject& canvas = t.Root->CreateChild("Canvas");
        screen = &canvas.CreateChild("SettingsScreen");
        screen->SetActive(false);
        engine::GameObject& scroll = screen->CreateChild("MusicScroll");
        slider = &scroll.AddComponent<engine::Slider>();
        engine::GameObject& holder = canvas.CreateChild("Settings");
        // The holder stays inactive while the fields are filled in. On waking, the menu finds its
        // MusicSlider through MusicScroll, so every assignment must come before the activation
        // below.
        holder.SetActive(false);
        menu = &holder.AddComponent<SettingsMenu>();
        menu->MusicScroll = &scroll;
        menu->SettingsScreen = screen;
        menu->GeneralSettings = &*settings;
        menu->Audio = &*audio;
        holder.SetActive(true);
    }
    // Returns -1, which is no valid volume, when nothing has been saved, so a missing file fails a
    // comparison instead of passing as silence.
    float SavedMusic() const {
        const auto text = engine::Files::ReadAllText(folder.File("PlayerData.json"));
        return text ? engine::ParseJson(*text)->at("GeneralSettingsData").at("MusicValue").get<float>() : -1.0f;
    }
    // Counts the voices started since voicesAtStart was taken. A test sets that baseline right
    // before the action, because voices may already be in use by then.
    int Clicks() const { return t.Mixer.VoicesInUse() - voicesAtStart; }
    int voicesAtStart = 0;
};

TEST_F(SettingsMenuTest, OpeningShowsTheStoredVolumeWithAClickAndStoresNothing) {
    ASSERT_EQ(menu->MusicSlider, slider);
    voicesAtStart = t.Mixer.VoicesInUse();
    menu->SettingsMenuOn();
    EXPECT_EQ(slider->Value(), 0.25f);
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(engine::Files::Exists(folder.File("PlayerData.json")));
}

TEST_F(SettingsMenuTest, MovingTheSliderStoresSavesAndAppliesTheMusicVolume) {
    menu->SettingsMenuOn();
    slider->SetValue(0.5f);
    EXPECT_EQ(settings->GeneralSettings().MusicValue(), 0.5f);
    EXPECT_EQ(SavedMusic(), 0.5f);
    // Half volume in decibels is 20 * log10(0.5) = -6.0206.
    EXPECT_NEAR(t.Db("MusicVol"), -6.0206f, 1e-4);
    slider->SetValue(0.0f);
    // The logarithm of zero has no finite value, so silence is expected at the floor of -80.
    EXPECT_EQ(t.Db("MusicVol"), -80.0f);
    EXPECT_EQ(t.Db("SFXVol"), 0.0f);  // the effects keep their own setting
}

TEST_F(SettingsMenuTest, SavingWritesTheFileAndClosesTheScreenWithAClick) {
    menu->SettingsMenuOn();
    voicesAtStart = t.Mixer.VoicesInUse();
    // Opening the screen showed 0.25, so finding 0.75 in the file proves that saving takes the
    // stored setting.
    settings->GeneralSettings().SetMusicValue(0.75f);  // changed without a save
    menu->SettingsMenuSave();
    EXPECT_EQ(SavedMusic(), 0.75f);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace

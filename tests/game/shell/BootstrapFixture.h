// A headless game for the shell's tests: fresh data folder, shipped configuration, fake audio and ads.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/AdManager.h"
#include "App/IAudioController.h"
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/ui/UiSystem.h"
#include "game/shell/TestFolder.h"

namespace shell_test {

// Records what the bootstrap asks of the audio; one shared log across every instance made.
struct AudioLog {
    int Inits = 0;
    int VolumeChanges = 0;
    int Updates = 0;
    std::vector<bool> Mutes;        // the isON values, in order
    std::vector<double> MuteTimes;  // real time of each
    std::vector<std::string> Sounds;          // named sounds played, "Click" for clicks, in order
    std::vector<bool> Brakes;                 // brake loop on (true) and off (false), in order
    std::vector<bool> CameraInside;           // each camera report, in order
    const ITrainSpeedSource* TrainSpeed = nullptr;
};

class FakeAudioController final : public IAudioController {
public:
    FakeAudioController(AudioLog& log, engine::Engine*& engine) : _log(log), _engine(engine) {}
    void Init(engine::Transform&) override { ++_log.Inits; }
    void OnVolumeChange() override { ++_log.VolumeChanges; }
    void ToggleMute(bool isON) override {
        _log.Mutes.push_back(isON);
        _log.MuteTimes.push_back(_engine->Time().RealtimeSinceStartupAsDouble());
    }
    void Update() override { ++_log.Updates; }
    void Play(std::string_view soundName) override { _log.Sounds.emplace_back(soundName); }
    void PlayClickSound() override { Play("Click"); }
    void PlayBrakeTrain() override { _log.Brakes.push_back(true); }
    void PlayBrakeOffTrain() override { _log.Brakes.push_back(false); }
    void ChangeAudioDependingOfCamera(bool isCameraInside) override { _log.CameraInside.push_back(isCameraInside); }
    void SetTrainSpeedSource(const ITrainSpeedSource* trainSpeed) override { _log.TrainSpeed = trainSpeed; }

private:
    AudioLog& _log;
    engine::Engine*& _engine;
};

// The dummy ad manager, counting its start-ups; no advert SDK behind it.
class FakeAdManager final : public AdManager {
public:
    explicit FakeAdManager(int& inits) : _inits(inits) {}
    void Init() override { ++_inits; }

private:
    int& _inits;
};

class BootstrapFixture {
public:
    static constexpr double FrameTime = 1.0 / 60.0;

    BootstrapFixture() {
        engine::Files::SetPersistentDataPath(Folder.Path());
        std::string error;
        auto loaded = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
        if (!loaded) throw std::runtime_error(error);
        Content = std::move(*loaded);
        MainController::ResetForNewRun();
        MainController::CreateAudioController = [this] {
            return std::make_unique<FakeAudioController>(Audio, EnginePointer);
        };
        MainController::CreateAdManager = [this] {
            auto ads = std::make_unique<FakeAdManager>(AdInits);
            AdManagers.push_back(ads.get());
            return ads;
        };
    }
    ~BootstrapFixture() {
        Ui.reset();
        Engine.reset();
        MainController::ResetForNewRun();
        MainController::CreateAudioController = nullptr;
        MainController::CreateAdManager = nullptr;
    }

    // Builds the engine with the game's scenes and loads the main menu.
    void StartGame();
    void Frames(int count) { Engine->RunFrames(count); }
    // A mouse click at the centre of the named object of the active scene (a path like "MainMenu/SafeArea/StartButton").
    void Click(const std::string& path);
    // Frames covering at least that much real time.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / FrameTime + 0.5)); }
    double Now() const { return Engine->Time().RealtimeSinceStartupAsDouble(); }
    const std::string& ActiveScene() const { return Engine->Scenes().ActiveSceneName(); }
    std::vector<MainController*> Bootstraps() const { return Engine->Scenes().FindObjectsOfType<MainController>(true); }

    TestFolder Folder;
    GameContent Content;
    const GameConfigs& Configs = Content.Configs;
    AudioLog Audio;
    int AdInits = 0;
    std::vector<AdManager*> AdManagers;
    engine::HeadlessPlatform Platform;
    std::unique_ptr<engine::Engine> Engine;
    std::unique_ptr<engine::UiSystem> Ui;
    engine::Engine* EnginePointer = nullptr;
};

}  // namespace shell_test

// The game's root object: builds the long-lived controllers once, keeps them in a static registry,
// survives every scene change, starts drives and hands mute requests from other threads to the main one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Ads/AdManager.h"
#include "App/IAudioController.h"
#include "Configs/GeneralSettingsConfig.h"
#include "Configs/LocationsConfig.h"
#include "Configs/ResourcesConfig.h"
#include "Configs/StationsConfig.h"
#include "Configs/TasksConfig.h"
#include "Configs/TrainsConfig.h"
#include "Controllers/GeneralSettingsController.h"
#include "Controllers/LocationsController.h"
#include "Controllers/PathsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "Controllers/StationsController.h"
#include "Controllers/TasksController.h"
#include "Controllers/TrainsController.h"
#include "Enums/PathType.h"
#include "Models/World/WorldSettings.h"
#include "Models/WorldLoadingSettings.h"
#include "engine/Behaviour.h"
#include "engine/Localisation.h"
#include "engine/Routine.h"

class MainController : public engine::Behaviour {
public:
    // The first bootstrap object; every screen reaches Ads, AudioController and WorldLoadingSettings here.
    static MainController* Instance;

    std::unique_ptr<AdManager> Ads;
    std::unique_ptr<IAudioController> AudioController;

    // Set when the scene is built; they outlive every scene.
    const ::GeneralSettingsConfig* GeneralSettingsConfig = nullptr;
    const ::LocationsConfig* LocationsConfig = nullptr;
    // The path type routes may use besides General.
    ::PathType PathType = ::PathType::General;
    const ::ResourcesConfig* ResourcesConfig = nullptr;
    const ::StationsConfig* StationsConfig = nullptr;
    const ::TasksConfig* TasksConfig = nullptr;
    const ::TrainsConfig* TrainsConfig = nullptr;
    // Its LocalPaths is the whole track network.
    const ::WorldSettings* WorldSettings = nullptr;
    // The text table station names are looked up in.
    const engine::Localisation* Localisation = nullptr;

    // The route of the next (or current) drive; empty until the first drive is started.
    std::optional<::WorldLoadingSettings> WorldLoadingSettings;

    // One wait object, reused by every tick of the mute routine.
    static const engine::WaitForSecondsRealtime HalfSecondDelay;
    // Shared with the ad SDK's threads without a lock.
    std::atomic<bool> toggledMuteDesiredResult{true};
    std::atomic<std::int32_t> toggledMuteFromAnotherThread{0};

    // The registry: one object each for the whole run; only the creation step writes them.
    static std::unique_ptr<::GeneralSettingsController> GeneralSettingsController;
    static std::unique_ptr<::LocationsController> LocationsController;
    static std::unique_ptr<::PathsController> PathsController;
    static std::unique_ptr<::ResourcesController> ResourcesController;
    static std::unique_ptr<::SerializationController> SerializationController;
    static std::unique_ptr<::StationsController> StationsController;
    static std::unique_ptr<::TasksController> TasksController;
    static std::unique_ptr<::TrainsController> TrainsController;

    // How the ad manager and the audio controller are made; the app sets the real ones, tests fakes.
    static std::function<std::unique_ptr<AdManager>()> CreateAdManager;
    static std::function<std::unique_ptr<IAudioController>()> CreateAudioController;

    ~MainController() override;

    void LoadWorld(::WorldLoadingSettings worldLoadingSettings);
    // Drives the stored route again (restart, again).
    void LoadWorld();
    // Any thread. isON true asks for sound, false for silence; applied on the main thread later.
    void ToggleMuteFromAnotherThread(bool isON);

    // A fresh app run: empties the registry and Instance. Only a new process (or a test) does this.
    static void ResetForNewRun();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void CreateRegistry(MainController& self);
    engine::Routine ToggleMuteRoutine();
    void ApplyOneMuteRequest();
};

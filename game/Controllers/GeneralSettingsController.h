// The player's general settings and the game's two countdowns: the speed buff and the wait until
// diamonds can again be earned by watching an advert.
#pragma once

#include <cstdint>
#include <string>

#include "Configs/GeneralSettingsConfig.h"
#include "Models/GeneralSettings.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class Behaviour;
class Engine;
}  // namespace engine
class SerializationController;

class GeneralSettingsController {
public:
    // Takes the saved settings when the save file was read, else a new record. The countdowns run
    // on routineHost, the bootstrap's object that outlives every scene; serialization writes the file.
    GeneralSettingsController(const ::GeneralSettingsConfig& config, SerializationController& serialization,
                              engine::Behaviour& routineHost);
    ~GeneralSettingsController();
    GeneralSettingsController(const GeneralSettingsController&) = delete;
    GeneralSettingsController& operator=(const GeneralSettingsController&) = delete;

    // The diamonds waiting time is running: no diamonds by advert now.
    bool DiamondsByAdsExecuted = false;
    engine::Event<> GetDiamondsByAdsTimerFinished;
    // Seconds left of the diamonds waiting time, kept by its countdown.
    double RemainingGetDiamondsByAdsTimeSeconds = 0.0;

    ::GeneralSettings& GeneralSettings() { return _generalSettings; }
    const ::GeneralSettings& GeneralSettings() const { return _generalSettings; }
    // The record the save file stores.
    const ::GeneralSettingsData& GeneralSettingsData() const { return _generalSettings.GeneralSettingsData(); }
    const ::GeneralSettingsConfig& GeneralSettingsConfig() const { return _config; }

    // Store and save; the caller asks the audio to apply the volumes.
    void ChangeMusicValue(float value);
    void ChangeSFXValue(float value);
    void ChangeIsOpenShopWindowWithOutGetDiamondsByAds(bool isOpen);
    // Stored only: the trains controller saves right after.
    void SetTrainIdSelected(const std::string& trainId);

    std::int32_t GetRemainingAccelerationBuffTimerSeconds() const;
    bool IsAccelerationBuffApplied() const;
    // Lengthens a running buff; the countdown's next tick saves it.
    void AddAccelerationBuffTimerSeconds(std::int32_t seconds);
    // The buff countdown from seconds, one scaled second at a time, saving on every tick. The handle
    // lets the caller wait for its end.
    engine::RoutineHandle StartAccelerationBuffTimer(std::int32_t seconds);
    // The remaining seconds stay as last stored.
    void StopAccelerationBuffTimerRoutine();
    // After the shop paid the advert's diamonds: the waiting time starts now.
    void StartGetDiamondsByAdsTimer();

    void Save();

private:
    engine::Routine AccelerationBuffTimerExecute(std::int32_t seconds);
    engine::Routine GetDiamondsByAdsTimerExecute();
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle& handle);

    ::GeneralSettingsConfig _config;
    ::GeneralSettings _generalSettings;
    SerializationController& _serialization;
    engine::Behaviour& _routineHost;
    engine::Engine* _routineEngine = nullptr;
    engine::RoutineHandle _accelerationBuffTimerRoutine;
    engine::RoutineHandle _getDiamondsByAdsTimerRoutine;
};

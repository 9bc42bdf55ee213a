// The player's general settings and the game's two countdowns.
#include "Controllers/GeneralSettingsController.h"

#include "Controllers/SerializationController.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace {

::GeneralSettingsData SavedOrNew(const SerializationController& serialization) {
    if (serialization.PlayerData) return serialization.PlayerData->GeneralSettingsData;
    // Without PlayerData the settings start from a default-constructed record.
    return {};
}

// One wait object for every tick of both countdowns.
const engine::WaitForSeconds OneSecond{1.0f};

}  // namespace

GeneralSettingsController::GeneralSettingsController(const ::GeneralSettingsConfig& config,
                                                     SerializationController& serialization,
                                                     engine::Behaviour& routineHost)
    : _config(config),
      _generalSettings(config, SavedOrNew(serialization)),
      _serialization(serialization),
      _routineHost(routineHost) {
    // A stored 0 reads as the earliest date, so the wait is long over; a clock set back makes the
    // elapsed time negative, which counts as still waiting.
    const double elapsedSeconds =
        (engine::Clock::Now() - _generalSettings.LastTimeGetDiamondsByAds()).TotalSeconds();
    // With a wait of 3600 seconds, an advert taken 1000 seconds ago resumes with about 2600 left;
    // at exactly 3600 the wait is over.
    if (elapsedSeconds < static_cast<double>(_generalSettings.UpdateTimeGetDiamondsByAdsInSeconds())) {
        DiamondsByAdsExecuted = true;
        _getDiamondsByAdsTimerRoutine = StartRoutine(GetDiamondsByAdsTimerExecute());
    } else {
        DiamondsByAdsExecuted = false;
        _generalSettings.SetIsOpenShopWindowWithOutGetDiamondsByAds(false);  // the start-up save writes it
    }
}

GeneralSettingsController::~GeneralSettingsController() {
    // The routines point at this object; an engine that outlives it must not resume them.
    StopRoutine(_accelerationBuffTimerRoutine);
    StopRoutine(_getDiamondsByAdsTimerRoutine);
}

void GeneralSettingsController::ChangeMusicValue(float value) {
    _generalSettings.SetMusicValue(value);
    Save();
}

void GeneralSettingsController::ChangeSFXValue(float value) {
    _generalSettings.SetSFXValue(value);
    Save();
}

void GeneralSettingsController::ChangeIsOpenShopWindowWithOutGetDiamondsByAds(bool isOpen) {
    _generalSettings.SetIsOpenShopWindowWithOutGetDiamondsByAds(isOpen);
    Save();
}

// Changes the setting only; unlike the setters above, it does not call Save.
void GeneralSettingsController::SetTrainIdSelected(const std::string& trainId) {
    _generalSettings.SetTrainIdSelected(trainId);
}

std::int32_t GeneralSettingsController::GetRemainingAccelerationBuffTimerSeconds() const {
    return _generalSettings.RemainingAccelerationBuffTimerSeconds();
}

bool GeneralSettingsController::IsAccelerationBuffApplied() const { return GetRemainingAccelerationBuffTimerSeconds() > 0; }

// A running buff routine reads the remaining count again on each pass, so adding 30 with 10 left
// extends it to 40. Adding does not start a routine.
void GeneralSettingsController::AddAccelerationBuffTimerSeconds(std::int32_t seconds) {
    _generalSettings.SetRemainingAccelerationBuffTimerSeconds(_generalSettings.RemainingAccelerationBuffTimerSeconds() +
                                                              seconds);
}

engine::RoutineHandle GeneralSettingsController::StartAccelerationBuffTimer(std::int32_t seconds) {
    _accelerationBuffTimerRoutine = StartRoutine(AccelerationBuffTimerExecute(seconds));
    return _accelerationBuffTimerRoutine;
}

// Stopping keeps the remaining seconds, so IsAccelerationBuffApplied stays true if any were left.
void GeneralSettingsController::StopAccelerationBuffTimerRoutine() { StopRoutine(_accelerationBuffTimerRoutine); }

void GeneralSettingsController::StartGetDiamondsByAdsTimer() {
    DiamondsByAdsExecuted = true;
    // The time is set before the routine starts because the routine works out its end from it.
    // Saving it lets the constructor resume the wait after a restart.
    _generalSettings.SetLastTimeGetDiamondsByAds(engine::Clock::Now());
    Save();
    _getDiamondsByAdsTimerRoutine = StartRoutine(GetDiamondsByAdsTimerExecute());
}

void GeneralSettingsController::Save() { _serialization.Save(); }

engine::Routine GeneralSettingsController::AccelerationBuffTimerExecute(std::int32_t seconds) {
    // Replaces the remaining count instead of adding to it. Zero or less skips the loop, with no
    // wait and no Save.
    _generalSettings.SetRemainingAccelerationBuffTimerSeconds(seconds);
    while (_generalSettings.RemainingAccelerationBuffTimerSeconds() > 0) {
        co_await OneSecond;
        _generalSettings.SetRemainingAccelerationBuffTimerSeconds(_generalSettings.RemainingAccelerationBuffTimerSeconds() - 1);
        // Saving on every tick keeps the stored count in step with the running one, so little buff
        // time is lost if the game closes.
        Save();
    }
}

engine::Routine GeneralSettingsController::GetDiamondsByAdsTimerExecute() {
    // The clock is read once; afterwards the countdown goes by its own scaled waits.
    const engine::DateTime end =
        _generalSettings.LastTimeGetDiamondsByAds().AddSeconds(_generalSettings.UpdateTimeGetDiamondsByAdsInSeconds());
    RemainingGetDiamondsByAdsTimeSeconds = (end - engine::Clock::Now()).TotalSeconds();
    // Fractions are kept, so 2.5 seconds left takes three waits. A wait that is already over skips
    // the loop and goes straight to the finish.
    while (RemainingGetDiamondsByAdsTimeSeconds > 0.0) {
        co_await OneSecond;
        RemainingGetDiamondsByAdsTimeSeconds -= 1.0;
    }
    // Cleared before the event fires, so handlers that read the flag already see the wait as
    // finished.
    DiamondsByAdsExecuted = false;
    GetDiamondsByAdsTimerFinished.Invoke();
}

engine::RoutineHandle GeneralSettingsController::StartRoutine(engine::Routine routine) {
    // Remembered at each start so that StopRoutine, which the destructor also calls, can reach the
    // engine without asking the host.
    _routineEngine = _routineHost.GetEngine();
    return _routineHost.StartCoroutine(std::move(routine));
}

// Takes the caller's handle by reference and resets it even when nothing was running, so the
// member does not keep referring to an ended routine. _routineEngine is null until the first
// StartRoutine, which the destructor may meet if no countdown ever began.
void GeneralSettingsController::StopRoutine(engine::RoutineHandle& handle) {
    if (handle.IsRunning() && _routineEngine != nullptr) _routineEngine->StopRoutine(handle);
    handle = {};
}

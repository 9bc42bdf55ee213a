// The driving screen.
#include "UI/World/WorldView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Analytics/GameAnalytics.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Helpers/ConvertHelper.h"
#include "Scenes/GameScenes.h"
#include "UI/Kit/EscapeToClose.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "UI/UIAdsView.h"
#include "UI/World/AccelerationBuffPanel.h"
#include "UI/World/AccelerationByTubePanelView.h"
#include "UI/World/PauseWindowView.h"
#include "UI/World/RouteCompleteWindowView.h"
#include "UI/World/RouteFailWindowView.h"
#include "UI/World/ScorePanelView.h"
#include "UI/World/UIProgressBar.h"
#include "UI/World/UITrainStop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Runs the driving screen: it turns the slider, buttons and keys into calls on the train
// controller and passes route events on to the panels. Both temporary speed raises go through
// AddExtraEngineSpeedMax into one shared figure on the train, so each records the amount it added
// and later takes off exactly that. StopGame switches the time scale and the slider together. Once
// _idEndRoute is set, keys, labels and requests to continue are ignored. Init must fetch the train
// before a raise can count, and OnDisable undoes what is still applied.
GeneralSettingsController& Settings() { return *MainController::GeneralSettingsController; }

}  // namespace

IAudioController* WorldView::Audio() {
    return MainController::Instance ? MainController::Instance->AudioController.get() : nullptr;
}

AdManager* WorldView::Ads() { return MainController::Instance ? MainController::Instance->Ads.get() : nullptr; }

// Converting a double outside the integer's range is undefined behaviour, so the ends are tested
// before the cast. 12.9 becomes 12 and -12.9 becomes -12.
std::int64_t WorldView::TruncateToWhole(double distance) {
    if (!std::isfinite(distance)) return 0;
    // 2^63: from there on a double lies outside the 64-bit range; hold it at the ends.
    constexpr double limit = 9223372036854775808.0;
    if (distance >= limit) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, unlike the test above, because -2^63 itself fits in 64 bits while +2^63 does
    // not.
    if (distance < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(distance);
}

void WorldView::Awake() {
    if (AccelerationBuffTimerObject)
        _accelerationBuffTimerText = AccelerationBuffTimerObject->GetComponentInChildren<engine::Text>(true);
}

void WorldView::Init() {
    if (AccelerationBuffPanel) AccelerationBuffPanel->Init();
    if (AccelerationByTubePanelView) AccelerationByTubePanelView->Init();
    if (ResourcesPanelView) ResourcesPanelView->Init();
    if (PauseWindowView) PauseWindowView->Init();
    // Fetched before the reset and the buff below, which both work through _train. Sharing
    // ownership lets OnDisable take the raises off even if the controller is already gone.
    _train = TrainController::Instance ? TrainController::Instance->Train : nullptr;
    // A raise left over from an earlier run is dropped.
    if (_train) _train->SetExtraEngineSpeedMaxByAccelerationBuff(0.0f);
    // A buff whose countdown is still running carries on with its remaining seconds instead of
    // starting afresh.
    if (Settings().IsAccelerationBuffApplied())
        StartCoroutine(ApplyAccelerationBuffExecute(Settings().GetRemainingAccelerationBuffTimerSeconds()));
    if (ResourcesPanelView) ResourcesPanelView->UpdateView();
}

// The amount is signed and added to what is already there, so the buff and the tube can overlap
// and end in either order. SpeedChange then applies the slider's share to the new maximum: with
// the slider at 0.5, a maximum going from 100 to 130 moves the engine speed from 50 to 65.
void WorldView::AddExtraEngineSpeedMax(float amount) {
    if (!_train) return;
    _train->SetExtraEngineSpeedMaxByAccelerationBuff(_train->ExtraEngineSpeedMaxByAccelerationBuff() + amount);
    SpeedChange();
}

void WorldView::SpeedChange() {
    TrainController* train = TrainController::Instance;
    if (train == nullptr || !train->Train || SpeedSlider == nullptr) return;
    train->SetEngineSpeed(train->Train->EngineSpeedMax() * SpeedSlider->Value());
}

// Ends the raise early and does nothing when none is running, so callers need not check. The
// routine is stopped first, otherwise its own last steps would take the amount off a second time.
void WorldView::EndAccelerationByTube() {
    if (!_isAccelerationByTubeApplied) return;
    StopCoroutine(_accelerateTrainByTubeRoutine);
    _isAccelerationByTubeApplied = false;
    AddExtraEngineSpeedMax(-_speedAddedByAccelerationByTube);
    _speedAddedByAccelerationByTube = 0.0f;
}

void WorldView::Brake() {
    EndAccelerationByTube();
    // Remembered so that HandleKeys and OnDisable release the brake, with its sound, only when it
    // is held.
    _isBrakeHeld = true;
    if (TrainController::Instance) TrainController::Instance->SetIsBrake(true);
    if (IAudioController* audio = Audio()) audio->PlayBrakeTrain();
}

void WorldView::BrakeOff() {
    _isBrakeHeld = false;
    if (TrainController::Instance) TrainController::Instance->SetIsBrake(false);
    if (IAudioController* audio = Audio()) audio->PlayBrakeOffTrain();
}

void WorldView::ChangeCamera() {
    if (TrainController::Instance) TrainController::Instance->ChangeCamera();
}

void WorldView::PauseScreenShow() {
    if (IAudioController* audio = Audio()) audio->PlayClickSound();
    if (PauseWindowView) PauseWindowView->Show();
    StopGame(true);
}

void WorldView::ContinueAfterPause() {
    if (!_idEndRoute) StopGame(false);
}

void WorldView::AccelerationBuffPanelClosed() {
    if (!_idEndRoute) StopGame(false);
}

void WorldView::StopGame(bool isStop) {
    if (SpeedSlider) SpeedSlider->SetInteractable(!isStop);
    // OnFocusChanged reads a time scale of 0 as a game already stopped, so a stop made some other
    // way would not be noticed there.
    Time().SetTimeScale(isStop ? 0.0f : 1.0f);
}

void WorldView::AccelerationBuffButtonDown() {
    StopGame(true);
    if (AccelerationBuffPanel) AccelerationBuffPanel->Show();
}

// A buff bought during another only lengthens the countdown. A second routine would overwrite the
// recorded amount, and the first raise could not be taken off correctly.
void WorldView::ApplyAccelerationBuff(std::int32_t seconds) {
    if (_isAccelerationBuffApplied)
        Settings().AddAccelerationBuffTimerSeconds(seconds);
    else
        StartCoroutine(ApplyAccelerationBuffExecute(seconds));
}

engine::Routine WorldView::ApplyAccelerationBuffExecute(std::int32_t seconds) {
    co_await engine::NextFrame{};
    _isAccelerationBuffApplied = true;
    // Worked out once and kept, so the same figure is removed at the end even if the train's top
    // speed changes meanwhile. A real top speed of 200 gives a raise of 0.3 * 200 = 60.
    _speedAddedByAccelerationBuff = _train ? AccelerationBuffRatio * _train->RealEngineSpeedMax() : 0.0f;
    AddExtraEngineSpeedMax(_speedAddedByAccelerationBuff);
    // The routine waits here for the countdown; the steps below undo the raise and clear the flag
    // once it returns.
    co_await Settings().StartAccelerationBuffTimer(seconds);
    if (AccelerationBuffTimerObject) AccelerationBuffTimerObject->SetActive(false);
    AddExtraEngineSpeedMax(-_speedAddedByAccelerationBuff);
    _speedAddedByAccelerationBuff = 0.0f;
    _isAccelerationBuffApplied = false;
}

// Stops only the countdown. The raise and the flag are cleared by the end of the buff routine or
// by OnDisable.
void WorldView::CancelAccelerationBuff() { Settings().StopAccelerationBuffTimerRoutine(); }

void WorldView::CancelAccelerationBuffAfterRestart() {
    if (_isAccelerationBuffApplied) CancelAccelerationBuff();
}

void WorldView::AccelerateTrainByTube(float ratio) {
    // One amount and one handle: a second raise over a running one would take off the wrong amount.
    EndAccelerationByTube();
    _accelerateTrainByTubeRoutine = StartCoroutine(AccelerateTrainByTubeExecute(ratio));
}

engine::Routine WorldView::AccelerateTrainByTubeExecute(float ratio) {
    _isAccelerationByTubeApplied = true;
    // The ratio scales the configured raise: 0.5 of a setting of 40 adds 20. The amount is stored
    // because EndAccelerationByTube may have to remove it before the wait is over.
    _speedAddedByAccelerationByTube = ratio * Settings().GeneralSettings().AccelerationByTubeAddMaxSpeed();
    AddExtraEngineSpeedMax(_speedAddedByAccelerationByTube);
    // When braking, another tube or leaving the screen ends the raise during this wait, the steps
    // below do not run, as EndAccelerationByTube has already done their work.
    co_await engine::WaitForSeconds{Settings().GeneralSettings().AccelerationByTubeDurationSeconds()};
    AddExtraEngineSpeedMax(-_speedAddedByAccelerationByTube);
    _speedAddedByAccelerationByTube = 0.0f;
    _isAccelerationByTubeApplied = false;
}

void WorldView::ShowTrainStopGauge() {
    if (TrainStop) TrainStop->Show();
}

void WorldView::HideTrainStopGauge() {
    if (TrainStop) TrainStop->GameObject().SetActive(false);
}

void WorldView::ShowScorePanel(std::int32_t goldByStationCount) {
    if (ScorePanelView) ScorePanelView->Show(goldByStationCount);
}

void WorldView::MarkStationVisit(std::int32_t stationIdx, bool goodStop) {
    if (ProgressBar) ProgressBar->MarkStationVisit(stationIdx, goodStop);
}

void WorldView::ShowAccelerationByTubePanel() {
    if (AccelerationByTubePanelView) AccelerationByTubePanelView->Show();
}

void WorldView::StartAccelerationByTubeSlider() {
    if (AccelerationByTubePanelView) AccelerationByTubePanelView->StartSlider();
}

void WorldView::ShowRouteCompleteWindow(std::int32_t goldByStationCount, std::int32_t goldByTaskCount,
                                        std::int32_t diamondsCount, bool isTask) {
    // Set first, so that a panel asking to continue can no longer restart the game. OnGUI stops
    // updating the labels from here on, which is why the distance label is switched off by hand.
    _idEndRoute = true;
    if (DistanceToNextStationText) DistanceToNextStationText->SetEnabled(false);
    StopGame(true);
    if (RouteCompleteWindowView) RouteCompleteWindowView->Show(goldByStationCount, goldByTaskCount, diamondsCount, isTask);
    OnRouteEnd(true);
}

void WorldView::ShowRouteFailPanel() {
    _idEndRoute = true;
    if (DistanceToNextStationText) DistanceToNextStationText->SetEnabled(false);
    StopGame(true);
    if (RouteFailWindowView) RouteFailWindowView->Show();
    OnRouteEnd(false);
}

void WorldView::OnRouteEnd(bool isComplete) {
    // The count before this route is added, so the first route reports route_count 0 and also
    // sends first_route_end. Later counts are capped: 12 is reported as 7.
    const std::int32_t n = Settings().GeneralSettings().RoutesCompleted();
    const std::string trainId = _train ? _train->TrainId() : std::string();
    GameAnalytics::OnEvent("route_end", AnalyticsData{{"train", trainId},
                                                      {"win", isComplete},
                                                      {"route_count", std::min(n, RouteCountReportedAtMost)}});
    if (n == 0) GameAnalytics::OnEvent("first_route_end", AnalyticsData{{"win", isComplete}});
    // Holds at the largest value, since adding 1 to it would overflow a signed integer.
    Settings().GeneralSettings().SetRoutesCompleted(n == std::numeric_limits<std::int32_t>::max() ? n : n + 1);
    // The reward was saved before the count went up: without this save a game closed at the window loses the
    // count, and the first route would be reported again.
    Settings().Save();
}

void WorldView::ToMainMenu() {
    if (_isAccelerationBuffApplied) CancelAccelerationBuff();
    // Pausing or ending the route leaves the time scale at 0, so it is restored before the menu
    // loads.
    Time().SetTimeScale(1.0f);
    Scenes().LoadScene(GameScenes::MainMenu);
}

void WorldView::ShowAdsInterstitial(float chance, const std::string& placement) {
    // With a chance of 0.25, a draw of 0.2 goes on to the advert and a draw of 0.3 returns.
    if (engine::Random::Default().Value() > chance) return;
    if (AdManager* ads = Ads()) ads->ShowInterstitial(placement);
    // Shown even when there is no advert manager. While its object is active, HandleKeys takes no
    // driving keys and does not open the pause window.
    if (AdsView) AdsView->Show([] {});
}

void WorldView::OnEnable() {
    // Paired with the removal in OnDisable, so that a disabled screen no longer receives focus
    // changes.
    if (engine::Engine* engine = GetEngine()) engine->FocusChanged.Add(this, &WorldView::OnFocusChanged);
}

void WorldView::OnDisable() {
    if (engine::Engine* engine = GetEngine()) engine->FocusChanged.Remove(this, &WorldView::OnFocusChanged);
    // Must come while _train is still held, as the amount is taken off through it.
    EndAccelerationByTube();
    // Every way out cancels the buff first; one that did not (the app closing) still stops its countdown.
    if (_isAccelerationBuffApplied) {
        CancelAccelerationBuff();
        AddExtraEngineSpeedMax(-_speedAddedByAccelerationBuff);
        // With the amount at zero, the buff routine would take off nothing more if it still
        // resumed after this.
        _speedAddedByAccelerationBuff = 0.0f;
        _isAccelerationBuffApplied = false;
    }
    if (_isBrakeHeld) BrakeOff();
}

void WorldView::Update() {
    if (!_idEndRoute) HandleKeys();
}

void WorldView::HandleKeys() {
    // The order matters: the brake's release comes first, then the cheap test for input, then the
    // pause key, which also closes the pause window, and the driving keys last, only with nothing
    // open.
    const engine::Input& input = Input();
    // A brake let go while a window was open is still let go.
    if (input.GetButtonUp("Brake") && _isBrakeHeld) BrakeOff();
    const bool pausePressed = input.GetButtonDown("Pause");
    const bool brakePressed = input.GetButtonDown("Brake");
    const bool cameraPressed = input.GetButtonDown("Camera");
    const bool boostPressed = input.GetButtonDown("Boost");
    // Compared with the last value the slider took, so a trigger held still counts as no input and
    // does not pull back a slider moved by the keys.
    const float trigger = input.GetAxis("Throttle");
    const float move = input.GetAxis("Vertical");
    // Most frames nothing is pressed; the look for open windows below searches the scene.
    if (!pausePressed && !brakePressed && !cameraPressed && !boostPressed && trigger == _lastThrottleAxis && move == 0.0f) return;

    const bool paused = PauseWindowView && PauseWindowView->IsShown();
    // The windows with a close button (the buff offer, the not-enough window, the shop) take Escape themselves.
    const bool windowOpen = EscapeToClose::AnyOpen(Scenes());
    const bool waitingForAdvert = AdsView && AdsView->GameObject().ActiveSelf();
    if (pausePressed) {
        if (paused)
            PauseWindowView->ContinueButtonDown();
        else if (!windowOpen && !waitingForAdvert)
            PauseScreenShow();
        return;
    }
    if (paused || windowOpen || waitingForAdvert) return;
    if (SpeedSlider && SpeedSlider->Interactable()) {
        // The right trigger sets the throttle where it is pressed to; the arrows and the left stick move it.
        if (trigger != _lastThrottleAxis) {
            // Updated only when the slider takes the value. A trigger moved while a window is open
            // therefore still differs afterwards and is applied once the window closes.
            _lastThrottleAxis = trigger;
            SpeedSlider->SetValue(trigger);
        }
        // Real time keeps the slider's pace independent of the time scale. A full push over a 0.02
        // second frame moves it by 0.6 * 0.02 = 0.012.
        if (move != 0.0f) SpeedSlider->SetValue(SpeedSlider->Value() + move * SliderKeySpeed * Time().UnscaledDeltaTime());
    }
    if (brakePressed) Brake();
    if (cameraPressed) ChangeCamera();
    // The tube's BOOST! is on the screen for about a second; a player on the keys cannot reach for the mouse.
    if (boostPressed && AccelerationByTubePanelView && AccelerationByTubePanelView->IsStartSlider())
        AccelerationByTubePanelView->AccelerateButtonDown();
}

// Getting the focus back does not resume the game; the player continues from the pause window. A
// time scale of 0 means something else, such as the buff offer, already holds the game, so no
// pause window is put over it.
void WorldView::OnFocusChanged(bool hasFocus) {
    // A game sent to the background stops, as a press on pause would stop it.
    if (hasFocus || _idEndRoute || (PauseWindowView && PauseWindowView->IsShown()) || Time().TimeScale() == 0.0f) return;
    PauseScreenShow();
}

// The caller's shown value holds the last number written and starts at -1. As the number here is
// at least 0, the first call always writes. 57.8 is shown as 57, while 0.4 or a negative distance
// becomes 0 and hides the label.
void WorldView::ShowDistance(engine::Text* label, const char* prefix, double distance, std::int64_t& shown) {
    if (label == nullptr) return;
    const std::int64_t whole = std::max<std::int64_t>(TruncateToWhole(distance), 0);
    if (whole == shown) return;
    shown = whole;
    label->SetEnabled(whole > 0);
    if (whole > 0) label->SetText(prefix + std::to_string(whole));
}

void WorldView::OnGUI() {
    if (_idEndRoute) return;
    if (_isAccelerationBuffApplied && AccelerationBuffTimerObject) {
        const std::int32_t seconds = Settings().GetRemainingAccelerationBuffTimerSeconds();
        if (_accelerationBuffTimerText && seconds != _shownBuffSeconds) {
            _shownBuffSeconds = seconds;
            _accelerationBuffTimerText->SetText(ConvertHelper::GetTimeStringWithSeconds(seconds));
        }
        AccelerationBuffTimerObject->SetActive(true);
    }
    const TrainController* train = TrainController::Instance;
    if (train == nullptr) return;
    const bool isEnd = train->IsNextStationEnd();
    if (isEnd != _shownStationEnd) {
        _shownStationEnd = isEnd;
        // ShowDistance compares only the number, so a change of wording at an equal distance would
        // be missed. -1 matches no distance and forces the label to be rewritten.
        _shownStation = -1;
    }
    ShowDistance(DistanceToNextStationText, isEnd ? "END OF ROUTE: " : "STATION: ", train->DistanceToNextStation,
                 _shownStation);
    ShowDistance(DistanceToAccelerationTubeText, "BOOST: ", train->DistanceToNextAcceleratorTube(), _shownTube);
}

// Covers the pointers set in the scene; a new one must be added here too. The timer's text is left
// out because Awake looks it up from AccelerationBuffTimerObject.
void WorldView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(AccelerationBuffPanel);
    map.Remap(AccelerationBuffTimerObject);
    map.Remap(AccelerationByTubePanelView);
    map.Remap(AdsView);
    map.Remap(DistanceToAccelerationTubeText);
    map.Remap(DistanceToNextStationText);
    map.Remap(NoEnoughResourcesWindowView);
    map.Remap(PauseWindowView);
    map.Remap(ResourcesPanelView);
    map.Remap(RouteCompleteWindowView);
    map.Remap(RouteFailWindowView);
    map.Remap(ScorePanelView);
    map.Remap(SpeedSlider);
    map.Remap(ProgressBar);
    map.Remap(TrainStop);
}

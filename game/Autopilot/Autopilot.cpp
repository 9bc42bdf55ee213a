// The game playing itself.
#include "Autopilot/Autopilot.h"

#include <cmath>
#include <cstdio>

#include "Autopilot/PlatformDistance.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MapStationView.h"
#include "UI/UIAdsView.h"
#include "UI/World/AccelerationByTubePanelView.h"
#include "UI/World/RouteCompleteWindowView.h"
#include "UI/World/RouteFailWindowView.h"
#include "UI/World/WorldView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"

namespace {

// Margins over the stopping distance before the brake goes on, and before a brake that is on lets go.
constexpr double BrakeMargin = 1.0;
// The gap between the two margins keeps the brake from flickering: it goes on at 1 over the
// stopping distance and stays on until more than 8 remain over it.
constexpr double ReleaseMargin = 8.0;

// A null view counts as not shown, and so does one under an inactive parent, so callers may test a
// view that does not exist.
bool Shown(const engine::Behaviour* view) { return view && view->GameObject().ActiveInHierarchy(); }

// An index past the end of the route gives "?", so a report can still be printed.
std::string StationId(std::size_t routeIndex) {
    const auto& stations = MainController::PathsController->CurrentRealStations;
    return routeIndex < stations.size() ? stations[routeIndex]->Id() : std::string("?");
}

}  // namespace

// The object lives in the survivor scene because one run spans the main menu, the world and the
// menu again. Options and callbacks are set after AddComponent returns, so code that runs while
// the component is being added cannot rely on them. print must be callable, while finished may be
// empty.
Autopilot& Autopilot::Install(engine::Engine& engine, AutopilotOptions options,
                              std::function<void(const std::string&)> print, std::function<void(bool)> finished) {
    auto& autopilot = engine.Scenes().SurvivorScene().CreateGameObject("Autopilot").AddComponent<Autopilot>();
    autopilot.Options = std::move(options);
    autopilot.Print = std::move(print);
    autopilot.Finished = std::move(finished);
    return autopilot;
}

// Works from its arguments alone and keeps no state; wasBraking is how the previous decision comes
// back in. A negative remaining means the middle has been passed, and a moving train then brakes.
Autopilot::Control Autopilot::Decide(std::optional<double> remaining, float speed, float brakeDeceleration,
                                     float engineSpeedMax, float deltaTime, bool wasBraking) {
    // With no platform to aim for there is nothing to brake for, so the throttle is full.
    if (!remaining) return {1.0f, false};
    const double r = *remaining;
    // The throttle is a share of the engine's top speed, so this one aims at CreepSpeed. A top
    // speed of 0 would divide by zero and gives full throttle instead.
    const float creep = engineSpeedMax > 0.0f ? std::min(1.0f, CreepSpeed / engineSpeedMax) : 1.0f;
    if (speed <= 0.0f) {
        // A train standing near enough is held by the brake; one that stopped too early creeps on
        // rather than waiting for good.
        if (std::fabs(r) <= HoldWithin) return {0.0f, true};
        return {creep, false};
    }
    // World units: the train covers speed / 2.5 a second.
    const double v = speed / 2.5;
    // The floor keeps the division below finite when the brake has no effect.
    const double deceleration = std::max(1e-3, double(brakeDeceleration) / 2.5);
    // Braking distance plus two frames of travel, since decisions come once a frame. At speed 25,
    // v is 10; with a brake of 5 the deceleration is 2, and at 0.02 s a frame this is 25 + 0.4 =
    // 25.4. The brake goes on at 26.4 remaining and lets go above 33.4.
    const double stopping = v * v / (2.0 * deceleration) + 2.0 * v * deltaTime;
    // Braking is tested before creeping, so a fast train inside CreepDistance still brakes.
    if (r <= stopping + (wasBraking ? ReleaseMargin : BrakeMargin)) return {0.0f, true};
    if (r < CreepDistance) return {creep, false};
    return {1.0f, false};
}

std::int32_t Autopilot::Balance(bool gold) const {
    return MainController::ResourcesController->GetResourceCount(gold ? ResourceType::Gold : ResourceType::Diamond);
}

// Runs one step of the phase the run is in: choose a route, drive it, deal with the end window,
// wait for the menu, then do nothing. _framesInPhase has already counted the current frame when a
// phase looks at it.
void Autopilot::Update() {
    ++_framesInPhase;
    switch (_phase) {
        case Phase::ChoosingRoute: ChooseRoute(); break;
        case Phase::Driving:
        case Phase::Ending: {
            // A different world makes the stored view and station count stale, so both start
            // afresh.
            if (WorldController::Instance != _world) {
                _world = WorldController::Instance;
                _view = Scenes().FindObjectOfType<WorldView>();
                _stationIndex = -1;
            }
            // The menu may still be the active scene just after the start button, so the first two
            // frames are let pass before this counts as a failure.
            if (Scenes().ActiveSceneName() == GameScenes::MainMenu && _framesInPhase > 2) {
                GiveUp("the route could not be built");
                return;
            }
            // The world appears piece by piece; nothing is driven until the view, the controller
            // and its train are all there.
            if (_view == nullptr || TrainController::Instance == nullptr || !TrainController::Instance->Train) return;
            FollowStations();
            if (_phase == Phase::Driving) Drive(*_view);
            // Tested anew rather than with else, so the frame in which Drive sees the route end
            // also goes on to EndRoute. If Drive gave up, the phase is Finished and this is
            // skipped.
            if (_phase == Phase::Ending) EndRoute(*_view);
            break;
        }
        case Phase::Leaving:
            if (Scenes().ActiveSceneName() == GameScenes::MainMenu) Finish();
            break;
        case Phase::Finished: break;
    }
}

// Returns without changing the phase while the menu is not ready, so Update tries again in the
// next frame.
void Autopilot::ChooseRoute() {
    if (Scenes().ActiveSceneName() != GameScenes::MainMenu || _framesInPhase < 2) return;
    MainMenuView* menu = Scenes().FindObjectOfType<MainMenuView>();
    if (menu == nullptr || menu->MapView == nullptr || menu->TasksBoardView == nullptr) return;
    if (Options.StartRealStationId && Options.FinishRealStationId) {
        // Two taps on the map, as a player picks a free drive.
        for (const std::string* id : {&*Options.StartRealStationId, &*Options.FinishRealStationId}) {
            // The start is tapped before the finish, and an id that is not on the map ends the run
            // at once.
            MapStationView* station = nullptr;
            for (MapStationView* view : Scenes().FindObjectsOfType<MapStationView>())
                if (view->RealStationId == *id) station = view;
            if (station == nullptr) {
                GiveUp("there is no station " + *id + " on the map");
                return;
            }
            station->Interact();
        }
        Print("autoplay: free drive " + *Options.StartRealStationId + " -> " + *Options.FinishRealStationId);
    } else {
        const std::vector<TaskInBoardView*> entries = menu->TasksBoardView->TaskEntries();
        if (entries.empty()) {
            GiveUp("the task board is empty");
            return;
        }
        // Takes the first entry on the board, whatever its reward.
        entries.front()->SelectTask();
        const ::Task& task = *entries.front()->Task();
        Print("autoplay: task " + task.TaskData().StartStationId + " -> " + task.TaskData().FinishStationId + ", reward " +
              std::to_string(task.RewardGoldCount()) + " gold, " + std::to_string(task.RewardDiamondsCount()) +
              " diamonds");
    }
    // The balances are noted before the start button, so that anything earned from then on counts
    // in the reports.
    _goldAtStart = _goldAtLastStation = Balance(true);
    _diamondsAtStart = Balance(false);
    _phase = Phase::Driving;
    // Without this reset the frames spent in the menu would set off the "could not be built" check
    // in Update at once.
    _framesInPhase = 0;
    menu->StartButtonDown();
}

void Autopilot::FollowStations() {
    const TrainController& train = *TrainController::Instance;
    // Catches up one station at a time: if the train's index went from 1 to 3 since the last look,
    // 2 and 3 are both reported. Index 0, where the route starts, is counted but not reported.
    while (_stationIndex < train.GetStationIndex()) {
        ++_stationIndex;
        if (_stationIndex >= 1) ReportStation(_stationIndex);
    }
}

void Autopilot::ReportStation(std::int32_t routeIndex) {
    const std::size_t stations = MainController::PathsController->CurrentRealStations.size();
    // On a route of five stations index 4 prints as "finish 4/4" and index 2 as "station 2/4".
    const bool isFinish = static_cast<std::size_t>(routeIndex) + 1 == stations;
    const bool stopped = TrainController::Instance->Train->CurrentSpeed == 0.0f;
    const std::int32_t gold = Balance(true);
    // The gold is the change since the previous report, not since the start.
    Print(std::string(isFinish ? "finish " : "station ") + std::to_string(routeIndex) + "/" +
          std::to_string(stations - 1) + " " + StationId(static_cast<std::size_t>(routeIndex)) + ": " +
          (stopped ? "stopped" : "passed without stopping") + ", +" + std::to_string(gold - _goldAtLastStation) + " gold");
    _goldAtLastStation = gold;
}

// Passes on changes only, so a brake held over many frames calls Brake once and BrakeOff once.
void Autopilot::PressBrake(WorldView& view, bool press) {
    if (press == _brakePressed) return;
    _brakePressed = press;
    if (press)
        view.Brake();
    else
        view.BrakeOff();
}

void Autopilot::Drive(WorldView& view) {
    if (view.IsRouteEnded()) {
        // The brake is let go before the phase changes, because EndRoute does not touch it.
        PressBrake(view, false);
        _phase = Phase::Ending;
        _framesInPhase = 0;
        return;
    }
    const float dt = Time().DeltaTime();
    _secondsDriven += dt;
    TrainController& train = *TrainController::Instance;
    const ::Train& t = *train.Train;
    if (t.CurrentSpeed == 0.0f)
        _secondsStanding += dt;
    else
        _secondsStanding = 0.0f;
    // Standing time starts again whenever the train moves, so ordinary stops do not add up; the
    // driving time runs through the whole route.
    if (_secondsDriven > MaxDriveSeconds || _secondsStanding > MaxStandingSeconds) {
        GiveUp(_secondsStanding > MaxStandingSeconds ? "the train stood still too long" : "the drive took too long");
        return;
    }

    float weight = 0.0f;
    for (const Carriage& carriage : t.Carriages()) weight += carriage.Weight();
    // The total weight takes a percentage off the acceleration: weight 20 at 0.5 percent a unit
    // leaves 1 - 20 * 0.5 / 100 = 0.9 of it.
    const float acceleration = t.Acceleration() * (1.0f - weight * static_cast<float>(t.PercentageСhangeInAccelerationPerUnitOfWeight()) / 100.0f);
    // In airspace the brake may bite less; plan with the weaker of the two.
    const float brakeDeceleration = acceleration * (1.0f + t.BrakingAccelerationSpeedRatio()) *
                                    std::min(1.0f, t.AccelerationSpeedInAirspaceRatio());
    std::optional<double> remaining;
    // Before the first station index there is no distance to measure, and the empty value makes
    // Decide give full throttle.
    if (train.GetStationIndex() >= 0) remaining = DistanceToNextPlatformMiddle(train);
    const Control control = Decide(remaining, t.CurrentSpeed, brakeDeceleration, t.EngineSpeedMax(), dt, _brakePressed);

    // The slider is written only when the wanted throttle differs, so an unchanged decision does
    // not set it again.
    if (view.SpeedSlider && view.SpeedSlider->Value() != control.Throttle) view.SpeedSlider->SetValue(control.Throttle);
    PressBrake(view, control.Brake);

    // A press on the tube slider near its middle, as a player times it.
    AccelerationByTubePanelView* tube = view.AccelerationByTubePanelView;
    if (!control.Brake && Shown(tube) && tube->IsStartSlider() && tube->AccelerationSlider &&
        AccelerationByTubePanelView::RatioAt(tube->AccelerationSlider->Value()) >= TubeRatioToPress)
        tube->AccelerateButtonDown();
}

// Acts on whichever end window is showing and otherwise does nothing, so it is called again each
// frame until one appears.
void Autopilot::EndRoute(WorldView& view) {
    RouteCompleteWindowView* complete = view.RouteCompleteWindowView;
    if (Shown(complete)) {
        _routeCompleted = true;
        UIAdsView* ads = view.AdsView;
        if (Options.TakeRewardAdvert && !_advertAsked && complete->ShowAdsButtonObject &&
            complete->ShowAdsButtonObject->ActiveSelf()) {
            // Set before the button is pressed, so the advert is asked for once even if its button
            // stays active afterwards.
            _advertAsked = true;
            complete->ShowAdsButtonDown();
            return;
        }
        // The advert plays; without one the overlay offers its way out after a while.
        if (Shown(ads)) {
            // While the advert view covers the window the route is not left; the way out is taken
            // once it is offered.
            if (ads->continueUI && ads->continueUI->ActiveSelf()) ads->OnContinue();
            return;
        }
        // From here Update just waits for the main menu, so the menu button is pressed once.
        _phase = Phase::Leaving;
        complete->MenuButtonDown();
        return;
    }
    if (Shown(view.RouteFailWindowView)) {
        _routeCompleted = false;
        _phase = Phase::Leaving;
        view.RouteFailWindowView->MenuButtonDown();
    }
}

// Ends through Finish like a normal run, so the summary and the callback still come, with the
// route marked as not completed.
void Autopilot::GiveUp(const std::string& why) {
    Print("autoplay: gave up: " + why);
    _routeCompleted = false;
    Finish();
}

// The balances are compared with those noted in ChooseRoute. A plus is added for zero and gains,
// while a loss brings its own minus: 120 prints as "+120" and -5 as "-5".
void Autopilot::Finish() {
    const std::int32_t gold = Balance(true) - _goldAtStart;
    const std::int32_t diamonds = Balance(false) - _diamondsAtStart;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", _secondsDriven);
    Print(std::string("autoplay: ") + (_routeCompleted ? "route complete" : "route not completed") + ", gold " +
          (gold >= 0 ? "+" : "") + std::to_string(gold) + ", diamonds " + (diamonds >= 0 ? "+" : "") +
          std::to_string(diamonds) + ", time driven " + seconds + " s");
    // The phase is set before the callback, so Update is already idle whatever the callback does.
    _phase = Phase::Finished;
    if (Finished) Finished(_routeCompleted);
}

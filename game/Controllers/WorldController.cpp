// One drive's route: built and started when the world scene wakes, paid at stations and at the finish.
#include "Controllers/WorldController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "Analytics/GameAnalytics.h"
#include "CarriageView.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Models/World/Stations/IStation.h"
#include "Scenes/GameScenes.h"
#include "UI/World/IWorldView.h"
#include "World/LocationsView.h"
#include "World/TrainStopView.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/ReferenceMap.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

WorldController* WorldController::Instance = nullptr;

namespace {

// Rewards are worked out wider and held at the ends of 32 bits rather than overflow.
std::int32_t Held(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void WorldController::Awake() {
    Instance = this;
    // A route that cannot be built has sent the scene back to the menu already.
    if (LocationsView == nullptr || WorldSettings == nullptr || !LocationsView->Init(*WorldSettings)) return;
    const auto& settings = MainController::Instance->WorldLoadingSettings;

    // With no ids from the menu the streamer drove from its fallback stations; those are the ends everyone
    // compares with, so the start pays nothing and the finish completes the route.
    const PathsController& paths = *MainController::PathsController;
    _startRealStationId = settings && settings->StartRealStationId ? *settings->StartRealStationId
                                                                   : paths.CurrentRealStations.front()->Id();
    _finishRealStationId = settings && settings->FinishRealStationId ? *settings->FinishRealStationId
                                                                     : paths.CurrentRealStations.back()->Id();
    CreateTrain();
    if (WorldView != nullptr) WorldView->Init();
    GameAnalytics::OnEvent("route_start", AnalyticsData{{"train", MainController::TrainsController->CurrentTrain->TrainId()},
                                                        {"station", _startRealStationId}});
}

void WorldController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WorldController::CreateTrain() { TrainController->CreateTrainView(MainController::TrainsController->CurrentTrain); }

void WorldController::StopTrainAtStop(const std::string& stationId, std::int32_t stationIncomeInGold) {
    _resourcesForRoute.clear();
    const std::int32_t stationIdx = TrainController->GetStationIndex() + 1;
    if (stationId == GetFinishRealStationId()) {
        _isRouteCompleted = true;
        // A scene opened straight from the menu has no route settings at all: a free drive.
        const auto& settings = MainController::Instance->WorldLoadingSettings;
        const std::shared_ptr<const Task> task = settings ? settings->Task : nullptr;
        std::int32_t goldByTaskCount = 0;
        std::int32_t diamondsCount = 0;
        if (task) {
            goldByTaskCount = task->RewardGoldCount();
            diamondsCount = task->RewardDiamondsCount();
            // The daily refresh may have taken the task off the board during the drive: its reward is still owed,
            // but there is nothing left to complete.
            TasksController& tasks = *MainController::TasksController;
            const auto onBoard = std::find_if(tasks.Tasks.begin(), tasks.Tasks.end(),
                                              [&task](const std::shared_ptr<Task>& t) { return t.get() == task.get(); });
            if (onBoard != tasks.Tasks.end()) tasks.CompleteTask(*onBoard);
        } else {
            stationIncomeInGold = Held(std::int64_t{stationIncomeInGold} * 2);
        }
        _resourcesForRoute.emplace_back(ResourceType::Gold, Held(std::int64_t{stationIncomeInGold} + goldByTaskCount));
        _resourcesForRoute.emplace_back(ResourceType::Diamond, diamondsCount);
        TakeResourcesForRoute(1);
        if (WorldView != nullptr)
            WorldView->ShowRouteCompleteWindow(stationIncomeInGold, goldByTaskCount, diamondsCount, task != nullptr);
    } else {
        MainController::ResourcesController->AddResource(ResourceType::Gold, stationIncomeInGold);
        if (WorldView != nullptr) WorldView->ShowScorePanel(stationIncomeInGold);
    }
    if (WorldView != nullptr) WorldView->MarkStationVisit(stationIdx, true);
}

void WorldController::TakeResourcesForRoute(std::int32_t factor) {
    for (const auto& [type, count] : _resourcesForRoute)
        MainController::ResourcesController->AddResource(type, Held(std::int64_t{factor} * count));
}

void WorldController::TubeAcceleratorDroveUp() {
    if (WorldView != nullptr) WorldView->ShowAccelerationByTubePanel();
}

void WorldController::TubeAcceleratorDroveInto() {
    if (WorldView != nullptr) WorldView->StartAccelerationByTubeSlider();
}

void WorldController::TrainReachedEndOfTrack() {
    if (!_isRouteCompleted) StartCoroutine(FailUnlessCompleted());
}

engine::Routine WorldController::FailUnlessCompleted() {
    // The locomotive can pass the end of the track in the frame it leaves the finish's zone; the physics
    // steps that report its way out come after that frame's motion.
    co_await engine::WaitForSeconds{WaitForExitReport};
    if (_isRouteCompleted) co_return;
    if (LeaveFinishStopZoneAtEndOfTrack()) co_return;
    if (WorldView != nullptr) {
        WorldView->ShowRouteFailPanel();
        co_return;
    }
    engine::Log::Info("WorldController: the train is at the end of the track without having completed the route; "
                      "back to the menu");
    Scenes().LoadScene(GameScenes::MainMenu);
}

bool WorldController::LeaveFinishStopZoneAtEndOfTrack() {
    // The track ends only a little past the finish's zone, and a train that comes to the end stands where the
    // frame before left it: passing at speed, its locomotive is still inside, and a train that no longer moves
    // sends no report of its way out. It has driven through the finish all the same.
    if (TrainController == nullptr || TrainController->CarriageViews().empty()) return false;
    CarriageView& locomotive = *TrainController->CarriageViews().front();
    const engine::Collider* volume = locomotive.GameObject().GetComponent<engine::Collider>();
    if (volume == nullptr || !volume->IsLive()) return false;
    for (const TrainStopView* zone : Scenes().ActiveScene().FindObjectsOfType<TrainStopView>()) {
        const std::shared_ptr<IStation> station = zone->Station();
        const engine::Collider* zoneVolume = zone->GameObject().GetComponent<engine::Collider>();
        if (station == nullptr || station->Id() != GetFinishRealStationId() || zoneVolume == nullptr ||
            !zoneVolume->IsLive() || !engine::Physics::Overlaps(*volume, *zoneVolume))
            continue;
        locomotive.LeaveStopZone(*zoneVolume);
        return true;
    }
    return false;
}

void WorldController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(LocationsView);
    map.Remap(TrainController);
}

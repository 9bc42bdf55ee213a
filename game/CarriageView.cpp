// A carriage object's shift, cameras and placement, and its trigger reports: portals, gate points, stop zones.
#include "CarriageView.h"

#include <cmath>

#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Helpers/MathHelper.h"
#include "Models/Train.h"
#include "Models/World/Stations/IStation.h"
#include "UI/World/IWorldView.h"
#include "World/PortalView.h"
#include "World/TrainStopView.h"
#include "World/TubeWithGatePointView.h"
#include "World/TubeWithGateView.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"

namespace {

// Places a carriage along its train and turns what it runs into into calls on the train and world
// controllers. The trigger callbacks tell volumes apart by tag, then fetch the matching component
// and act only if it is there. A stop is judged while the locomotive stays inside a zone, and
// LeaveStopZone handles a zone left behind; both reach the controllers through static instances
// that may be null. Init has to run first, since it stores the train and the carriage that those
// callbacks rely on.
void Deactivate(engine::GameObject* part) {
    if (part != nullptr) part->SetActive(false);
}

IWorldView* WorldView() {
    return WorldController::Instance != nullptr ? WorldController::Instance->WorldView : nullptr;
}

// The station whose stop zone the volume is; null when the zone names no real station.
std::shared_ptr<IStation> StationOfStopZone(const engine::Collider& volume) {
    // The result is held by shared pointer, so callers keep the station while they call the
    // controllers.
    const TrainStopView* zone = volume.GameObject().GetComponent<TrainStopView>();
    return zone != nullptr ? zone->Station() : nullptr;
}

}  // namespace

void CarriageView::Init(std::shared_ptr<::Train> train, const ::Carriage& carriage, std::int32_t carriageIndex) {
    _train = std::move(train);
    _carriage = carriage;
    const std::int32_t max = _train->MaxCarriagesCount();
    // Counting down from MaxCarriagesCount, not from the carriages coupled, keeps the front in one
    // place for any train length. With a maximum of 4, a spacing of 10 and a first shift of 12,
    // index 0 gets 12 + 3 * 10 = 42, index 1 gets 30 and index 3 gets 10.
    _carriageShift = carriageIndex == 0
                         ? _train->FirstCarriageShift() + _train->CarriageShift() * static_cast<float>(max - 1)
                         : _train->CarriageShift() * static_cast<float>(max - carriageIndex);
}

void CarriageView::Init(TrainController* trainController, std::shared_ptr<::Train> train, const ::Carriage& carriage,
                        std::int32_t carriageIndex, bool isLastCarriage) {
    // A view set up only by the shorter form keeps this null, and OnTriggerEnter then ignores
    // portals.
    _trainController = trainController;
    Init(std::move(train), carriage, carriageIndex);
    if (carriageIndex != 0 && !isLastCarriage) DisableAllCameras();
}

void CarriageView::DisableAllCameras() {
    Deactivate(Cam1);
    Deactivate(Cam2);
    Deactivate(Cam3);
}

void CarriageView::UpdateView(engine::Vector3 position, engine::Quaternion rotation) {
    Transform().SetPosition(position);
    Transform().SetRotation(rotation);
}

void CarriageView::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& volume = other.GameObject();
    if (volume.CompareTag(PortalView::Tag)) {
        if (const PortalView* portal = volume.GetComponent<PortalView>(); portal && _trainController)
            _trainController->LoadLocationsByPortal(portal->CurrentLocationViewName());
    }
    // The point only marks the spot; the gate belongs to the tube view it refers to, which may be
    // null.
    if (volume.CompareTag(TubeWithGatePointView::Tag)) {
        if (const TubeWithGatePointView* point = volume.GetComponent<TubeWithGatePointView>();
            point && point->CurrentTubeWithGateView)
            point->CurrentTubeWithGateView->OpenGate();
    }
    if (volume.CompareTag(TrainStopView::TrainStopTag)) {
        if (IWorldView* view = WorldView()) view->ShowTrainStopGauge();
    }
}

void CarriageView::OnTriggerStay(engine::Collider& other) {
    // IsLocomotive holds only once Init has stored a carriage, and Init stores the train before
    // it, so _train can be used below.
    if (_isTrainStopped || !IsLocomotive() || !other.GameObject().CompareTag(TrainStopView::TrainStopTag)) return;
    const std::shared_ptr<IStation> station = StationOfStopZone(other);
    WorldController* world = WorldController::Instance;
    // The start station is left out, so standing there before departure earns nothing. The speed's
    // magnitude is compared with a tolerance, so a tiny remainder in either direction counts as
    // standing.
    if (station != nullptr && world != nullptr && station->Id() != world->GetStartRealStationId() &&
        std::fabs(_train->CurrentSpeed) < MathHelper::LinearTolerance) {
        _isTrainStopped = true;
        world->StopTrainAtStop(station->Id(), _train->StationIncomeInGold());
        if (TrainStopView* zone = other.GameObject().GetComponent<TrainStopView>()) zone->Hide();
        if (TrainController::Instance != nullptr) TrainController::Instance->ChangeNextStation();
        if (IWorldView* view = WorldView()) view->HideTrainStopGauge();
    }
    _isTrainStopped = false;
}

void CarriageView::OnTriggerExit(engine::Collider& other) {
    if (other.GameObject().CompareTag(TrainStopView::TrainStopTag)) LeaveStopZone(other);
}

void CarriageView::LeaveStopZone(const engine::Collider& zone) {
    const std::shared_ptr<IStation> station = StationOfStopZone(zone);
    WorldController* world = WorldController::Instance;
    // Running out of the finish zone still ends the route, but with 0 gold. A zone without a
    // station skips this branch and still moves the next station on.
    if (station != nullptr && world != nullptr && station->Id() == world->GetFinishRealStationId()) {
        world->StopTrainAtStop(station->Id(), 0);
        if (TrainController::Instance != nullptr) TrainController::Instance->SetIsEndPath(true);
    }
    if (TrainController::Instance != nullptr) TrainController::Instance->ChangeNextStation();
    if (IWorldView* view = WorldView()) view->HideTrainStopGauge();
    _isTrainStopped = false;
}

// A new part pointer needs its own line here, or the map never gets to see it.
void CarriageView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(Body);
    map.Remap(Cabin);
    map.Remap(Cam1);
    map.Remap(Cam2);
    map.Remap(Cam3);
    map.Remap(Glass);
    map.Remap(Screw);
}

// The route choice on the map and what it lights.
#include "UI/MainMenu/MapView.h"

#include <algorithm>

#include "Controllers/MainController.h"
#include "Helpers/UIHelper.h"
#include "Models/Task.h"
#include "UI/MainMenu/LocationButtonView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MapStationView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {

// Holds a choice of up to two stations and shows it through their highlights, the lit track pieces
// and the start button. Awake gathers the track pieces and listens to the stations, and must come
// before a route is shown, since ShowRoute searches those pieces by name. Taps arrive at
// OnMapStationInteracted and the board's tasks at ChoosePathForTask; both end in ShowRoute, whose
// answer decides whether the start button works. CancelPath undoes a choice, and
// GetWorldLoadingSettings turns the current one into what the world is loaded from.
void CollectDescendants(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    for (int i = 0; i < object.Transform().ChildCount(); ++i) {
        engine::GameObject& child = object.Transform().GetChild(i).GameObject();
        out.push_back(&child);
        // Depth first, so nested pieces are found at any depth; the root itself is not in the
        // list.
        CollectDescendants(child, out);
    }
}

void SetRendererEnabled(engine::GameObject& object, bool enabled) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(enabled);
}

}  // namespace

void MapView::Awake() {
    if (MapLocalPathsObject) CollectDescendants(*MapLocalPathsObject, _mapLocalPathObjects);
    _mapStationViews.clear();
    if (MapStationsObject)
        for (MapStationView* station : MapStationsObject->GetComponentsInChildren<MapStationView>(true))
            station->MapStationInteracted.Add(this, &MapView::OnMapStationInteracted);
}

void MapView::OnDisable() { Disable(); }

void MapView::Init() {
    _locationButtonViews = LocationsObject ? LocationsObject->GetComponentsInChildren<LocationButtonView>(true)
                                           : std::vector<LocationButtonView*>{};
    // Each Init adds the handler once more, so it needs a Disable before it is called again.
    for (LocationButtonView* button : _locationButtonViews) {
        button->Init();
        button->OnRequestLocationUnlocked.Add(this, &MapView::RequestLocationUnlocked);
    }
}

void MapView::Disable() {
    for (LocationButtonView* button : _locationButtonViews)
        button->OnRequestLocationUnlocked.Remove(this, &MapView::RequestLocationUnlocked);
    // With the list empty, a further Disable, such as the one from OnDisable, has nothing left to
    // remove.
    _locationButtonViews.clear();
}

void MapView::UpdateLocationButtons() {
    // Refreshes the buttons through their own Init without subscribing again, so one press still
    // raises one request.
    for (LocationButtonView* button : _locationButtonViews) button->Init();
}

void MapView::OnMapStationInteracted(MapStationView* mapStationView) {
    const std::shared_ptr<RealStation> station = MainController::StationsController->GetRealStation(mapStationView->RealStationId);
    if (!station) {
        engine::Log::Warning("map: the station \"" + mapStationView->RealStationId + "\" is not in the network; the tap is ignored");
        return;
    }
    // A tap in a locked location is dropped before anything changes, so the present choice
    // survives it.
    if (!MainController::LocationsController->IsLocationUnlocked(station->CurrentLocationId())) return;
    // A full pair or a task's route gives way to a new free choice. With A and B chosen, a tap on
    // C leaves C alone. This comes before the duplicate test, so a tap on B then starts again from
    // B.
    if (IsTask() || _mapStationViews.size() == 2) CancelPath();
    // Reached with at most one station chosen; tapping that one again changes nothing, so a route
    // never starts and ends at the same station.
    if (std::find(_mapStationViews.begin(), _mapStationViews.end(), mapStationView) != _mapStationViews.end()) return;
    mapStationView->Select();
    _mapStationViews.push_back(mapStationView);
    if (_mapStationViews.size() == 2) {
        // No route between the two: they stay chosen, but there is nothing to drive.
        if (ShowRoute(_mapStationViews[0]->RealStationId, _mapStationViews[1]->RealStationId))
            EnableStartButton();
        else
            DisableStartButton();
    } else {
        DisableStartButton();
    }
}

void MapView::ChoosePathForTask(MapStationView* startMapStationView, MapStationView* endMapStationView,
                                std::shared_ptr<const Task> task) {
    // Clears the old choice by hand instead of through CancelPath. That would tell the board to
    // deselect its task when one was set, and the board has already recorded the new entry by the
    // time it calls here.
    for (MapStationView* station : _mapStationViews) station->Deselect();
    if (!_mapStationViews.empty()) HideRoute();
    _mapStationViews.clear();
    SelectedTask = std::move(task);
    _mapStationViews.push_back(startMapStationView);
    _mapStationViews.push_back(endMapStationView);
    startMapStationView->Select();
    endMapStationView->Select();
    if (ShowRoute(startMapStationView->RealStationId, endMapStationView->RealStationId))
        EnableStartButton();
    else
        DisableStartButton();
}

void MapView::CancelPath() {
    for (MapStationView* station : _mapStationViews) station->Deselect();
    _mapStationViews.clear();
    HideRoute();
    // The board is told only when a task was chosen. Its DeselectTask clears the highlight without
    // calling back, so the two do not go round in circles.
    if (IsTask()) {
        SelectedTask.reset();
        if (TasksBoardView) TasksBoardView->DeselectTask();
    }
}

// Adds light without putting out an earlier route, so callers hide that one first.
bool MapView::ShowRoute(const std::string& startStationName, const std::string& endStationName) {
    const std::vector<std::optional<std::string>> names =
        MainController::PathsController->GetShortestMapLocalPathNames(startStationName, endStationName);
    for (const std::optional<std::string>& name : names) {
        // An entry without a name has no piece to light, but still counts as part of the route.
        if (!name || name->empty()) continue;
        const auto it = std::find_if(_mapLocalPathObjects.begin(), _mapLocalPathObjects.end(),
                                     [&name](const engine::GameObject* o) { return o->Name() == *name; });
        if (it == _mapLocalPathObjects.end()) {
            engine::Log::Warning("map: no map path is named \"" + *name + "\"; that stretch is not lit");
            continue;
        }
        SetRendererEnabled(**it, true);
    }
    // The answer depends on the route, not on what was lit: three entries of which one is unnamed
    // and one unknown light a single piece and still give true.
    return !names.empty();
}

void MapView::HideRoute() {
    // Switches off every collected piece, so no record of the lit ones is needed.
    for (engine::GameObject* piece : _mapLocalPathObjects) SetRendererEnabled(*piece, false);
}

void MapView::EnableStartButton() {
    if (!StartButton) return;
    // The colour is set only if the button has a graphic; whether it can be pressed is set either
    // way.
    if (engine::Graphic* image = StartButton->TargetGraphic()) image->SetColor(UIHelper::GreenColor);
    StartButton->SetInteractable(true);
}

void MapView::DisableStartButton() {
    if (!StartButton) return;
    if (engine::Graphic* image = StartButton->TargetGraphic()) image->SetColor(UIHelper::GrayColor);
    StartButton->SetInteractable(false);
}

WorldLoadingSettings MapView::GetWorldLoadingSettings() const {
    // A task outranks the station ids, although its two stations are in the selection as well.
    if (SelectedTask) return WorldLoadingSettings(SelectedTask);
    std::optional<std::string> start;
    std::optional<std::string> finish;
    // The first station chosen is the start. With one station the finish stays absent, with none
    // both do.
    if (!_mapStationViews.empty()) start = _mapStationViews[0]->RealStationId;
    if (_mapStationViews.size() > 1) finish = _mapStationViews[1]->RealStationId;
    return WorldLoadingSettings(start, finish);
}

void MapView::RequestLocationUnlocked(Location* location) {
    if (MainMenuView) MainMenuView->ShowBuyLocationWindowView(location);
}

// The menu fixture's lookups and mouse.
#include "game/menu/MenuFixture.h"

#include <stdexcept>

#include "Controllers/MainController.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MapStationView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace menu_test {

// Finds the menu's views in the running scene and works them with queued input. Menu, Map and
// Board look their view up again on each call, so they follow a scene load instead of keeping a
// view from before it. A press, move or release is put in the platform's queue and then given one
// frame to take effect. Overlap is strict and Inside takes in the edges, so pieces that share an
// edge do not overlap, and one flush with its container counts as inside.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x && inner.Max.y <= outer.Max.y;
}

void MenuFixture::OpenMenu() {
    StartGame();
    Frames(2);
}

// The view found is dereferenced as it is, so call this, and the lookups built on it, only while
// the menu scene is active.
MainMenuView& MenuFixture::Menu() const { return *Engine->Scenes().ActiveScene().FindObjectOfType<MainMenuView>(); }
MapView& MenuFixture::Map() const { return *Menu().MapView; }
TasksBoardView& MenuFixture::Board() const { return *Menu().TasksBoardView; }

MapStationView& MenuFixture::Station(const std::string& realStationId) const {
    for (MapStationView* station : Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true))
        if (station->RealStationId == realStationId) return *station;
    // A wrong id ends the test with the id in the message, and callers get a reference they need
    // not check.
    throw std::runtime_error("no map station " + realStationId);
}

std::vector<std::string> MenuFixture::LitPaths() const {
    std::vector<std::string> lit;
    for (const engine::GameObject* piece : Map().MapLocalPathObjects())
        if (piece->GetComponent<engine::MeshRenderer>()->Enabled()) lit.push_back(piece->Name());
    return lit;
}

bool MenuFixture::StartEnabled() const { return Map().StartButton->Interactable(); }

std::vector<std::string> MenuFixture::Selection() const {
    std::vector<std::string> ids;
    for (const MapStationView* station : Map().SelectedStations()) ids.push_back(station->RealStationId);
    return ids;
}

void MenuFixture::Unlock(std::initializer_list<const char*> locationIds) {
    for (const char* id : locationIds) MainController::LocationsController->GetLocation(id)->Unlock();
    // Raised once after the loop, so this call reaches the listeners with the whole list of
    // locations already unlocked.
    MainController::LocationsController->OnLocationsUpdated.Invoke();
}

engine::Vector2 MenuFixture::ScreenOf(const MapStationView& station) const {
    const engine::Vector3 p = engine::Camera::Main(*Engine)->WorldToScreenPoint(station.Transform().Position());
    // The depth in z is dropped: mouse events carry a flat position.
    return {p.x, p.y};
}

namespace {
engine::InputEvent Mouse(engine::InputEventType type, engine::Vector2 at) {
    engine::InputEvent e;
    e.Type = type;
    e.Position = at;
    return e;
}
}  // namespace

void MenuFixture::MouseDown(engine::Vector2 at) {
    Platform.Queue(Mouse(engine::InputEventType::MouseButtonDown, at));
    Frames(1);
}

void MenuFixture::MouseMove(engine::Vector2 to) {
    Platform.Queue(Mouse(engine::InputEventType::MouseMove, to));
    Frames(1);
}

void MenuFixture::MouseUp(engine::Vector2 at) {
    Platform.Queue(Mouse(engine::InputEventType::MouseButtonUp, at));
    Frames(1);
}

void MenuFixture::ClickAt(engine::Vector2 at) {
    MouseDown(at);
    MouseUp(at);
}

}  // namespace menu_test

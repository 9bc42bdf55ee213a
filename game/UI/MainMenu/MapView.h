// The main menu's map: the route chosen by tapping two stations or by a task on the board, the lit map
// paths of its shortest route, the start button's state, and the locked locations' buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Models/WorldLoadingSettings.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
}
class Location;
class LocationButtonView;
class MainMenuView;
class MapStationView;
class Task;
class TasksBoardView;

class MapView : public engine::Behaviour {
public:
    engine::GameObject* LocationsObject = nullptr;
    ::MainMenuView* MainMenuView = nullptr;
    // Each descendant is one drawn piece of track, named like the map local path it shows.
    engine::GameObject* MapLocalPathsObject = nullptr;
    engine::GameObject* MapStationsObject = nullptr;
    engine::Button* StartButton = nullptr;
    ::TasksBoardView* TasksBoardView = nullptr;
    // The task whose route is chosen; empty for a free route. Held shared: the VIP refresh frees
    // replaced tasks while they are shown.
    std::shared_ptr<const Task> SelectedTask;

    bool IsTask() const { return SelectedTask != nullptr; }

    // Collects and sets up the location buttons; the menu screen calls it once.
    void Init();
    // The reverse of Init.
    void Disable();
    void UpdateLocationButtons();

    void OnMapStationInteracted(MapStationView* mapStationView);
    void ChoosePathForTask(MapStationView* startMapStationView, MapStationView* endMapStationView,
                           std::shared_ptr<const Task> task);
    void CancelPath();
    // Lights the shortest route between two real stations; false when there is none.
    bool ShowRoute(const std::string& startStationName, const std::string& endStationName);
    void HideRoute();
    void EnableStartButton();
    void DisableStartButton();
    // The current choice; ids that are not chosen are absent.
    WorldLoadingSettings GetWorldLoadingSettings() const;
    void RequestLocationUnlocked(Location* location);

    // The selection in the order it was made.
    const std::vector<MapStationView*>& SelectedStations() const { return _mapStationViews; }
    const std::vector<engine::GameObject*>& MapLocalPathObjects() const { return _mapLocalPathObjects; }


protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::vector<LocationButtonView*> _locationButtonViews;
    std::vector<engine::GameObject*> _mapLocalPathObjects;
    std::vector<MapStationView*> _mapStationViews;
};

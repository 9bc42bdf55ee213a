// The main menu as a player meets it, headless: the shipped content on a fresh data folder, with
// helpers to read the map's state and to press, drag and tap with the mouse.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "game/shell/BootstrapFixture.h"

class MainMenuView;
class MapStationView;
class MapView;
class TasksBoardView;

namespace menu_test {

// Rectangles of the screen: a and b share some of it; inner lies wholly within outer.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b);
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer);

class MenuFixture : public shell_test::BootstrapFixture {
public:
    // Opens the menu and runs its first frames, so the board has chosen its default task.
    void OpenMenu();

    MainMenuView& Menu() const;
    MapView& Map() const;
    TasksBoardView& Board() const;
    MapStationView& Station(const std::string& realStationId) const;

    // The map local paths whose lit piece shows, in the map's order.
    std::vector<std::string> LitPaths() const;
    bool StartEnabled() const;
    // The ids of the selected stations, in the order they were chosen.
    std::vector<std::string> Selection() const;

    // Unlocks as the buy window would, without paying: the locations' listeners hear of it.
    void Unlock(std::initializer_list<const char*> locationIds);

    // Where the main camera shows the station, in screen pixels.
    engine::Vector2 ScreenOf(const MapStationView& station) const;
    void MouseDown(engine::Vector2 at);
    void MouseMove(engine::Vector2 to);
    void MouseUp(engine::Vector2 at);
    // Press and release at a point, a frame each.
    void ClickAt(engine::Vector2 at);
};

}  // namespace menu_test

// The main menu's 3D map, built from the world's description: location grounds, the track, one lit piece
// per map local path, the tappable stations with their names, the locked locations' buttons, and the
// camera rig and tap input that look at it.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
struct GameContent;

namespace MainMenuMap {

// What the map's and the board's views refer to.
struct Map {
    engine::GameObject* LocalPaths = nullptr;  // the lit pieces, one child per map local path
    engine::GameObject* Stations = nullptr;    // the MapStationViews
    engine::GameObject* Locations = nullptr;   // the LocationButtonViews, on the overlay canvas
};

// overlay is a rectangle over the whole canvas, under the menu's own pieces, for the labels and buttons
// that sit over the map.
Map Build(engine::Scene& scene, engine::GameObject& overlay, const GameContent& content);

}  // namespace MainMenuMap

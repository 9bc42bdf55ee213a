// The driving screen, built over the world: the controls, the panels, the progress displays and the windows.
#pragma once

namespace engine {
class Scene;
}
struct GameContent;
class WorldView;

namespace GameScenes {

// Build it before the route controller: the controller's creation step starts the screen.
WorldView& BuildWorldScreen(engine::Scene& scene, const GameContent& content);

}  // namespace GameScenes

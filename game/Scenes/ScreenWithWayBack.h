// A screen with the counters, a title and a way back to the main menu (the world and the garage for now).
#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace GameScenes {

// The screen's canvas object, for what the scene adds to it.
engine::GameObject& BuildScreenWithWayBack(engine::Scene& scene, const std::string& name, const std::string& title);

}  // namespace GameScenes

// A screen with the counters, a title and a way back to the main menu (the world and the garage for now).
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace GameScenes {

void BuildScreenWithWayBack(engine::Scene& scene, const std::string& name, const std::string& title);

}  // namespace GameScenes

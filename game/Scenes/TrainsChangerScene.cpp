// The garage scene: the trains, their carriages and upgrades.
#include "Scenes/GameScenes.h"
#include "Scenes/ScreenWithWayBack.h"

namespace GameScenes {

void BuildTrainsChanger(engine::Scene& scene) { BuildScreenWithWayBack(scene, "TrainsChangerScreen", "GARAGE"); }

}  // namespace GameScenes

// The world scene: the drive.
#include "Scenes/GameScenes.h"
#include "Scenes/ScreenWithWayBack.h"

namespace GameScenes {

void BuildWorld(engine::Scene& scene) { BuildScreenWithWayBack(scene, "WorldScreen", "WORLD"); }

}  // namespace GameScenes

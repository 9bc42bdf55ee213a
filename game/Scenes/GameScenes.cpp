// The scenes by name; each scene's builder sits in a file of its own.
#include "Scenes/GameScenes.h"

namespace GameScenes {

void Register(engine::SceneManager& scenes, const GameContent& content) {
    scenes.Register(MainMenu, [&content](engine::Scene& scene) { BuildMainMenu(scene, content); });
    scenes.Register(Loading, [](engine::Scene& scene) { BuildLoading(scene); });
    scenes.Register(World, [&content](engine::Scene& scene) { BuildWorld(scene, content); });
    scenes.Register(TrainsChanger, [&content](engine::Scene& scene) { BuildTrainsChanger(scene, content); });
    scenes.Register(LocationPreview, [&content](engine::Scene& scene) { BuildLocationPreview(scene, content); });
}

}  // namespace GameScenes

// The loading scene: a title and the bar that follows the world's asynchronous load.
#include "Scenes/GameScenes.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/UiFactory.h"
#include "Utils/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GameScenes {

using namespace SharedPanels;

void BuildLoading(engine::Scene& scene) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "LoadingScreen");
    engine::GameObject& root = canvas.GameObject();
    auto& loader = root.AddComponent<SceneLoader>();
    loader.WorldSceneName = World;
    UiFactory::CreateText(root, "Title", "LOADING", {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 100.0f}, 72.0f);
    UiFactory::CreateImage(root, "ProgressBarBack", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 48.0f}, PanelColor);
    loader.ProgressBar = &UiFactory::CreateImage(root, "ProgressBar", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 48.0f}, StartColor);
}

}  // namespace GameScenes

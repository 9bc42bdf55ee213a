// The loading scene: a title and the bar that follows the world's asynchronous load.
#include "Scenes/GameScenes.h"
#include "Scenes/UiFactory.h"
#include "Utils/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GameScenes {

// The loader shares the canvas's object and relies on this builder for the name of the scene to
// load and the bar to fill.
void BuildLoading(engine::Scene& scene) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "LoadingScreen");
    engine::GameObject& root = canvas.GameObject();
    auto& loader = root.AddComponent<SceneLoader>();
    loader.WorldSceneName = World;
    UiFactory::CreateBackdrop(scene);
    // Icon, title and bar share the centre anchor; their offsets of 190, 70 and -40 keep them in
    // one column.
    UiFactory::CreateIcon(root, "Train", UiIcon::Train, {0.5f, 0.5f}, {0.0f, 190.0f}, 120.0f, Palette::TextMuted);
    UiFactory::CreateText(root, "Title", "LOADING", {0.5f, 0.5f}, {0.0f, 70.0f}, {800.0f, 100.0f}, TextSize::Heading);
    loader.ProgressBar = &UiFactory::CreateProgressBar(root, "ProgressBar", {0.5f, 0.5f}, {0.0f, -40.0f}, {860.0f, 44.0f});
}

}  // namespace GameScenes

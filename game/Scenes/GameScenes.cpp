// Scene builders: they play the editor's part, creating objects and setting their references.
#include "Scenes/GameScenes.h"

#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Scenes/BackToMainMenu.h"
#include "UI/MainMenu/MainMenuView.h"
#include "Utils/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GameScenes {

void Register(engine::SceneManager& scenes, const GameContent& content) {
    scenes.Register(MainMenu, [&content](engine::Scene& scene) { BuildMainMenu(scene, content); });
    scenes.Register(Loading, [](engine::Scene& scene) { BuildLoading(scene); });
    scenes.Register(World, [](engine::Scene& scene) { BuildWorld(scene); });
    scenes.Register(TrainsChanger, [](engine::Scene& scene) { BuildTrainsChanger(scene); });
}

void BuildMainMenu(engine::Scene& scene, const GameContent& content) {
    const GameConfigs& configs = content.Configs;
    // The menu first: the bootstrap looks for its controller when it wakes.
    engine::GameObject& menu = scene.CreateGameObject("MainMenu");
    auto& view = menu.AddComponent<MainMenuView>();
    auto& controller = menu.AddComponent<MainMenuController>();
    controller.MainMenuView = &view;

    engine::GameObject& root = scene.CreateGameObject("MainController");
    auto& bootstrap = root.AddComponent<MainController>();
    bootstrap.GeneralSettingsConfig = &configs.GeneralSettings;
    bootstrap.LocationsConfig = &configs.Locations;
    bootstrap.ResourcesConfig = &configs.Resources;
    bootstrap.StationsConfig = &configs.Stations;
    bootstrap.TasksConfig = &configs.Tasks;
    bootstrap.TrainsConfig = &configs.Trains;
    bootstrap.WorldSettings = &content.WorldSettings;
    bootstrap.PathType = PathType::Passenger;
}

void BuildLoading(engine::Scene& scene) {
    engine::GameObject& loader = scene.CreateGameObject("SceneLoader");
    loader.AddComponent<SceneLoader>().WorldSceneName = World;
}

void BuildWorld(engine::Scene& scene) {
    scene.CreateGameObject("WorldScreen").AddComponent<BackToMainMenu>();
}

void BuildTrainsChanger(engine::Scene& scene) {
    scene.CreateGameObject("TrainsChangerScreen").AddComponent<BackToMainMenu>();
}

}  // namespace GameScenes

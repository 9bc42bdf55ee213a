// The world scene: the drive. The train and the driving screen are made before the route controller, whose
// creation step builds the route, places the train and starts the screen; the streamer and the sun around them
// (each location brings its own sky and fog).
#include "App/GameContent.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/GameScenes.h"
#include "Scenes/WorldScreen.h"
#include "UI/World/WorldView.h"
#include "World/LocationsView.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"

namespace GameScenes {

void BuildWorld(engine::Scene& scene, const GameContent& content) {
    auto& train = scene.CreateGameObject("TrainController").AddComponent<TrainController>();
    auto& locations = scene.CreateGameObject("LocationsView").AddComponent<LocationsView>();

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetLocalEulerAngles({50.0f, 330.0f, 0.0f});
    sun.AddComponent<engine::Light>().LightColor = engine::Color::FromBytes(255, 246, 228);

    WorldView& screen = BuildWorldScreen(scene, content);

    auto& world = scene.CreateGameObject("WorldController").AddComponent<WorldController>();
    world.LocationsView = &locations;
    world.TrainController = &train;
    world.WorldSettings = &content.WorldSettings;
    world.WorldView = &screen;
}

}  // namespace GameScenes

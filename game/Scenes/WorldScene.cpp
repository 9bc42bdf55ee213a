// The world scene: the drive. The train is made before the route controller, whose creation step builds the
// route, places the train and starts the driving screen; the streamer, the sun and the surface look around them.
#include "App/GameContent.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/GameScenes.h"
#include "Scenes/WorldScreen.h"
#include "Scenes/WorldLook.h"
#include "UI/World/WorldView.h"
#include "World/LocationsView.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"

namespace GameScenes {

namespace {

std::shared_ptr<const engine::Material> Sky() {
    auto sky = std::make_shared<engine::Material>();
    sky->Name = "Sky";
    sky->Color = engine::Color::FromBytes(86, 140, 210);
    sky->HorizonColor = engine::Color::FromBytes(196, 218, 236);
    return sky;
}

}  // namespace

void BuildWorld(engine::Scene& scene, const GameContent& content) {
    auto& train = scene.CreateGameObject("TrainController").AddComponent<TrainController>();
    auto& locations = scene.CreateGameObject("LocationsView").AddComponent<LocationsView>();

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetLocalEulerAngles({50.0f, 330.0f, 0.0f});
    sun.AddComponent<engine::Light>().LightColor = engine::Color::FromBytes(255, 246, 228);

    auto& look = scene.CreateGameObject("WorldLook").AddComponent<WorldLook>();
    look.Look.Fog = true;
    look.Look.FogColor = engine::Color::FromBytes(190, 212, 232);
    look.Look.FogDensity = 0.0016f;
    look.Look.Skybox = Sky();

    // Before the route controller, whose creation step starts it.
    WorldView& screen = BuildWorldScreen(scene, content);

    auto& world = scene.CreateGameObject("WorldController").AddComponent<WorldController>();
    world.LocationsView = &locations;
    world.TrainController = &train;
    world.WorldSettings = &content.WorldSettings;
    world.WorldView = &screen;
}

}  // namespace GameScenes

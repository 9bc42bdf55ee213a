// The world scene: the drive. The train is made before the route controller, whose creation step builds the
// route, places the train and starts the screen; the streamer and the sun around them (each location brings
// its own sky and fog).
#include "App/GameContent.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/DriveKeys.h"
#include "Scenes/GameScenes.h"
#include "Scenes/ScreenWithWayBack.h"
#include "Scenes/UiFactory.h"
#include "World/LocationsView.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"

namespace GameScenes {

namespace {

// The keyboard stand-in and its labels, on the screen's canvas.
void BuildDriveKeys(engine::GameObject& canvas) {
    auto& keys = canvas.AddComponent<DriveKeys>();
    keys.SpeedText = &UiFactory::CreateText(canvas, "SpeedText", "SPEED: 0", {0.0f, 0.0f}, {260.0f, 150.0f},
                                            {460.0f, 70.0f}, 52.0f, engine::TextAlignment::Left);
    keys.DistanceToNextStationText = &UiFactory::CreateText(canvas, "DistanceToNextStationText", "", {0.5f, 1.0f},
                                                            {0.0f, -150.0f}, {800.0f, 70.0f}, 48.0f);
    keys.DistanceToAccelerationTubeText = &UiFactory::CreateText(canvas, "DistanceToAccelerationTubeText", "",
                                                                 {0.5f, 1.0f}, {0.0f, -220.0f}, {800.0f, 60.0f}, 40.0f);
    keys.RouteText = &UiFactory::CreateText(canvas, "RouteText", "", {0.5f, 0.5f}, {0.0f, 120.0f}, {1000.0f, 110.0f},
                                            80.0f);
    UiFactory::CreateText(canvas, "KeysText", "UP / DOWN: SPEED    SPACE: BRAKE    C: CAMERA", {0.5f, 0.0f},
                          {0.0f, 50.0f}, {1400.0f, 50.0f}, 34.0f);
}

}  // namespace

void BuildWorld(engine::Scene& scene, const GameContent& content) {
    auto& train = scene.CreateGameObject("TrainController").AddComponent<TrainController>();
    auto& locations = scene.CreateGameObject("LocationsView").AddComponent<LocationsView>();

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetLocalEulerAngles({50.0f, 330.0f, 0.0f});
    sun.AddComponent<engine::Light>().LightColor = engine::Color::FromBytes(255, 246, 228);

    auto& world = scene.CreateGameObject("WorldController").AddComponent<WorldController>();
    world.LocationsView = &locations;
    world.TrainController = &train;
    world.WorldSettings = &content.WorldSettings;

    BuildDriveKeys(BuildScreenWithWayBack(scene, "WorldScreen", ""));
}

}  // namespace GameScenes

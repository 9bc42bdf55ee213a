// A location's sky and fog come to every camera as the main camera arrives over its ground, once, so a look
// changed meanwhile (under water) stays until the camera comes back.
#include "World/Look/LocationAtmosphere.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace {

TEST(LocationAtmosphere, GivesItsLookToEveryCameraOnceAsTheMainCameraArrives) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, engine::EngineSettings{0.02, 0.02f});
    engine::Scene& scene = engine.Scenes().ActiveScene();

    // The location's ground: the cells from (0, 0) to (20, 10), both of them its own.
    auto& atmosphere = scene.CreateGameObject("Look").AddComponent<LocationAtmosphere>();
    atmosphere.Area = std::make_shared<const GroundArea>(engine::Vector2{0.0f, 0.0f}, 10.0f, 2, 1, std::vector<std::uint8_t>{1, 1});
    atmosphere.Look.Fog = true;
    atmosphere.Look.FogDensity = 0.004f;

    engine::GameObject& chase = scene.CreateGameObject("Chase");
    chase.Transform().SetPosition({-50.0f, 5.0f, 5.0f});
    auto& main = chase.AddComponent<engine::Camera>();
    engine::GameObject& cab = scene.CreateGameObject("Cab");
    auto& inactive = cab.AddComponent<engine::Camera>();
    cab.SetActive(false);

    engine.RunFrames(2);
    EXPECT_FALSE(main.Look.has_value()) << "the camera is not over the location yet";

    chase.Transform().SetPosition({15.0f, 5.0f, 5.0f});
    engine.RunFrames(1);
    ASSERT_TRUE(main.Look.has_value());
    EXPECT_EQ(main.Look->FogDensity, 0.004f);
    ASSERT_TRUE(inactive.Look.has_value());
    EXPECT_EQ(inactive.Look->FogDensity, 0.004f);

    // Something else changes the look while the camera stays: it is left alone.
    main.Look->FogDensity = 0.05f;
    engine.RunFrames(3);
    EXPECT_EQ(main.Look->FogDensity, 0.05f);

    // Out and back in: the location's look again.
    chase.Transform().SetPosition({15.0f, 5.0f, 50.0f});
    engine.RunFrames(1);
    chase.Transform().SetPosition({5.0f, 5.0f, 5.0f});
    engine.RunFrames(1);
    EXPECT_EQ(main.Look->FogDensity, 0.004f);
}

}  // namespace

// The underwater look: on for the train's way through the water, off again once all of it has left.
#include <gtest/gtest.h>

#include "World/UnderwaterSwitcher.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Light.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

using engine::GameObject;

namespace {

// A scene with a camera, to which a test adds the water with Build and then carriages. platform
// must come before engine, which is built on it, and scene and camera are references into the
// engine. Moving a carriage shows no effect until the next Tick, so each step is a move, a Tick
// and then a look at the camera and the light.
struct Water : ::testing::Test {
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, engine::EngineSettings{0.02, 0.02f}};
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::Camera& camera = scene.CreateGameObject("Camera").AddComponent<engine::Camera>();
    UnderwaterSwitcher* switcher = nullptr;

    void Build(bool withLight, bool isUnderwater = true) {
        if (withLight) {
            auto& light = scene.CreateGameObject("Sun").AddComponent<engine::Light>();
            light.LightColor = {1.0f, 0.9f, 0.8f};
            light.Intensity = 1.2f;
        }
        GameObject& volume = scene.CreateGameObject("Underwater");
        volume.AddComponent<engine::BoxCollider>().IsTrigger = true;
        // Centred on the origin, the box reaches 5 units each way: a carriage at z = 0 or 2 is in
        // the water, one at z = 100 is well out.
        volume.GetComponent<engine::BoxCollider>()->Size = {10.0f, 10.0f, 10.0f};
        switcher = &volume.AddComponent<UnderwaterSwitcher>();
        switcher->isUnderwater = isUnderwater;
        // One tick passes before any carriage exists, so the switcher is already running when the
        // first one enters.
        engine.Tick();
    }
    GameObject& Carriage(const std::string& tag, float z) {
        GameObject& carriage = scene.CreateGameObject("Carriage");
        carriage.SetTag(tag);
        carriage.AddComponent<engine::Rigidbody>();
        carriage.AddComponent<engine::BoxCollider>();
        carriage.Transform().SetPosition({0.0f, 0.0f, z});
        return carriage;
    }
    engine::Light* Sun() { return scene.FindObjectOfType<engine::Light>(); }
};

}  // namespace

TEST_F(Water, ThePlayerInTheWaterSeesTheUnderwaterLookUntilAllOfItHasLeft) {
    Build(true);
    // Both carriages start outside, and only the front one is moved in.
    GameObject& front = Carriage("Player", 100.0f);
    GameObject& back = Carriage("Player", 100.0f);
    front.Transform().SetPosition({0.0f, 0.0f, 0.0f});
    engine.Tick();
    ASSERT_TRUE(camera.Look);
    EXPECT_TRUE(camera.Look->Fog);
    EXPECT_EQ(camera.Look->FogDensity, switcher->fogWaterDensity);
    EXPECT_EQ(Sun()->Intensity, switcher->underwaterLightIntensity);

    // One enters and the other leaves within the same tick. Whichever is handled first, the look
    // must hold, because one carriage is in the water at the end.
    back.Transform().SetPosition({0.0f, 0.0f, 2.0f});
    front.Transform().SetPosition({0.0f, 0.0f, 100.0f});
    engine.Tick();
    EXPECT_TRUE(camera.Look && camera.Look->Fog);  // the back carriage is still in the water
    back.Transform().SetPosition({0.0f, 0.0f, 100.0f});
    engine.Tick();
    // The camera had no look of its own before, so going back means an empty one, not some default
    // look.
    EXPECT_FALSE(camera.Look);  // as it was before the water
    EXPECT_EQ(Sun()->Intensity, 1.2f);
    EXPECT_EQ(Sun()->LightColor.b, 0.8f);
}

TEST_F(Water, OtherObjectsAndAClearedSwitcherChangeNothing) {
    Build(true, false);
    Carriage("Player", 0.0f);
    engine.Tick();
    EXPECT_FALSE(camera.Look);
    EXPECT_EQ(Sun()->Intensity, 1.2f);
    // Setting the flag with the player already inside must not start the look, nor must the
    // untagged carriage that enters next.
    switcher->isUnderwater = true;
    Carriage("Untagged", 0.0f);
    engine.Tick();
    EXPECT_FALSE(camera.Look);
}

TEST_F(Water, ASceneWithoutALightOnlyChangesTheFogAndSky) {
    // With no light in the scene the switcher has nothing to dim and must still change the camera.
    Build(false);
    Carriage("Player", 0.0f);
    engine.Tick();
    ASSERT_TRUE(camera.Look);
    EXPECT_TRUE(camera.Look->Fog);
}

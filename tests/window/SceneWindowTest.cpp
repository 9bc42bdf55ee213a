// A whole scene through the frame loop into the window: camera, light and mesh components on screen.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

TEST(SceneWindowTest, ComponentsDrawWhereTheCameraLooks) {
    Platform* window = SharedWindow();
    if (!window) GTEST_SKIP() << "no display";
    Engine engine(*window, {.FixedFrameTime = 0.1});
    Scene& scene = engine.Scenes().ActiveScene();

    GameObject& cameraObject = scene.CreateGameObject("camera");
    cameraObject.Transform().SetPosition({0, 3, -6});
    cameraObject.Transform().LookAt(Vector3{0, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.ClearColor = {0.0f, 0.0f, 0.2f};
    RenderSettings look;
    look.AmbientLight = {0.2f, 0.2f, 0.2f};
    camera.Look = look;

    GameObject& sun = scene.CreateGameObject("sun");
    sun.Transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();

    auto box = std::make_shared<const Mesh>(MeshBuilder::Box({2, 2, 2}));
    auto red = std::make_shared<Material>();
    red->Color = {0.9f, 0.1f, 0.1f};
    GameObject& cube = scene.CreateGameObject("cube");
    cube.Transform().SetEulerAngles({0, 30, 0});
    cube.AddComponent<MeshRenderer>(box, red);
    // A box off to the right of the view, which must show on the right of the screen.
    auto green = std::make_shared<Material>();
    green->Color = {0.1f, 0.9f, 0.1f};
    GameObject& marker = scene.CreateGameObject("marker");
    marker.Transform().SetPosition({3, 0, 0});
    marker.Transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    marker.AddComponent<MeshRenderer>(box, green);

    engine.Tick();
    const auto file = TempDir() / "scene.png";
    ASSERT_TRUE(window->SaveScreenshot(file.string()));
    const Image image = ReadPng(file);
    ASSERT_TRUE(image.Valid());

    // The cube sits at the centre, in red, with its faces shaded differently.
    const Color centre = image.At(image.Width / 2, image.Height / 2);
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.2f);
    const Vector3 markerOnScreen = camera.WorldToScreenPoint({3, 0, 0});
    EXPECT_GT(markerOnScreen.x, image.Width * 0.6f);
    const Color markerPixel = image.At(static_cast<int>(markerOnScreen.x), static_cast<int>(markerOnScreen.y));
    EXPECT_GT(markerPixel.g, 0.3f) << "the green box is where the camera says";
    EXPECT_LT(markerPixel.r, 0.2f);
    const Color corner = image.At(2, 2);
    EXPECT_LT(Distance(corner, {0.0f, 0.0f, 0.2f}), 0.01f);
}

}  // namespace

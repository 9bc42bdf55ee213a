// The map camera rig and the tap ray, in a scene of their own: pan bounds, the drag threshold, the zoom
// and its return, the pinch, and the hits a tap reaches.
#include <gtest/gtest.h>

#include "Utils/CameraZoomControl.h"
#include "Utils/InputController.h"
#include "Utils/MapCameraMover.h"
#include "Utils/MapStationPreview.h"
#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"

namespace {

using namespace engine;

struct MapCamera : ::testing::Test {
    MapCamera() : platform({1280.0f, 720.0f}) { platform.SetDisplaySize({1920.0f, 1080.0f}); }

    // A camera with its brain, and a rig looking down at the ground from its pivot.
    void BuildRig() {
        GameObject& main = Scene().CreateGameObject("Main Camera");
        main.AddComponent<Camera>();
        main.AddComponent<CameraBrain>();
        GameObject& rig = Scene().CreateGameObject("Rig");
        rig.Transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
        GameObject& shot = Scene().CreateGameObject("Shot", &rig.Transform());
        shot_ = &shot.AddComponent<VirtualCamera>();
        shot_->Follow = &rig.Transform();
        shot_->LookAt = &rig.Transform();
        shot_->Binding = VirtualCamera::FollowBinding::World;
        shot_->FollowOffset = {0.0f, 10.0f, -10.0f};
        // The scene runs, so each component wakes as it is added: the shot is there first.
        mover = &rig.AddComponent<MapCameraMover>();
        mover->speed = 10.0f;
        mover->minHorizontal = -4.0f;
        mover->maxHorizontal = 4.0f;
        zoom = &rig.AddComponent<CameraZoomControl>();
    }
    engine::Scene& Scene() { return engine.Scenes().ActiveScene(); }
    void Queue(InputEventType type, Vector2 at = {}, KeyCode key = KeyCode::None) {
        InputEvent e;
        e.Type = type;
        e.Position = at;
        e.Key = key;
        platform.Queue(e);
    }
    Vector3 RigPosition() const { return mover->Transform().Position(); }

    HeadlessPlatform platform;
    Engine engine{platform, {.FixedFrameTime = 0.02}};  // one physics step a frame
    MapCameraMover* mover = nullptr;
    CameraZoomControl* zoom = nullptr;
    VirtualCamera* shot_ = nullptr;
};

TEST(MapCameraZoom, TheDefaultZoomValuePutsTheCameraAtNoOffsetAlongItsView) {
    struct Case {
        float min, max, expected;
    };
    for (const Case c : {Case{-5.0f, 5.0f, 0.5f}, Case{0.0f, 10.0f, 0.0f}, Case{-10.0f, 0.0f, 1.0f}, Case{2.0f, 12.0f, 0.0f},
                         Case{5.0f, 5.0f, 0.0f}, Case{-3.0f, -3.0f, 0.0f}})
        EXPECT_EQ(MapCameraMover::DefaultZoomValue(c.min, c.max), c.expected) << c.min << ".." << c.max;
}

TEST(MapCameraZoom, TwoFingersSpreadingByAHundredPixelsGiveAZoomInputOfATenth) {
    Input input;
    const auto touch = [](InputEventType type, int id, Vector2 at) {
        InputEvent e;
        e.Type = type;
        e.TouchId = id;
        e.Position = at;
        return e;
    };
    input.BeginFrame({touch(InputEventType::TouchDown, 0, {500, 300}), touch(InputEventType::TouchDown, 1, {600, 300})});
    EXPECT_EQ(MapCameraMover::HandleAxisInputDelegate(input, "Mouse ScrollWheel"), 0.0f);
    input.BeginFrame({touch(InputEventType::TouchMove, 0, {450, 300}), touch(InputEventType::TouchMove, 1, {650, 300})});
    EXPECT_NEAR(MapCameraMover::HandleAxisInputDelegate(input, "Mouse ScrollWheel"), 0.1f, 1e-6f);
    // One finger is a drag, not a pinch; other axes are read as usual.
    Input one;
    one.BeginFrame({touch(InputEventType::TouchDown, 0, {500, 300})});
    one.BeginFrame({touch(InputEventType::TouchMove, 0, {400, 300})});
    EXPECT_EQ(MapCameraMover::HandleAxisInputDelegate(one, "Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(MapCameraMover::HandleAxisInputDelegate(one, "Horizontal"), 0.0f);
    // Without fingers the wheel is the wheel.
    Input mouse;
    InputEvent wheel;
    wheel.Type = InputEventType::MouseWheel;
    wheel.Wheel = {0.0f, 1.0f};
    mouse.BeginFrame({wheel});
    EXPECT_EQ(MapCameraMover::HandleAxisInputDelegate(mouse, "Mouse ScrollWheel"), 1.0f);
}

TEST_F(MapCamera, PanningStopsAtTheBoundAndComesBackAtOnce) {
    BuildRig();
    engine.RunFrames(2);
    const Vector3 start = RigPosition();
    Queue(InputEventType::KeyDown, {}, KeyCode::D);
    engine.RunFrames(60);  // 0.2 units a step: well past the bound of 4
    EXPECT_EQ(mover->Offsets().x, 4.0f);
    EXPECT_NEAR(RigPosition().x - start.x, 4.0f, 1e-4f);
    Queue(InputEventType::KeyUp, {}, KeyCode::D);
    Queue(InputEventType::KeyDown, {}, KeyCode::A);
    engine.RunFrames(1);
    EXPECT_NEAR(mover->Offsets().x, 3.8f, 1e-5f) << "no dead zone past the bound";
}

TEST_F(MapCamera, AMouseDragSlowerThanTheThresholdPerStepMovesNothing) {
    BuildRig();
    engine.RunFrames(2);
    Queue(InputEventType::MouseButtonDown, {600, 300});
    engine.RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        Queue(InputEventType::MouseMove, {600.0f + 4.0f * static_cast<float>(i), 300.0f});  // 4 of the 4.8 pixels
        engine.RunFrames(1);
    }
    EXPECT_EQ(mover->Offsets().x, 0.0f);
    Queue(InputEventType::MouseMove, {660.0f, 300.0f});
    engine.RunFrames(1);
    // 20 pixels: -20 * 0.1 * 10 * 0.02
    EXPECT_NEAR(mover->Offsets().x, -0.4f, 1e-5f);
}

TEST_F(MapCamera, OnlyTheLiveShotMoves) {
    BuildRig();
    GameObject& other = Scene().CreateGameObject("Other shot");
    other.AddComponent<VirtualCamera>().Priority = 50;
    engine.RunFrames(2);
    Queue(InputEventType::KeyDown, {}, KeyCode::D);
    engine.RunFrames(10);
    EXPECT_EQ(mover->Offsets().x, 0.0f);
}

TEST_F(MapCamera, TheWheelZoomsAlongTheViewAndTheZoomReturnsAfterASecond) {
    BuildRig();
    mover->minZoom = -5.0f;
    mover->maxZoom = 5.0f;
    engine.RunFrames(2);
    ASSERT_EQ(zoom->GetZoom(), 0.5f);
    const Vector3 start = RigPosition();
    InputEvent wheel;
    wheel.Type = InputEventType::MouseWheel;
    wheel.Wheel = {0.0f, 1.0f};
    platform.Queue(wheel);
    engine.RunFrames(10);
    EXPECT_GT(zoom->GetZoom(), 0.5f);
    EXPECT_GT(Vector3::Dot(RigPosition() - start, mover->Transform().Forward()), 0.0f) << "nearer along the view";
    engine.RunFrames(80);  // the 1 s wait and the 0.3 s return
    EXPECT_EQ(zoom->GetZoom(), 0.5f);
    EXPECT_NEAR((RigPosition() - start).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(MapCamera, TheZoomScalesTheShotsOrbitOffsetBetweenItsTwoScales) {
    BuildRig();
    zoom->zoomRecentering.Enabled = false;
    engine.RunFrames(1);
    zoom->SetDefaultZoom(0.5f);
    engine.RunFrames(1);
    // minScale 0.5 and maxScale 1: three quarters of the offset at zoom 0.5.
    EXPECT_NEAR(shot_->FollowOffset.y, 7.5f, 1e-5f);
    EXPECT_NEAR(shot_->FollowOffset.z, -7.5f, 1e-5f);
    zoom->SetDefaultZoom(2.0f);
    EXPECT_EQ(zoom->GetZoom(), 1.0f);
}

// The tap ray: every tappable object it passes, nearest first, no more than five, and only this tap's.
TEST_F(MapCamera, ATapReachesEveryTappableObjectAlongItsRayUpToFive) {
    GameObject& main = Scene().CreateGameObject("Main Camera");
    main.AddComponent<Camera>();
    Scene().CreateGameObject("Input").AddComponent<InputController>();
    auto box = std::make_shared<const Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto normal = std::make_shared<Material>();
    auto selected = std::make_shared<Material>();
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = Scene().CreateGameObject("box " + std::to_string(i));
        o.Transform().SetPosition({0.0f, 0.0f, 5.0f + 3.0f * static_cast<float>(i)});
        o.AddComponent<BoxCollider>();
        renderers.push_back(&o.AddComponent<MeshRenderer>(box, normal));
        auto& preview = o.AddComponent<MapStationPreview>();
        preview.normal = normal;
        preview.selected = selected;
    }
    engine.RunFrames(2);
    const auto tap = [&] {
        // Pressed and let go within one frame: a quick click is a click.
        Queue(InputEventType::MouseButtonDown, {640, 360});
        Queue(InputEventType::MouseButtonUp, {640, 360});
        engine.RunFrames(2);
    };
    tap();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(renderers[i]->SharedMaterial == selected, i < 5) << "box " << i;
    // With only the nearest left in the way, the next tap turns it back and nothing else.
    for (int i = 1; i < 6; ++i) renderers[i]->GameObject().SetActive(false);
    tap();
    EXPECT_EQ(renderers[0]->SharedMaterial, normal);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(renderers[i]->SharedMaterial, selected) << "box " << i << " was not hit again";
    // A quick click after which the pointer moves on within the same frame taps where it was made.
    Queue(InputEventType::MouseButtonDown, {640, 360});
    Queue(InputEventType::MouseButtonUp, {640, 360});
    Queue(InputEventType::MouseMove, {100, 100});
    engine.RunFrames(2);
    EXPECT_EQ(renderers[0]->SharedMaterial, selected);
}

}  // namespace

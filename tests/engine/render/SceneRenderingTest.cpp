// Cameras, mesh renderers and lights in a running scene, and the frame they put together.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Builds small scenes on a headless platform, ticks the engine and compares the last frame, or the
// cameras' own screen mathematics, with values worked out by hand. The fixture owns the platform
// and the engine, and each test gets a fresh pair. Objects are set up first, then Tick() runs,
// then LastFrame() is read, so a later change needs another tick to show. Vectors are compared per
// component within a tolerance, since rotations leave rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneRenderingTest : public ::testing::Test {
protected:
    // The window is 800 x 400, so a full-window camera has aspect 2 and its centre at (400, 200);
    // the expected screen points rest on these numbers.
    SceneRenderingTest() : platform({800.0f, 400.0f}), engine(platform, {.FixedFrameTime = 0.1}) {}

    // The type needs its engine:: prefix because this method's name hides Scene inside the class.
    // The member called engine does not interfere: a name before :: is looked up among namespaces
    // and types only.
    engine::Scene& Scene() { return engine.Scenes().ActiveScene(); }

    Camera& MakeCamera(const std::string& name, Vector3 position, float depth = 0.0f) {
        GameObject& o = Scene().CreateGameObject(name);
        o.Transform().SetPosition(position);
        auto& c = o.AddComponent<Camera>();
        c.Depth = depth;
        return c;
    }

    // Must stay above engine: members are built in declaration order, and the engine's constructor
    // is handed this platform.
    HeadlessPlatform platform;
    Engine engine;
};

TEST_F(SceneRenderingTest, FrameHoldsTheCameraTheLightAndTheLiveMeshes) {
    Camera& camera = MakeCamera("camera", {0, 1, -10});
    camera.ClearColor = {0.1f, 0.2f, 0.3f};
    GameObject& sun = Scene().CreateGameObject("sun");
    sun.Transform().SetEulerAngles({90, 0, 0});  // pointing straight down
    auto& light = sun.AddComponent<Light>();
    light.Intensity = 0.7f;

    auto mesh = std::make_shared<const Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto material = std::make_shared<const Material>();
    GameObject& box = Scene().CreateGameObject("box");
    box.Transform().SetPosition({3, 0, 0});
    box.AddComponent<MeshRenderer>(mesh, material);
    GameObject& hidden = Scene().CreateGameObject("hidden");
    hidden.AddComponent<MeshRenderer>(mesh, material);
    hidden.SetActive(false);
    Scene().CreateGameObject("empty").AddComponent<MeshRenderer>();  // nothing to draw

    engine.Tick();
    const RenderFrame& frame = platform.LastFrame();
    ASSERT_TRUE(frame.Camera.has_value());
    ExpectNear(frame.Camera->Position, {0, 1, -10});
    EXPECT_EQ(frame.Camera->ClearColor, camera.ClearColor);
    // View space looks along +z from the camera, so a point at z -5 lies 5 units ahead of a camera
    // at z -10.
    ExpectNear(frame.Camera->View.MultiplyPoint({0, 1, -5}), {0, 0, 5});
    ExpectNear(frame.Light.Direction, {0, -1, 0});
    EXPECT_FLOAT_EQ(frame.Light.Intensity, 0.7f);
    // Only the box counts: the hidden object is inactive and the empty one has no mesh. ASSERT
    // ends the test before Items[0] is read from an empty list.
    ASSERT_EQ(frame.Items.size(), 1u);
    EXPECT_EQ(frame.Items[0].MeshData, mesh);
    EXPECT_EQ(frame.Items[0].SurfaceMaterial, material);
    ExpectNear(frame.Items[0].LocalToWorld.MultiplyPoint({}), {3, 0, 0});
}

TEST_F(SceneRenderingTest, DeepestLiveCameraDrawsTheWorldWithItsLook) {
    Camera& a = MakeCamera("a", {1, 0, 0}, 0.0f);
    Camera& b = MakeCamera("b", {2, 0, 0}, 5.0f);
    Camera& c = MakeCamera("c", {3, 0, 0}, 5.0f);  // equal depth, enabled later: not chosen
    RenderSettings foggy;
    foggy.Fog = true;
    b.Look = foggy;
    engine.Tick();
    EXPECT_EQ(Camera::Main(engine), &b);
    EXPECT_TRUE(b.IsMain());
    ExpectNear(platform.LastFrame().Camera->Position, {2, 0, 0});
    EXPECT_TRUE(platform.LastFrame().Settings.Fog);
    b.SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(Camera::Main(engine), &c);
    EXPECT_FALSE(platform.LastFrame().Settings.Fog) << "without a look, the defaults";
    // Deactivating the whole object takes its camera out of the choice just as disabling the
    // component did for b.
    c.GameObject().SetActive(false);
    engine.Tick();
    EXPECT_EQ(Camera::Main(engine), &a);
    a.SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(Camera::Main(engine), nullptr);
    EXPECT_FALSE(platform.LastFrame().Camera.has_value());
}

TEST_F(SceneRenderingTest, ScreenPointsAndRaysMeetAtTheSamePlaces) {
    Camera& camera = MakeCamera("camera", {0, 0, 0});
    camera.Transform().SetEulerAngles({0, 90, 0});  // looking along +x
    camera.FieldOfView = 90.0f;
    engine.Tick();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);

    // The screen's centre looks straight ahead; its top edge 45 degrees up.
    const Vector3 centre = camera.WorldToScreenPoint({10, 0, 0});
    ExpectNear(centre, {400, 200, 10});
    // Half of the 90 degree field is 45, whose tangent is 1, so at depth 10 the view reaches 10
    // units up. That puts y at 200 + 200 = 400, with screen y growing upwards.
    const Vector3 top = camera.WorldToScreenPoint({10, 10, 0});
    EXPECT_NEAR(top.y, 400.0f, 1e-2f);
    EXPECT_LT(camera.WorldToScreenPoint({-10, 0, 0}).z, 0.0f) << "behind the camera";

    const Ray ahead = camera.ScreenPointToRay({400, 200});
    ExpectNear(ahead.Direction, {1, 0, 0});
    const Vector3 world{7, -2, 3};
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const Ray through = camera.ScreenPointToRay({screen.x, screen.y});
    // Measured from the ray's own origin, so the check holds wherever along the line of sight the
    // ray starts. The depth in screen.z was dropped, which leaves only the direction to compare.
    const Vector3 towards = (world - through.Origin).Normalized();
    ExpectNear(through.Direction, towards);
}

TEST_F(SceneRenderingTest, ViewportShapesTheAspectAndTheScreenMapping) {
    Camera& camera = MakeCamera("camera", {0, 0, 0});
    camera.ViewportMin = {0.5f, 0.0f};  // the right half: 400 x 400
    engine.Tick();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // The viewport spans x from 400 to 800, so its centre is 400 + 200 = 600; the point is on the
    // axis, so the field of view has no influence.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {600, 200, 5});
    ExpectNear(camera.ScreenPointToRay({600, 200}).Direction, {0, 0, 1});
    EXPECT_EQ(platform.LastFrame().Camera->ViewportMin, (Vector2{0.5f, 0.0f}));
}

TEST_F(SceneRenderingTest, FirstLiveLightLightsTheFrame) {
    GameObject& first = Scene().CreateGameObject("first");
    auto& a = first.AddComponent<Light>();
    a.LightColor = {1, 0, 0};
    GameObject& second = Scene().CreateGameObject("second");
    auto& b = second.AddComponent<Light>();
    b.LightColor = {0, 1, 0};
    engine.Tick();
    EXPECT_EQ(platform.LastFrame().Light.LightColor, (Color{1, 0, 0}));
    a.SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(Light::Main(engine), &b);
    EXPECT_EQ(platform.LastFrame().Light.LightColor, (Color{0, 1, 0}));
}

}  // namespace

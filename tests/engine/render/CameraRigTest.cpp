// The camera rig: which virtual camera is live, where a follow shot puts the camera, and blends.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/VirtualCamera.h"

using namespace engine;

namespace {

// Each axis is compared on its own, so the tolerance applies per component and a failure shows
// which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every test gets its own engine and a scene holding one object with both the real camera and the
// brain that steers it. Tests add shots, call Tick, and only then read the camera's transform,
// because the choice and placement of a shot are checked as results of a frame.
class CameraRigTest : public ::testing::Test {
protected:
    // Each Tick counts as 0.1 s whatever the real time taken. The damping and blend tests derive
    // their numbers from this step, so changing it means recalculating them.
    CameraRigTest() : engine(platform, {.FixedFrameTime = 0.1}) {
        GameObject& cameraObject = Scene().CreateGameObject("Main Camera");
        camera = &cameraObject.AddComponent<Camera>();
        brain = &cameraObject.AddComponent<CameraBrain>();
    }

    // The return type is written in full because inside this class the plain name Scene means this
    // method. The scene is looked up on each call rather than kept.
    engine::Scene& Scene() { return engine.Scenes().ActiveScene(); }

    // Creation order matters to callers: among shots of equal priority the one made last is
    // expected to win. The scene's object owns the shot, so the reference is good only until that
    // object is destroyed.
    VirtualCamera& Shot(const std::string& name, int priority, Vector3 position) {
        GameObject& o = Scene().CreateGameObject(name);
        o.Transform().SetPosition(position);
        auto& v = o.AddComponent<VirtualCamera>();
        v.Priority = priority;
        return v;
    }

    // The platform must stay declared before the engine: members are built in this order and
    // destroyed in reverse, and the engine's constructor is handed the platform.
    HeadlessPlatform platform;
    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityLiveShotWinsAndLatestEnabledBreaksTies) {
    VirtualCamera& low = Shot("low", 5, {1, 0, 0});
    VirtualCamera& high = Shot("high", 20, {2, 0, 0});
    VirtualCamera& alsoHigh = Shot("also high", 20, {3, 0, 0});

    struct Step {
        const char* what;
        std::function<void()> change;
        VirtualCamera* expected;
    };
    // The steps build on each other, so their order matters. When alsoHigh is re-enabled, for
    // instance, high's object is still inactive and low still has priority 5, so alsoHigh wins at
    // 20 until low is raised to 30.
    const Step steps[] = {
        {"latest of the equals", [] {}, &alsoHigh},
        {"a disabled shot is skipped", [&] { alsoHigh.SetEnabled(false); }, &high},
        {"an inactive object's shot is skipped", [&] { high.GameObject().SetActive(false); }, &low},
        {"re-enabled: latest again", [&] { alsoHigh.SetEnabled(true); }, &alsoHigh},
        {"raised above the rest", [&] { low.Priority = 30; }, &low},
        {"moved to the top of its priority", [&] {
             // All three shots now share priority 20, so only recency decides. The move comes
             // after high is reactivated, which makes alsoHigh the last one touched.
             low.Priority = 20;
             high.GameObject().SetActive(true);
             alsoHigh.MoveToTopOfPrioritySubqueue();
         }, &alsoHigh},
        {"none left", [&] {
             low.SetEnabled(false);
             high.SetEnabled(false);
             alsoHigh.SetEnabled(false);
         }, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        engine.Tick();
        EXPECT_EQ(VirtualCamera::Active(engine), s.expected);
        EXPECT_EQ(brain->ActiveVirtualCamera(), s.expected);
        // One tick is enough for the camera to stand at the new shot, so this relies on changes
        // being cuts unless a blend time is set. With no live shot there is no position to
        // compare.
        if (s.expected) ExpectNear(camera->Transform().Position(), s.expected->Transform().Position());
    }
}

TEST_F(CameraRigTest, ChangesAreReportedWithTheShotBefore) {
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    // Subscribing before any shot exists lets the very first activation be recorded, with null as
    // the shot before.
    brain->ActiveCameraChanged.Add(this, [&](VirtualCamera* now, VirtualCamera* before) { changes.push_back({now, before}); });
    VirtualCamera& a = Shot("a", 10, {});
    engine.Tick();
    VirtualCamera& b = Shot("b", 11, {});
    engine.Tick();
    engine.Tick();  // no change, no report
    b.SetEnabled(false);
    engine.Tick();
    // This must be an ASSERT, since the lines below index three entries.
    ASSERT_EQ(changes.size(), 3u);
    // The cast gives the pair the same type as the recorded one; a bare nullptr would make its
    // second member a nullptr_t.
    EXPECT_EQ(changes[0], std::make_pair(&a, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(changes[1], std::make_pair(&b, &a));
    EXPECT_EQ(changes[2], std::make_pair(&a, &b));
}

TEST_F(CameraRigTest, DestroyedShotIsNeverHandedOn) {
    VirtualCamera& fallback = Shot("fallback", 1, {5, 0, 0});
    VirtualCamera& a = Shot("a", 10, {});
    // Shot a goes live before the handler is added, so its own activation is not among the
    // recorded changes.
    engine.Tick();
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    brain->ActiveCameraChanged.Add(this, [&](VirtualCamera* now, VirtualCamera* before) { changes.push_back({now, before}); });
    Destroy(a.GameObject());
    engine.Tick();  // gone at the end of this frame
    // The second tick gives the brain a frame in which a no longer exists. From here on the
    // reference a must not be used.
    engine.Tick();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &fallback);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, &fallback);
    EXPECT_EQ(changes[0].second, nullptr) << "the destroyed shot is not passed on";
    ExpectNear(camera->Transform().Position(), {5, 0, 0});
}

TEST_F(CameraRigTest, FollowShotOrbitsTheTargetAndLooksAtIt) {
    GameObject& train = Scene().CreateGameObject("train");
    train.Transform().SetPosition({10, 0, 0});
    train.Transform().SetEulerAngles({0, 90, 0});  // heading along +x
    VirtualCamera& shot = Shot("follow", 10, {});
    shot.Follow = &train.Transform();
    shot.LookAt = &train.Transform();
    shot.FollowOffset = {0, 2, -6};

    struct Case {
        VirtualCamera::FollowBinding binding;
        float orbit;
        Vector3 expected;
    };
    // Expected positions are the target's (10, 0, 0) plus the turned offset. With TargetHeading
    // the 90 degree yaw turns (0, 2, -6) into (-6, 2, 0), giving (4, 2, 0); a further 90 of orbit
    // makes it (0, 2, 6). With World the target's yaw is ignored, so orbit 0 leaves the offset as
    // it is.
    const Case cases[] = {
        {VirtualCamera::FollowBinding::TargetHeading, 0.0f, {4, 2, 0}},  // behind the train
        {VirtualCamera::FollowBinding::TargetHeading, 90.0f, {10, 2, 6}},
        {VirtualCamera::FollowBinding::World, 0.0f, {10, 2, -6}},
        {VirtualCamera::FollowBinding::World, 180.0f, {10, 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orbit " << c.orbit);
        shot.Binding = c.binding;
        shot.OrbitAngle = c.orbit;
        engine.Tick();
        ExpectNear(camera->Transform().Position(), c.expected);
        const Vector3 towardsTrain = (Vector3{10, 0, 0} - c.expected).Normalized();
        ExpectNear(camera->Transform().Forward(), towardsTrain);
    }
}

TEST_F(CameraRigTest, DampedFollowEasesTowardsTheTarget) {
    GameObject& target = Scene().CreateGameObject("target");
    VirtualCamera& shot = Shot("follow", 10, {});
    shot.Follow = &target.Transform();
    // With no offset the camera's resting place is the target itself, so its x directly shows how
    // much of the gap is closed.
    shot.FollowOffset = {};
    shot.Binding = VirtualCamera::FollowBinding::World;
    shot.PositionDamping = 0.5f;
    engine.Tick();  // the first placement snaps
    ExpectNear(camera->Transform().Position(), {});
    target.Transform().SetPosition({10, 0, 0});
    // The gap is 10 and exp(-0.2) is about 0.819, so the camera should have moved to about x =
    // 1.81.
    engine.Tick();
    // 0.1 s of a 0.5 s time constant keeps exp(-0.2) of the gap.
    EXPECT_NEAR(camera->Transform().Position().x, 10.0f - 10.0f * std::exp(-0.2f), 1e-3f);
    // A hundred more ticks are 10 s, or 20 time constants, which leaves far less of the gap than
    // the tolerance.
    for (int i = 0; i < 100; ++i) engine.Tick();
    EXPECT_NEAR(camera->Transform().Position().x, 10.0f, 1e-3f);
}

TEST_F(CameraRigTest, BlendEasesFromTheOldShotToTheNew) {
    // One second is exactly ten ticks, so xs[4] below is the half-way sample and xs[9] the end of
    // the blend.
    brain->DefaultBlendTime = 1.0f;
    VirtualCamera& a = Shot("a", 10, {0, 0, 0});
    a.FieldOfView = 40.0f;
    engine.Tick();
    EXPECT_FALSE(brain->IsBlending()) << "the first shot is a cut";
    VirtualCamera& b = Shot("b", 20, {10, 0, 0});
    b.FieldOfView = 80.0f;
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        engine.Tick();
        xs.push_back(camera->Transform().Position().x);
    }
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(camera->Transform().Position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView, 80.0f);
    // Half way in time is half way in place; eased, so slow at the ends.
    EXPECT_NEAR(xs[4], 5.0f, 1e-3f);
    // A linear blend would have reached x = 1 after the first tenth, so staying below 1 while
    // above 0 shows a slow start.
    EXPECT_LT(xs[0], 1.0f);
    EXPECT_GT(xs[0], 0.0f);
    // Strict growth rules out both a stall and an overshoot that comes back.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
}

}  // namespace

// The frame loop's clock: deltas, time scale, fixed steps, real time, and the renderer hook.
#include <gtest/gtest.h>

#include "engine/RenderCollector.h"
#include "engine/core/Probe.h"

using namespace enginetest;

namespace {

// Notes the delta seen inside FixedUpdate, which is the length of the fixed step and not that of
// the frame.
class StepCounter : public engine::Behaviour {
public:
    int FixedSteps = 0;
    int Updates = 0;
    float FixedDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++FixedSteps;
        FixedDelta = Time().DeltaTime();
    }
    void Update() override { ++Updates; }
};

// Writes its order into the quad's x, so the drawn list itself shows in what order the collectors
// were called.
class Billboard : public engine::Behaviour, public engine::RenderCollector {
public:
    explicit Billboard(int order) : _order(order) {}
    void CollectRender(engine::RenderFrame& frame) override {
        engine::UiDrawCommand c;
        c.Quad.Min = {static_cast<float>(_order), 0};
        frame.Ui.push_back(c);
    }
    int RenderOrder() const override { return _order; }

private:
    int _order;
};

}  // namespace

TEST(FrameLoop, ScaledAndUnscaledTime) {
    TestEngine t(0.05);
    t.engine.RunFrames(2);
    const engine::Time& time = t.engine.Time();
    EXPECT_EQ(time.FrameCount(), 2u);
    EXPECT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_NEAR(time.Elapsed(), 0.1f, 1e-6f);
    // At half speed the next 0.05 s frame adds 0.025 to scaled time (0.1 + 0.025 = 0.125), while
    // unscaled and real time take all of it (0.15).
    t.engine.Time().SetTimeScale(0.5f);
    t.engine.Tick();
    EXPECT_EQ(time.DeltaTime(), 0.025f);
    EXPECT_EQ(time.UnscaledDeltaTime(), 0.05f);
    EXPECT_NEAR(time.Elapsed(), 0.125f, 1e-6f);
    EXPECT_NEAR(time.UnscaledElapsed(), 0.15f, 1e-6f);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 0.15f, 1e-6f);
    // A negative scale is held at 0, so scaled time can stop but not run backwards.
    t.engine.Time().SetTimeScale(-3.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
}

TEST(FrameLoop, FixedStepsFollowScaledTime) {
    struct Case {
        double frame;
        float scale;
        int frames;
        int steps;
    };
    // Steps are the scaled time divided by 0.02, with what is left over kept for the next frame.
    // In the stall case each frame counts as 1/3 s, or 16.67 steps: 16 in the first and 17 in the
    // second make 33, where dropping the remainder would give 32.
    const Case cases[] = {
        {0.02, 1.0f, 10, 10},  // one step a frame
        {0.05, 1.0f, 4, 10},   // 2.5 a frame, the remainder carried over
        {0.01, 1.0f, 10, 5},   // every other frame
        {0.02, 0.5f, 10, 5},   // slowed down
        {0.02, 0.0f, 10, 0},   // paused
        {1.0, 1.0f, 2, 33},    // a stall counts as a third of a second at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s, scale " << c.scale);
        TestEngine t(c.frame);
        auto& counter = t.Scene().CreateGameObject("C").AddComponent<StepCounter>();
        t.engine.Time().SetTimeScale(c.scale);
        t.engine.RunFrames(c.frames);
        EXPECT_EQ(counter.FixedSteps, c.steps);
        EXPECT_EQ(counter.Updates, c.frames);
        // Time scale changes how many steps run and never how long one is, so the delta is 0.02
        // even at half speed. When paused no step ran and the field still has its initial 0.
        if (c.steps > 0) { EXPECT_EQ(counter.FixedDelta, 0.02f); }
    }
}

TEST(FrameLoop, FollowsThePlatformClockWithoutAFixedFrameTime) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    // Advanced after the engine is built and before its first tick, so that tick already measures
    // 0.04 s.
    platform.AdvanceRealTime(0.04);
    engine.Tick();
    EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), 0.04f);
    engine.Tick();
    EXPECT_EQ(engine.Time().DeltaTime(), 0.0f);  // no time passed
    platform.AdvanceRealTime(0.5);
    engine.Tick();
    EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), 1.0f / 3.0f);
    // Only the frame's delta is capped at a third of a second; real time counts the whole stall,
    // 0.04 + 0.5.
    EXPECT_NEAR(engine.Time().RealtimeSinceStartup(), 0.54f, 1e-6f);
}

TEST(FrameLoop, RenderCollectorsFillTheFrameInOrderWhileLive) {
    TestEngine t;
    engine::GameObject& a = t.Scene().CreateGameObject("A");
    // The object made first has the higher order, so a list in creation order would fail the
    // checks below.
    a.AddComponent<Billboard>(2);
    t.Scene().CreateGameObject("B").AddComponent<Billboard>(1);
    t.engine.Tick();
    ASSERT_EQ(t.platform.LastFrame().Ui.size(), 2u);
    EXPECT_EQ(t.platform.LastFrame().Ui[0].Quad.Min.x, 1.0f);
    EXPECT_EQ(t.platform.LastFrame().Ui[1].Quad.Min.x, 2.0f);
    a.SetActive(false);
    t.engine.Tick();
    EXPECT_EQ(t.platform.LastFrame().Ui.size(), 1u);

    // The hook fills the frame in place of the collectors: "B" is still active, yet no UI command
    // arrives.
    t.engine.SetRenderHook([](engine::Engine&, engine::RenderFrame& f) { f.Camera = engine::RenderCamera{}; });
    t.engine.Tick();
    EXPECT_TRUE(t.platform.LastFrame().Camera.has_value());
    EXPECT_TRUE(t.platform.LastFrame().Ui.empty());
}

TEST(FrameLoop, QuitFromThePlatformEndsRun) {
    TestEngine t;
    int frames = 0;
    t.engine.FrameEnded.Add(&frames, [&] {
        // The quit is queued as frame 3 ends, so the loop reads it in frame 4 and still finishes
        // that frame, which makes four. The count passes 3 once, so one quit is sent.
        if (++frames == 3) t.platform.Queue({engine::InputEventType::Quit});
    });
    t.engine.Run();
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(t.engine.QuitRequested());
}

TEST(FrameLoop, ServicesAreFoundByType) {
    struct Mixer {
        int Volume = 3;
    };
    TestEngine t;
    // The type alone is the key, and asking for one that was not set gives null. Afterwards the
    // very pointer that was passed in comes back, not a copy.
    EXPECT_EQ(t.engine.GetService<Mixer>(), nullptr);
    Mixer mixer;
    t.engine.SetService(&mixer);
    EXPECT_EQ(t.engine.GetService<Mixer>(), &mixer);
}

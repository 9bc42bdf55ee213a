// Routines: scaled and real-time waits, the next frame, waiting on other routines, stopping.
#include <gtest/gtest.h>

#include "engine/core/Probe.h"

using namespace enginetest;

namespace {

// Runs whatever routine the test hands it, and writes down the frame each step happens in.
class Runner : public engine::Behaviour {
public:
    std::vector<std::string> Steps;

    // The frame number goes into the entry itself, so one comparison of Steps checks both the
    // order and the timing. Entries made before the first Tick end in "@0".
    void Note(const std::string& what) { Steps.push_back(what + "@" + std::to_string(Time().FrameCount())); }

    engine::Routine Scaled(float seconds) {
        Note("begin");
        co_await engine::WaitForSeconds{seconds};
        Note("scaled");
    }
    engine::Routine Real(float seconds) {
        Note("begin");
        co_await engine::WaitForSecondsRealtime{seconds};
        Note("real");
    }
    engine::Routine Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            Note("tick");
            co_await engine::NextFrame{};
        }
        Note("ticks done");
    }
    engine::Routine Repeating(int times, float every) {
        // Each co_await must count its time from the moment of waiting. If the object fixed its
        // end when it was built, the second and third beats would follow the first without the
        // full pause.
        const engine::WaitForSeconds wait{every};  // one wait object, awaited again and again
        for (int i = 0; i < times; ++i) {
            co_await wait;
            Note("beat");
        }
    }
    engine::Routine Forever() {
        while (true) {
            Note("loop");
            co_await engine::NextFrame{};
        }
    }
    engine::Routine WaitsOn(engine::RoutineHandle other) {
        co_await other;
        Note("other ended");
    }
    engine::Routine Nested() {
        Note("outer");
        // Awaits the routine directly, without StartCoroutine or a handle. This one goes on only
        // when the inner routine has run to its end.
        co_await Ticks(2);
        Note("outer again");
    }
    engine::Routine Until(const bool* flag) {
        // The flag is read through the pointer at each check, so the variable must live as long as
        // the routine waits.
        co_await engine::WaitUntil{[flag] { return *flag; }};
        Note("until");
    }
};

struct RoutineFixture : ::testing::Test {
    // The runner is created inside t's scene, so t must be declared first: members are initialised
    // in the order of declaration, whatever the order written here.
    RoutineFixture() : t(0.1), runner(t.Scene().CreateGameObject("R").AddComponent<Runner>()) {}
    TestEngine t;  // frames of 0.1 s
    Runner& runner;
};

}  // namespace

TEST_F(RoutineFixture, RunsAtOnceToItsFirstWait) {
    runner.StartCoroutine(runner.Ticks(2));
    // The first tick is logged inside StartCoroutine, before any frame has run.
    EXPECT_EQ(runner.Steps, (std::vector<std::string>{"tick@0"}));
    t.engine.RunFrames(3);
    EXPECT_EQ(runner.Steps, (std::vector<std::string>{"tick@0", "tick@1", "ticks done@2"}));
}

TEST_F(RoutineFixture, ScaledWaitEndsOnTheFirstFrameItsTimeHasPassed) {
    t.engine.Tick();  // time 0.1
    const auto h = runner.StartCoroutine(runner.Scaled(0.25f));
    t.engine.RunFrames(2);  // 0.2, 0.3
    EXPECT_FALSE(h.IsDone());
    t.engine.Tick();  // 0.4 >= 0.35
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(runner.Steps, (std::vector<std::string>{"begin@1", "scaled@4"}));
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    // At 0.1 s a frame, 0.15 s is over in the second frame. Both waits begin at time 0 with the
    // same length, so only the time scale can separate them.
    const auto scaled = runner.StartCoroutine(runner.Scaled(0.15f));
    const auto real = runner.StartCoroutine(runner.Real(0.15f));
    t.engine.Time().SetTimeScale(0.0f);
    // Five frames are 0.5 s of real time, well past 0.15, while scaled time stands at 0.
    t.engine.RunFrames(5);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(real.IsDone());
    EXPECT_EQ(t.engine.Time().DeltaTime(), 0.0f);
    EXPECT_EQ(t.engine.Time().Elapsed(), 0.0f);
    t.engine.Time().SetTimeScale(1.0f);
    // Scaled time picks up from 0 and reaches 0.2 after two frames, which ends the wait of 0.15.
    // The paused frames do not count towards it.
    t.engine.RunFrames(2);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(RoutineFixture, OneWaitObjectServesEveryBeat) {
    runner.StartCoroutine(runner.Repeating(3, 0.2f));
    t.engine.RunFrames(7);
    // Awaited at 0, 0.2, 0.4 (frames 0, 2, 4): each beat two frames after the last.
    EXPECT_EQ(runner.Steps, (std::vector<std::string>{"beat@2", "beat@4", "beat@6"}));
}

TEST_F(RoutineFixture, StopsWhenTheOwnerIsSwitchedOffOrDestroyed) {
    struct Case {
        const char* what;
        void (*stop)(Runner&);
    };
    const Case cases[] = {
        {"disabled", [](Runner& r) { r.SetEnabled(false); }},
        {"deactivated", [](Runner& r) { r.GameObject().SetActive(false); }},
        {"destroyed", [](Runner& r) { engine::Destroy(r.GameObject()); }},
        {"StopCoroutine", [](Runner& r) { r.StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine, since the stop may destroy the runner or leave it
        // switched off.
        TestEngine e(0.1);
        Runner& r = e.Scene().CreateGameObject("R").AddComponent<Runner>();
        const auto h = r.StartCoroutine(r.Forever());
        e.engine.Tick();
        c.stop(r);
        // The destroyed case stands apart because r refers to a freed object after the next Tick.
        // Only the handle may be used from then on, so Steps is read in the other branch alone.
        if (std::string(c.what) == "destroyed") {
            // The object lives to the end of the frame, and its routine with it.
            EXPECT_FALSE(h.IsDone());
            e.engine.Tick();
            EXPECT_TRUE(h.IsDone());
        } else {
            EXPECT_TRUE(h.IsDone());
            e.engine.RunFrames(2);
            EXPECT_EQ(r.Steps, (std::vector<std::string>{"loop@0", "loop@1"}));
            // Switched on again, it runs nothing it had before.
            r.SetEnabled(true);
            r.GameObject().SetActive(true);
            e.engine.Tick();
            EXPECT_EQ(r.Steps.size(), 2u);
        }
    }
}

TEST_F(RoutineFixture, StopCoroutineStopsOnlyThatOne) {
    const auto a = runner.StartCoroutine(runner.Forever());
    const auto b = runner.StartCoroutine(runner.Ticks(10));
    // The routine has already run to its first wait, and the stop takes effect at once. The Tick
    // that follows shows the other routine of the same behaviour carrying on.
    runner.StopCoroutine(a);
    t.engine.Tick();
    EXPECT_TRUE(a.IsDone());
    EXPECT_FALSE(b.IsDone());
}

TEST_F(RoutineFixture, WaitsForAnotherRoutineAndForNestedOnes) {
    const auto inner = runner.StartCoroutine(runner.Ticks(2));
    runner.StartCoroutine(runner.WaitsOn(inner));
    runner.StartCoroutine(runner.Nested());
    t.engine.RunFrames(3);
    // Within a frame the routines go on in the order they were started. In frame 1 the first tick
    // is from the routine started directly and the second from the nested one; the waiting routine
    // has nothing to log until frame 2.
    const std::vector<std::string> expected = {
        "tick@0", "outer@0", "tick@0",  // the nested routine runs at once too
        "tick@1", "tick@1",
        "ticks done@2", "other ended@2",  // a waiting routine goes on in the pass its awaited one ends
        "ticks done@2", "outer again@2",
    };
    EXPECT_EQ(runner.Steps, expected);
}

TEST_F(RoutineFixture, WaitUntilChecksEachFrame) {
    bool flag = false;
    const auto h = runner.StartCoroutine(runner.Until(&flag));
    t.engine.RunFrames(3);
    EXPECT_FALSE(h.IsDone());
    // Set between frames, after three checks that failed, so the routine notices it in frame 4.
    flag = true;
    t.engine.Tick();
    EXPECT_EQ(runner.Steps, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineFixture, AnInactiveBehaviourStartsNothing) {
    runner.GameObject().SetActive(false);
    const auto h = runner.StartCoroutine(runner.Forever());
    // A refused start gives an empty handle, which is false as a bool but counts as done, so a
    // caller polling IsDone does not wait for ever. The routine's body never begins, not even up
    // to its first wait.
    EXPECT_FALSE(h);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(runner.Steps.empty());
}

namespace {

// Starts its routine while it wakes, as long-lived objects do when they set themselves up.
class StartsInAwake : public engine::Behaviour {
public:
    bool SwitchOffInAwake = false;
    int Ticks = 0;
    bool Started = false;

protected:
    void Awake() override {
        // The handle converts to true only if the routine was accepted, which records that a
        // behaviour may start routines while it is still waking.
        Started = static_cast<bool>(StartCoroutine(Count()));
        // Comes after StartCoroutine on purpose: the routine has already run to its first wait, so
        // Ticks is 1 when the switch-off stops it.
        if (SwitchOffInAwake) GameObject().SetActive(false);
    }

private:
    engine::Routine Count() {
        while (true) {
            ++Ticks;
            co_await engine::NextFrame{};
        }
    }
};

}  // namespace

TEST(RoutineInAwake, StartsAndRunsButStopsIfAwakeSwitchesItsObjectOff) {
    for (const bool switchOff : {false, true}) {
        TestEngine t(0.1);
        engine::GameObject& object = t.Scene().CreateGameObject("Waking");
        // Holds Awake back until SwitchOffInAwake is set; AddComponent on an active object would
        // wake it with the default value.
        object.SetActive(false);
        auto& waking = object.AddComponent<StartsInAwake>();
        waking.SwitchOffInAwake = switchOff;
        object.SetActive(true);
        t.engine.RunFrames(3);
        EXPECT_TRUE(waking.Started) << switchOff;
        if (switchOff)
            EXPECT_EQ(waking.Ticks, 1) << "ran only up to its first wait";
        else
            EXPECT_GE(waking.Ticks, 3);
    }
}

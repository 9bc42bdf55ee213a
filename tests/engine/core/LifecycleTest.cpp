// The order of lifecycle hooks: waking, enabling, starting, frames, disabling, destroying, scene loads.
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/SceneManager.h"

using namespace enginetest;
using engine::GameObject;

namespace {

// Spawns a probed object from its Update on the frame it is told to.
class Spawner : public engine::Behaviour {
public:
    // Acts in one frame only: FrameCount passes each value once, so the equality test in Update
    // needs no "done" flag.
    Spawner(HookLog* log, std::uint64_t frame) : _log(log), _frame(frame) {}

protected:
    void Update() override {
        if (Time().FrameCount() != _frame) return;
        // Logged before the object exists, so the log shows that the new probe's Awake and
        // OnEnable run inside the AddComponent call below, in the middle of this Update.
        _log->push_back("spawn");
        engine::GameObject& o = GameObject().GetScene()->CreateGameObject("Spawned");
        o.AddComponent<Probe>(_log, "S");
    }

private:
    HookLog* _log;
    std::uint64_t _frame;
};

// Asks for its target's destruction in the first frame. The target is a plain pointer that is not
// owned, and it is used in frame 1 alone, because the object is gone once that frame ends.
class Destroyer : public engine::Behaviour {
public:
    explicit Destroyer(engine::GameObject* target) : _target(target) {}

protected:
    void Update() override {
        if (Time().FrameCount() == 1) engine::Destroy(*_target);
    }

private:
    engine::GameObject* _target;
};

}  // namespace

TEST(Lifecycle, HooksComeInOrderOverTheFirstFrames) {
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    GameObject& o = t.Scene().CreateGameObject("A");
    o.AddComponent<Probe>(&log, "A");
    EXPECT_EQ(log, (HookLog{"A:Awake", "A:OnEnable"}));  // at once, in a running scene
    // A frame of 0.02 s matches the fixed step of 0.02 s, so each of these frames holds exactly
    // one FixedUpdate.
    t.engine.RunFrames(2);
    // The log was not cleared, so the two hooks from AddComponent head the list. Start comes once,
    // ahead of the first FixedUpdate, and the second frame repeats only the four frame hooks.
    const HookLog expected = {
        "A:Awake",  "A:OnEnable",  "A:Start",  "A:FixedUpdate", "A:Update", "A:LateUpdate",
        "A:OnGUI",  "A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnGUI",
    };
    EXPECT_EQ(log, expected);
}

// A behaviour stops running when it, its object or an ancestor is switched off. The test drives
// all three through the same steps and expects the same log from each.
TEST(Lifecycle, SwitchingOffAndOnAgain) {
    // The lambdas below capture nothing, which lets them convert to plain function pointers. They
    // get the object and the probe as arguments instead.
    struct Case {
        const char* what;
        void (*off)(GameObject&, Probe&);
        void (*on)(GameObject&, Probe&);
    };
    const Case cases[] = {
        {"behaviour", [](GameObject&, Probe& p) { p.SetEnabled(false); }, [](GameObject&, Probe& p) { p.SetEnabled(true); }},
        {"object", [](GameObject& o, Probe&) { o.SetActive(false); }, [](GameObject& o, Probe&) { o.SetActive(true); }},
        {"parent",
         [](GameObject& o, Probe&) { o.Transform().Parent()->GameObject().SetActive(false); },
         [](GameObject& o, Probe&) { o.Transform().Parent()->GameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HookLog log;
        TestEngine t;
        GameObject& parent = t.Scene().CreateGameObject("P");
        GameObject& o = t.Scene().CreateGameObject("A", &parent.Transform());
        Probe& p = o.AddComponent<Probe>(&log, "A");
        // Keeps the four frame hooks out of the log, so the comparison at the end covers waking,
        // starting and switching only.
        p.LogFrames = false;
        // Start runs in this frame, before the switch-off. The last Tick would therefore log a
        // second Start if switching on again asked for one.
        t.engine.Tick();
        c.off(o, p);
        EXPECT_FALSE(p.IsActiveAndEnabled());
        t.engine.Tick();
        c.on(o, p);
        t.engine.Tick();
        // Awake and Start only once; no frames while off.
        EXPECT_EQ(log, (HookLog{"A:Awake", "A:OnEnable", "A:Start", "A:OnDisable", "A:OnEnable"}));
    }
}

TEST(Lifecycle, AwakeWaitsForTheObjectToBeActive) {
    HookLog log;  // outlives the engine, whose teardown still reports
    HookLog log2;
    TestEngine t;
    GameObject& o = t.Scene().CreateGameObject("A");
    // Must come before AddComponent: on an active object in a running scene the probe would wake
    // inside that call.
    o.SetActive(false);
    Probe& p = o.AddComponent<Probe>(&log, "A");
    p.LogFrames = false;
    t.engine.Tick();
    EXPECT_TRUE(log.empty());
    // Activation itself runs Awake and OnEnable, with no frame in between. Start is missing from
    // the expected log because no Tick follows.
    o.SetActive(true);
    EXPECT_EQ(log, (HookLog{"A:Awake", "A:OnEnable"}));

    // A switched-off behaviour on an active object still wakes, but is not enabled.
    GameObject& o2 = t.Scene().CreateGameObject("B");
    GameObject& holder = t.Scene().CreateGameObject("Holder");
    // B's own active flag stays on and only its parent is off. That leaves a gap in which the
    // probe can be added and disabled before it wakes; otherwise AddComponent would already have
    // logged Awake and OnEnable.
    holder.SetActive(false);
    o2.Transform().SetParent(&holder.Transform());
    Probe& q = o2.AddComponent<Probe>(&log2, "B");
    q.SetEnabled(false);
    holder.SetActive(true);
    EXPECT_EQ(log2, (HookLog{"B:Awake"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    // Of the three frames, the first does nothing, the second spawns and the third is the new
    // object's first full one. S gets no LateUpdate or OnGUI in frame 2, although both still lie
    // ahead when it is created.
    t.Scene().CreateGameObject("Spawner").AddComponent<Spawner>(&log, 2);
    t.engine.RunFrames(3);
    const HookLog expected = {
        "spawn", "S:Awake", "S:OnEnable",                        // frame 2, during Update
        "S:Start", "S:FixedUpdate", "S:Update", "S:LateUpdate", "S:OnGUI",  // frame 3
    };
    EXPECT_EQ(log, expected);
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    GameObject& victim = t.Scene().CreateGameObject("Victim");
    GameObject& child = t.Scene().CreateGameObject("Child", &victim.Transform());
    child.AddComponent<Probe>(&log, "C").LogFrames = false;
    t.Scene().CreateGameObject("Killer").AddComponent<Destroyer>(&victim);
    // Added after the destroyer, so it updates after the Destroy call in the same frame.
    victim.AddComponent<Probe>(&log, "V");
    // Drops the Awake and OnEnable entries that both probes wrote when they were added, leaving
    // only what the frame itself does.
    log.clear();

    t.engine.Tick();
    // V still gets Update, LateUpdate and OnGUI after the Destroy call. At the end of the frame
    // the child goes with its parent: OnDisable runs through the whole tree first, parent before
    // child, and only then OnDestroy in the same order.
    const HookLog expected = {"C:Start", "V:Start", "V:FixedUpdate", "V:Update", "V:LateUpdate", "V:OnGUI",
                              "V:OnDisable", "C:OnDisable", "V:OnDestroy", "C:OnDestroy"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(t.Scene().Find("Victim"), nullptr);
    EXPECT_NE(t.Scene().Find("Killer"), nullptr);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    GameObject& o = t.Scene().CreateGameObject("A");
    Probe& p = o.AddComponent<Probe>(&log, "A");
    p.LogFrames = false;
    // Asked for before the first frame, yet the probe still gets its Start in that frame, and only
    // at the end OnDisable and OnDestroy.
    engine::Destroy(p);
    EXPECT_EQ(o.GetComponent<Probe>(), &p);  // still there until the frame ends
    t.engine.Tick();
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(log, (HookLog{"A:Awake", "A:OnEnable", "A:Start", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(t.Scene().Find("A"), &o);
}

TEST(Lifecycle, BuilderSetsReferencesBeforeAwake) {
    struct Reader : engine::Behaviour {
        engine::GameObject* Other = nullptr;
        std::string* Seen = nullptr;
        // Writes through Seen without a null check, so Seen has to be set before this hook runs.
        // That holds only because hooks wait until the builder has returned.
        void Awake() override { *Seen = Other != nullptr ? Other->Name() : "nothing"; }
    };
    std::string seen;
    TestEngine t;
    t.engine.Scenes().Register("World", [&](engine::Scene& s) {
        Reader& r = s.CreateGameObject("Reader").AddComponent<Reader>();
        r.Seen = &seen;
        EXPECT_EQ(seen, "");  // no hooks while the builder runs
        // The object referred to is created after the reader, so a reader that woke inside
        // AddComponent would have seen "nothing".
        r.Other = &s.CreateGameObject("Station");
    });
    // Between frames a load takes effect at once, which is why the checks below need no Tick.
    t.engine.Scenes().LoadScene("World");
    EXPECT_EQ(seen, "Station");
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "World");
}

TEST(Lifecycle, ALoadAskedForWhileASceneWakesWaitsForTheEndOfTheNextFrame) {
    struct Sender : engine::Behaviour {
        // Runs while the LoadScene("World") call is still waking its objects, so this request
        // arrives in the middle of another load.
        void Awake() override { Scenes().LoadScene("Menu"); }
    };
    TestEngine t;
    t.engine.Scenes().Register("World", [](engine::Scene& s) { s.CreateGameObject("Sender").AddComponent<Sender>(); });
    t.engine.Scenes().Register("Menu", [](engine::Scene& s) { s.CreateGameObject("Menu"); });
    t.engine.Scenes().LoadScene("World");
    // The inner request has not replaced the scene being woken: World is complete and active when
    // the outer call returns, and Menu takes over only with the Tick below.
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "World");
    EXPECT_NE(t.engine.Scenes().ActiveScene().Find("Sender"), nullptr);
    t.engine.Tick();
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "Menu");
}

TEST(Lifecycle, SceneLoadIsDeferredAndSurvivorsKeepTheirRoutines) {
    struct Counter : engine::Behaviour {
        int Frames = 0;
        bool LoadOnFrame2 = false;
        engine::Routine Count() {
            while (true) {
                ++Frames;
                co_await engine::NextFrame{};
            }
        }
        void Start() override { StartCoroutine(Count()); }
        void Update() override {
            // The frame test makes this a single request. The counter survives the load, so
            // without it every later Update would load the scene again.
            if (LoadOnFrame2 && Time().FrameCount() == 2) Scenes().LoadScene("Second");
        }
    };
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    t.engine.Scenes().Register("First", [&](engine::Scene& s) {
        s.CreateGameObject("Old").AddComponent<Probe>(&log, "Old").LogFrames = false;
    });
    t.engine.Scenes().Register("Second", [&](engine::Scene& s) {
        s.CreateGameObject("New").AddComponent<Probe>(&log, "New").LogFrames = false;
    });
    t.engine.Scenes().LoadScene("First");
    GameObject& keeper = t.Scene().CreateGameObject("Keeper");
    Counter& counter = keeper.AddComponent<Counter>();
    counter.LoadOnFrame2 = true;
    GameObject& kept = t.Scene().CreateGameObject("KeptChild", &keeper.Transform());
    // Passing the child is deliberate: Keeper, its parent, has to survive as well, and the last
    // two checks look for both.
    t.engine.Scenes().DontDestroyOnLoad(kept);  // takes the whole tree, from its root

    t.engine.Tick();
    t.engine.Tick();  // asks for the load; the old scene still runs to the end of this frame
    // The old scene is fully torn down before the new one wakes. There is no New:Start yet, since
    // that belongs to the next frame.
    EXPECT_EQ(log, (HookLog{"Old:Awake", "Old:OnEnable", "Old:Start", "Old:OnDisable", "Old:OnDestroy",
                            "New:Awake", "New:OnEnable"}));
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "Second");
    // Measuring from here makes the check independent of how many steps the routine took in the
    // first two frames. Three more frames must then add exactly three: none lost to the load and
    // none run twice.
    const int before = counter.Frames;
    t.engine.RunFrames(3);
    EXPECT_EQ(counter.Frames, before + 3);
    // Comparing addresses shows that the same object was carried over, not a copy of it.
    EXPECT_EQ(t.engine.Scenes().Find("Keeper"), &keeper);
    EXPECT_EQ(keeper.Transform().Find("KeptChild"), &kept.Transform());
}

TEST(Lifecycle, AsyncLoadReportsProgressAndCanBeHeld) {
    TestEngine t;
    t.engine.Scenes().Register("Next", [](engine::Scene& s) { s.CreateGameObject("Here"); });
    auto op = t.engine.Scenes().LoadSceneAsync("Next");
    // Set before the first Tick, so the load can get ready but not switch scenes. Progress then
    // stops at 0.9 and reaches 1 only after activation is allowed and another frame has run.
    op->AllowSceneActivation = false;
    EXPECT_EQ(op->Progress(), 0.0f);
    t.engine.Tick();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    t.engine.Tick();
    EXPECT_FALSE(op->IsDone());
    // No scene was loaded by this test, so the one the engine began with is still active.
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "Untitled");
    op->AllowSceneActivation = true;
    t.engine.Tick();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(t.Scene().Find("Here"), nullptr);

    // An unregistered name gives an operation that is finished from the start, without a Tick.
    // IsDone alone therefore does not mean the scene was loaded; Failed tells the two apart.
    const auto missing = t.engine.Scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
}

TEST(Lifecycle, FindObjectOfTypeSearchesActiveObjects) {
    HookLog log;  // outlives the engine, whose teardown still reports
    TestEngine t;
    GameObject& hidden = t.Scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    Probe& inactive = hidden.AddComponent<Probe>(&log, "H");
    EXPECT_EQ(t.engine.Scenes().FindObjectOfType<Probe>(), nullptr);
    // The argument true includes inactive objects. Without it the search passes over H, even later
    // on, when H was created before the active S.
    EXPECT_EQ(t.engine.Scenes().FindObjectOfType<Probe>(true), &inactive);
    GameObject& shown = t.Scene().CreateGameObject("Shown");
    Probe& active = shown.AddComponent<Probe>(&log, "S");
    EXPECT_EQ(t.engine.Scenes().FindObjectOfType<Probe>(), &active);
}

TEST(Lifecycle, DestroyAskedForInAwakeSurvivesAnImmediateSceneChange) {
    struct SelfDestruct : engine::Behaviour {
        // Only queues the destruction. The scene is replaced before any frame end, so the request
        // is still pending when its object is already freed.
        void Awake() override { engine::Destroy(GameObject()); }
    };
    TestEngine t;
    t.engine.Scenes().Register("Doomed", [](engine::Scene& s) { s.CreateGameObject("D").AddComponent<SelfDestruct>(); });
    t.engine.Scenes().Register("Empty", [](engine::Scene&) {});
    t.engine.Scenes().LoadScene("Doomed");  // between frames: at once; the destroy waits for a frame end
    t.engine.Scenes().LoadScene("Empty");   // frees the object before that frame end comes
    t.engine.Tick();                        // must not touch the freed object
    EXPECT_EQ(t.engine.Scenes().ActiveSceneName(), "Empty");
}

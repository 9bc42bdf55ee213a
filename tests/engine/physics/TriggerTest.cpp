// Trigger reports between colliders: enter, stay, exit, who needs a rigidbody, and quiet switch-offs.
#include <gtest/gtest.h>

#include "engine/Collider.h"
#include "engine/core/Probe.h"

using namespace enginetest;
using engine::GameObject;
using engine::Vector3;

namespace {

// A station's trigger zone and a train with a rigidbody, one frame = one fixed step.
struct Track {
    // The probes write here through a pointer, so it is declared before the engine and outlives
    // it. The members below also depend on their order: the engine makes the objects, and the
    // objects make the colliders.
    HookLog log;
    TestEngine t{0.02};
    GameObject& zone = t.Scene().CreateGameObject("Zone");
    GameObject& train = t.Scene().CreateGameObject("Train");
    engine::BoxCollider& zoneBox = zone.AddComponent<engine::BoxCollider>();
    engine::SphereCollider& trainBall = train.AddComponent<engine::SphereCollider>();

    Track() {
        zoneBox.Size = {4, 4, 4};
        zoneBox.IsTrigger = true;
        train.SetTag("Player");
        train.AddComponent<engine::Rigidbody>();
        // Keeps the calls made every frame out of the log, so that a step can be compared with its
        // trigger reports alone.
        zone.AddComponent<Probe>(&log, "Zone").LogFrames = false;
        train.AddComponent<Probe>(&log, "Train").LogFrames = false;
        // The first tick runs with the train far from the zone, so the start-up calls are logged
        // and cleared without a pair having formed.
        Place(20);
        t.engine.Tick();
        log.clear();
    }
    // The zone reaches to z = 2 and the train's ball adds its radius of 0.5, so they overlap up to
    // about 2.5: 0 and 1 are inside, 20 is well outside.
    void Place(float z) { train.Transform().SetPosition({0, 0, z}); }
    // Clears first and returns a copy, so the result holds this frame's calls only and later steps
    // leave it alone.
    HookLog Step() {
        log.clear();
        t.engine.Tick();
        return log;
    }
};

}  // namespace

TEST(Triggers, EnterStayExitReachBothObjects) {
    Track k;
    k.Place(1);
    // The zone hears first, then the train. The enter lines also show the tag of the other object.
    EXPECT_EQ(k.Step(), (HookLog{"Zone:Enter Train Player", "Train:Enter Zone Untagged"}));
    EXPECT_EQ(k.Step(), (HookLog{"Zone:Stay Train", "Train:Stay Zone"}));
    k.Place(20);
    EXPECT_EQ(k.Step(), (HookLog{"Zone:Exit Train", "Train:Exit Zone"}));
    EXPECT_EQ(k.Step(), HookLog{});
}

TEST(Triggers, SwitchingOffSendsNoExit) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and get the track
        // as an argument.
        void (*off)(Track&);
    };
    const Case cases[] = {
        {"zone deactivated", [](Track& k) { k.zone.SetActive(false); }},
        {"collider disabled", [](Track& k) { k.zoneBox.SetEnabled(false); }},
        {"train destroyed", [](Track& k) { engine::Destroy(k.train); }},
        {"collider destroyed", [](Track& k) { engine::Destroy(k.zoneBox); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Track k;
        k.Place(0);
        // Lets the pair form first; without it there would be no exit to hold back.
        k.Step();
        c.off(k);
        const HookLog after = k.Step();
        EXPECT_EQ(Only(after, "Zone:Exit"), HookLog{});
        EXPECT_EQ(Only(after, "Train:Exit"), HookLog{});
        // Looks one frame further, so that a late exit or a leftover stay would also be caught.
        EXPECT_EQ(Only(k.Step(), "Zone:"), HookLog{});
    }
}

TEST(Triggers, SwitchedBackOnEntersAgain) {
    Track k;
    k.Place(0);
    k.Step();
    k.zone.SetActive(false);
    // A step with the zone off lets the pair be dropped, so the return counts as a new enter and
    // not as a stay.
    k.Step();
    k.zone.SetActive(true);
    // Step clears the log before it ticks, so calls made by SetActive itself are not in the
    // result.
    EXPECT_EQ(Only(k.Step(), "Zone:"), (HookLog{"Zone:Enter Train Player"}));
}

TEST(Triggers, APairNeedsATriggerAndARigidbody) {
    struct Case {
        bool zoneTrigger;
        bool trainBody;
        bool zoneBody;
        bool reported;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, false, true, true},    // the body may be on the trigger's side
        {true, false, false, false},  // two static volumes never report
        {false, true, false, false},  // neither is a trigger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoneTrigger << c.trainBody << c.zoneBody);
        HookLog log;
        TestEngine t;
        // Both objects stay at the origin and overlap, so whether a report comes depends only on
        // the trigger and the bodies. Only the zone has a probe.
        GameObject& zone = t.Scene().CreateGameObject("Zone");
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.IsTrigger = c.zoneTrigger;
        if (c.zoneBody) zone.AddComponent<engine::Rigidbody>();
        zone.AddComponent<Probe>(&log, "Zone").LogFrames = false;
        GameObject& train = t.Scene().CreateGameObject("Train");
        train.AddComponent<engine::CapsuleCollider>();
        if (c.trainBody) train.AddComponent<engine::Rigidbody>();
        t.engine.Tick();
        EXPECT_EQ(!Only(log, "Zone:Enter").empty(), c.reported);
    }
}

TEST(Triggers, ColliderOnAChildReportsToTheBodysObjectToo) {
    HookLog log;
    TestEngine t;
    GameObject& zone = t.Scene().CreateGameObject("Zone");
    zone.AddComponent<engine::SphereCollider>().IsTrigger = true;
    GameObject& train = t.Scene().CreateGameObject("Train");
    train.AddComponent<engine::Rigidbody>();
    train.AddComponent<Probe>(&log, "Train").LogFrames = false;
    GameObject& bogie = t.Scene().CreateGameObject("Bogie", &train.Transform());
    bogie.AddComponent<engine::BoxCollider>();
    bogie.AddComponent<Probe>(&log, "Bogie").LogFrames = false;
    t.engine.Tick();
    // The child has the collider and its parent the body, so one contact is told once to each of
    // the two objects.
    EXPECT_EQ(Only(log, "Bogie:Enter").size(), 1u);
    EXPECT_EQ(Only(log, "Train:Enter").size(), 1u);
}

TEST(Triggers, AHandlerSwitchingTheOtherOffStopsItsReports) {
    struct Closer : engine::Behaviour {
        void OnTriggerEnter(engine::Collider& other) override { other.GameObject().SetActive(false); }
    };
    Track k;
    // Added after the zone's probe, so the probe logs the enter before this one switches the train
    // off.
    k.zone.AddComponent<Closer>();
    k.Place(0);
    const HookLog log = k.Step();
    // The zone's probe came first and saw the enter; the train, switched off by then, hears nothing.
    EXPECT_EQ(Only(log, "Zone:Enter").size(), 1u);
    // The train must be checked again before its own report, as a handler earlier in the same step
    // may have switched it off.
    EXPECT_EQ(Only(log, "Train:Enter"), HookLog{});
    EXPECT_EQ(Only(log, "Train:OnDisable").size(), 1u);
}

TEST(Triggers, ManyMovingBodiesEachGetTheirOwnPairs) {
    HookLog log;
    TestEngine t;
    for (int i = 0; i < 5; ++i) {
        GameObject& zone = t.Scene().CreateGameObject("Zone" + std::to_string(i));
        // The zones stand at x = 0, 10, 20, 30 and 40 and the cars at 0, 20 and 40, so the cars
        // meet zones 0, 2 and 4.
        zone.Transform().SetPosition({i * 10.0f, 0, 0});
        zone.AddComponent<engine::BoxCollider>().IsTrigger = true;
        zone.AddComponent<Probe>(&log, "Z" + std::to_string(i)).LogFrames = false;
    }
    std::vector<GameObject*> cars;
    for (int i = 0; i < 3; ++i) {
        GameObject& car = t.Scene().CreateGameObject("Car" + std::to_string(i));
        car.AddComponent<engine::SphereCollider>();
        car.AddComponent<engine::Rigidbody>();
        car.Transform().SetPosition({i * 20.0f, 5, 0});  // above the zones
        cars.push_back(&car);
    }
    t.engine.Tick();
    // The complete list, with start-up calls only, also proves that no car touches a zone from 5
    // above.
    EXPECT_EQ(Only(log, "Z"), (HookLog{"Z0:Awake", "Z0:OnEnable", "Z1:Awake", "Z1:OnEnable", "Z2:Awake", "Z2:OnEnable",
                                      "Z3:Awake", "Z3:OnEnable", "Z4:Awake", "Z4:OnEnable", "Z0:Start", "Z1:Start",
                                      "Z2:Start", "Z3:Start", "Z4:Start"}));
    log.clear();
    for (GameObject* car : cars) car->Transform().Translate({0, -5, 0});
    t.engine.Tick();
    HookLog enters = Only(log, "Z");
    // The order of reports among separate pairs is not part of the test, so they are sorted before
    // comparing.
    std::sort(enters.begin(), enters.end());
    EXPECT_EQ(enters, (HookLog{"Z0:Enter Car0 Untagged", "Z2:Enter Car1 Untagged", "Z4:Enter Car2 Untagged"}));
}

TEST(Triggers, ARemovedRigidbodyEndsItsPairsQuietly) {
    Track k;
    k.Place(0);
    k.Step();
    // Both colliders stay alive here, unlike in the switch-off cases, so the lost pair does report
    // an exit.
    engine::Destroy(*k.train.GetComponent<engine::Rigidbody>());
    k.Step();  // the body goes at the end of this frame
    // Without a body the pair no longer counts: it exits once, and nothing points at the freed body.
    EXPECT_EQ(Only(k.Step(), "Zone:"), (HookLog{"Zone:Exit Train"}));
    EXPECT_EQ(k.Step(), HookLog{});
}

// The location templates: every marker, volume and reference in place, and copies that refer to themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Configs/ConfigLoader.h"
#include "Configs/GeneralSettingsConfig.h"
#include "Configs/TrainsConfig.h"
#include "Helpers/ValidateHelper.h"
#include "World/LocalPathView.h"
#include "World/LocationTemplates.h"
#include "World/LocationView.h"
#include "World/PortalView.h"
#include "World/Station/BorderStationView.h"
#include "World/Station/BranchStationView.h"
#include "World/Station/RealStationView.h"
#include "World/TrainStopView.h"
#include "World/TubeWithGatePointView.h"
#include "World/TubeWithGateView.h"
#include "World/UnderwaterSwitcher.h"
#include "World/WayPointView.h"
#include "engine/AnimationPlayer.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

using engine::GameObject;

namespace {

// One location: a station, a branch and a border; a gated, watery track and a plain one.
const char* SmallWorld = R"({
  "Step": 10, "GateLead": 30,
  "Locations": [{"Id": "a", "WaterLevel": 0,
    "Stations": [{"Id": "s1", "Name": "One", "At": [0, 0, 0], "Heading": 90, "Length": 20, "TrainShiftForStart": 8,
                  "StopZone": {"Offset": 1, "Length": 18, "Width": 10, "Height": 6}}],
    "Branches": [{"Key": "j", "At": [100, 0, 0]}],
    "Borders": [{"Key": "e", "At": [200, 0, 0]}],
    "Tracks": [{"From": "s1", "To": "j", "Via": [[50, -8, 0]], "Accelerators": [1], "Gates": [1], "Water": [0]},
               {"From": "e", "To": "j"}]}],
  "Links": []})";

// Members are initialised in the order they are declared, and that order matters: the engine is
// built on the platform, and the template is built from the parsed world. The template belongs to
// the fixture and is in no scene until a test instantiates a copy.
struct LocationTemplate : ::testing::Test {
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, engine::EngineSettings{0.02, 0.02f}};
    WorldDescription world = *WorldDescription::Parse(*engine::ParseJson(SmallWorld), "small", nullptr);
    std::unique_ptr<GameObject> made = LocationTemplates::Build(world.Locations[0], world.Step, world.GateLead);

    // Throws on a missing object, so a wrong path ends the test with its name and callers can use
    // the reference without a null check.
    GameObject& At(GameObject& root, const std::string& path) {
        GameObject* found = root.Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
};

}  // namespace

TEST_F(LocationTemplate, CarriesEveryPartOfTheLocation) {
    GameObject& root = *made;
    ASSERT_EQ(root.Name(), "a");
    LocationView* location = root.GetComponent<LocationView>();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Id, "a");

    auto* station = At(root, "Stations/s1").GetComponent<RealStationView>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Id, "s1");
    EXPECT_EQ(station->TrainShiftForStart, 8.0f);
    EXPECT_EQ(station->CurrentLocationView, location);
    ASSERT_EQ(station->BoundaryWayPointViews.size(), 2u);
    // Heading 90: the platform runs west to east, its first end behind the middle.
    EXPECT_NEAR(station->BoundaryWayPointViews[0]->Transform().Position().x, -10.0f, 1e-4f);
    // The platform is 20 long and centred on the station's position, so its ends lie 10 to either
    // side of x = 0.
    EXPECT_NEAR(station->BoundaryWayPointViews[1]->Transform().Position().x, 10.0f, 1e-4f);
    GameObject& stop = At(root, "Stations/s1/TrainStop");
    EXPECT_EQ(stop.Tag(), "TrainStop");
    EXPECT_EQ(stop.GetComponent<TrainStopView>()->CurrentStationObject, &At(root, "Stations/s1"));
    ASSERT_TRUE(stop.GetComponent<engine::BoxCollider>()->IsTrigger);
    // The stop zone's Length of 18 becomes the box's z size, because the platform runs along the
    // station's own z axis.
    EXPECT_EQ(stop.GetComponent<engine::BoxCollider>()->Size.z, 18.0f);
    // The zone's Offset of 1 is measured along the platform; with heading 90 that moves the zone
    // from x = 0 to x = 1.
    EXPECT_NEAR(stop.Transform().Position().x, 1.0f, 1e-4f);

    EXPECT_EQ(At(root, "Branches/j").GetComponent<BranchStationView>()->CurrentLocationView, location);
    // Build is given a single location, so a border has no partner in another location at this
    // stage.
    EXPECT_EQ(At(root, "Borders/e").GetComponent<BorderStationView>()->ConnectedBorderStationView, nullptr);
    GameObject& portal = At(root, "Portals/Portal e");
    EXPECT_EQ(portal.Tag(), "Portal");
    EXPECT_EQ(portal.GetComponent<PortalView>()->CurrentLocationView, location);
    EXPECT_NEAR(portal.Transform().Position().x, 200.0f, 1e-3f);

    // The stretches come in the order of the description's Tracks, so index 0 is s1 to j, the one
    // with the gate and the water.
    const auto paths = location->LocalPathViews();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0]->GameObject().Name(), "s1-j");
    EXPECT_EQ(paths[0]->MapLocalPathName, "a/s1-j");
    EXPECT_EQ(paths[0]->BoundaryBaseStationViews[0], station);
    const auto tubes = paths[0]->TubeViews();
    // One Via point splits the track into two sections, each a tube: Tube00 and Tube01. The
    // numbers in Accelerators, Gates and Water are these section indices, so section 1 is gated
    // and fast, and section 0 is under water.
    ASSERT_EQ(tubes.size(), 2u);
    EXPECT_EQ(dynamic_cast<TubeWithGateView*>(tubes[0]), nullptr);
    auto* gated = dynamic_cast<TubeWithGateView*>(tubes[1]);
    ASSERT_NE(gated, nullptr);
    EXPECT_TRUE(gated->IsAccelerator);
    EXPECT_EQ(gated->Animation, At(root, "LocalPaths/s1-j/Tube01/Gate").GetComponent<engine::AnimationPlayer>());
    // There is a volume for each direction of travel through the gate, and both must lead back to
    // the same tube.
    for (const char* point : {"GatePoint1", "GatePoint2"}) {
        GameObject& volume = At(root, std::string("LocalPaths/s1-j/Tube01/") + point);
        EXPECT_EQ(volume.Tag(), "TubeWithGatePoint");
        EXPECT_EQ(volume.GetComponent<TubeWithGatePointView>()->CurrentTubeWithGateView, gated);
    }
    EXPECT_NE(At(root, "LocalPaths/s1-j/Tube00/Underwater").GetComponent<UnderwaterSwitcher>(), nullptr);
    EXPECT_EQ(At(root, "LocalPaths/s1-j/Tube01").Find("Underwater"), nullptr);
}

// Joins the points of both tubes in hierarchy order and walks along them, so a wrong order inside
// a tube or between the two shows up as x going backwards.
TEST_F(LocationTemplate, ATubesWayPointsFollowTheTrackInHierarchyOrder) {
    auto paths = made->GetComponent<LocationView>()->LocalPathViews();
    std::vector<WayPointPtr> points;
    for (TubeView* tube : paths[0]->TubeViews()) {
        const auto own = tube->GetWayPoints();
        for (const auto& point : own) EXPECT_EQ(point->IsInTubeAccelerator, tube->IsAccelerator);
        points.insert(points.end(), own.begin(), own.end());
    }
    // The straight legs from (10, 0, 0) by way of (50, -8, 0) to (100, 0, 0) are about 40.8 and
    // 50.6 long, 91.4 together, so steps of about 10 need at least ten points.
    ASSERT_GE(points.size(), 10u);
    // From the platform's east end (10, 0, 0) to the branch (100, 0, 0), no further apart than Step.
    engine::Vector3 last{10.0f, 0.0f, 0.0f};
    for (const auto& point : points) {
        // Strictly greater also rules out a point repeated where the two tubes meet.
        EXPECT_GT(point->Position.x, last.x);
        // The extra 0.5 over the Step of 10 is a tolerance on the spacing.
        EXPECT_LE(engine::Vector3::Distance(point->Position, last), 10.5f);
        last = point->Position;
    }
    EXPECT_LT(points[points.size() / 2]->Position.y, -4.0f);  // it dives on its way
}

TEST_F(LocationTemplate, ACopyRefersToItsOwnParts) {
    GameObject& parent = engine.Scenes().ActiveScene().CreateGameObject("Locations");
    // References inside the tree must be redirected to the copied parts. The template stays alive
    // beside the copy, so a pointer still aimed at it would not crash; the comparisons below are
    // what reveal it.
    GameObject& copy = engine.Scenes().Instantiate(*made, &parent.Transform());
    LocationView* location = copy.GetComponent<LocationView>();
    EXPECT_EQ(copy.Find("Portals/Portal e")->GetComponent<PortalView>()->CurrentLocationView, location);
    // The name is read from the copy's own object, so it carries the "(Clone)" that instantiating
    // adds.
    EXPECT_EQ(copy.Find("Portals/Portal e")->GetComponent<PortalView>()->CurrentLocationViewName(), "a(Clone)");
    auto* station = copy.Find("Stations/s1")->GetComponent<RealStationView>();
    EXPECT_EQ(station->CurrentLocationView, location);
    EXPECT_EQ(station->BoundaryWayPointViews[0]->GameObject().Transform().Parent(), &station->Transform());
    EXPECT_EQ(copy.Find("Stations/s1/TrainStop")->GetComponent<TrainStopView>()->CurrentStationObject, copy.Find("Stations/s1"));
    auto* gated = copy.Find("LocalPaths/s1-j/Tube01")->GetComponent<TubeWithGateView>();
    EXPECT_EQ(gated->Animation, copy.Find("LocalPaths/s1-j/Tube01/Gate")->GetComponent<engine::AnimationPlayer>());
    EXPECT_EQ(copy.Find("LocalPaths/s1-j/Tube01/GatePoint1")->GetComponent<TubeWithGatePointView>()->CurrentTubeWithGateView, gated);
    EXPECT_EQ(copy.Find("LocalPaths/s1-j")->GetComponent<LocalPathView>()->BoundaryBaseStationViews[0], station);

    // Its network: a real station first in each stretch it ends, its platform ends in airspace.
    const LocalPath path = copy.Find("LocalPaths/s1-j")->GetComponent<LocalPathView>()->LocalPath();
    ASSERT_EQ(path.RealStations.size(), 1u);
    EXPECT_EQ(path.RealStations[0]->Id(), "s1");
    EXPECT_EQ(path.RealStations[0]->CurrentLocationId(), "a");
    EXPECT_TRUE(path.RealStations[0]->BoundaryWayPoints[0]->IsInAirspace);
    ASSERT_EQ(path.BranchStations.size(), 1u);
    // The GUID part cannot be predicted, so the id is checked by its prefix and its length: 1
    // character for "j" and 36 for a GUID with its hyphens.
    EXPECT_EQ(path.BranchStations[0]->Id().rfind("j", 0), 0u);
    EXPECT_EQ(path.BranchStations[0]->Id().size(), 1u + 36u);  // the name, then a GUID
    EXPECT_EQ(path.Tubes.size(), 2u);
}

TEST_F(LocationTemplate, AnUnderwaterSwitcherCoversTheWholeDiveUpToTheSurface) {
    // The track dives in both sections; only the first is marked as water.
    const auto switchers = made->GetComponentsInChildren<UnderwaterSwitcher>(true);
    ASSERT_EQ(switchers.size(), 1u);
    const auto& box = *switchers[0]->GameObject().GetComponent<engine::BoxCollider>();
    // Moves the point into the box's own space and compares it with the half sizes around the
    // centre, so the answer holds however the box is turned.
    const auto inside = [&box](engine::Vector3 world) {
        const engine::Vector3 local = box.Transform().InverseTransformPoint(world) - box.Center;
        const engine::Vector3 half = box.Size * 0.5f;
        return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
    };
    WayPointPtr deepest;
    int under = 0;
    // Goes through both tubes although the water is marked on the first alone: the box has to
    // reach on into the second, up to where the track comes out of the water.
    for (TubeView* tube : made->GetComponent<LocationView>()->LocalPathViews()[0]->TubeViews()) {
        for (const WayPointPtr& point : tube->GetWayPoints()) {
            // Points less than 0.5 below the water level of 0 are skipped, which leaves the edges
            // of the dive out of the check.
            if (point->Position.y > -0.5f) continue;
            ++under;
            EXPECT_TRUE(inside(point->Position)) << point->Position.x;
            if (!deepest || point->Position.y < deepest->Position.y) deepest = point;
        }
    }
    // Without a minimum count the loop could pass by finding no point under water at all.
    EXPECT_GT(under, 8);
    ASSERT_NE(deepest, nullptr);
    const engine::Vector3 p = deepest->Position;
    // Together with the next check this pins the top of the box above the deepest point to within
    // 0.1 of the water level.
    EXPECT_TRUE(inside({p.x, -0.1f, p.z}));
    EXPECT_FALSE(inside({p.x, 0.1f, p.z}));  // above the surface
}

TEST_F(LocationTemplate, AGateOpenedTwicePlaysItsOpeningOnce) {
    GameObject& copy = engine.Scenes().Instantiate(*made);
    auto* gated = copy.Find("LocalPaths/s1-j/Tube01")->GetComponent<TubeWithGateView>();
    GameObject& gate = *copy.Find("LocalPaths/s1-j/Tube01/Gate");
    // Taken before the opening, since the rise is measured from wherever the template puts the
    // closed door.
    const float closed = gate.Transform().LocalPosition().y;
    EXPECT_FALSE(gated->IsOpen());
    gated->OpenGate();
    // The gate counts as open from the call itself, before a single frame of the animation has
    // run.
    EXPECT_TRUE(gated->IsOpen());
    // Sixty frames outlast the opening clip, so the door is at rest, 16 above its closed height,
    // when it is measured.
    engine.RunFrames(60);
    EXPECT_FALSE(gated->Animation->IsPlaying());
    EXPECT_NEAR(gate.Transform().LocalPosition().y, closed + 16.0f, 1e-3f);
    gated->OpenGate();
    // No frame runs after the second call, so a restarted clip would still be playing here.
    EXPECT_FALSE(gated->Animation->IsPlaying());  // played once
}

namespace {

// The RotationZ of every way point of one track between two branches, as its markers give it.
std::vector<float> TiltsAlong(engine::Vector3 from, engine::Vector3 via, engine::Vector3 to) {
    const auto text = [](engine::Vector3 p) {
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
    };
    const std::string json = R"({"Step": 10, "GateLead": 30, "Locations": [{"Id": "a", "Stations": [],
        "Branches": [{"Key": "f", "At": )" + text(from) + R"(}, {"Key": "t", "At": )" + text(to) + R"(}],
        "Borders": [], "Tracks": [{"From": "f", "To": "t", "Via": [)" + text(via) + R"(]}]}], "Links": []})";
    std::string error;
    const auto world = WorldDescription::Parse(*engine::ParseJson(json), "tilt", &error);
    // Throws because the fatal gtest assertions return without a value and so cannot be used in a
    // function that returns one.
    if (!world) throw std::runtime_error(error);
    const auto made = LocationTemplates::Build(world->Locations[0], world->Step, world->GateLead);
    std::vector<float> tilts;
    // The tilts are copied out as plain numbers, since the made location is destroyed on return.
    for (TubeView* tube : made->GetComponent<LocationView>()->LocalPathViews()[0]->TubeViews())
        for (const WayPointPtr& point : tube->GetWayPoints()) tilts.push_back(point->RotationZ);
    return tilts;
}

}  // namespace

TEST(WayPointTilt, IsTheBankOfTheTurnWhicheverWayTheTrackRunsAndNoneOnAStraightSlope) {
    // A right-hand bend run northwards, and the same bend turned round to run southwards.
    const std::vector<float> north = TiltsAlong({0, 0, 0}, {20, 0, 100}, {110, 0, 150});
    // Negating x and z is a half turn about the vertical axis, so the bend stays right-handed and
    // the tilts must agree point by point. A tilt taken from world axes would differ between the
    // two.
    const std::vector<float> south = TiltsAlong({0, 0, 0}, {-20, 0, -100}, {-110, 0, -150});
    ASSERT_EQ(north.size(), south.size());
    // The values are quaternion z components, not degrees: for a pure roll, -0.02 is a lean of
    // about 2.3 degrees. The minimum is taken because the lean need not be the same along the
    // whole bend.
    EXPECT_LT(*std::min_element(north.begin(), north.end()), -0.02f);  // it leans into the bend
    for (std::size_t k = 0; k < north.size(); ++k) EXPECT_NEAR(south[k], north[k], 1e-4f) << k;
    // Straight up a slope, whichever way: no tilt.
    const engine::Vector3 slopes[] = {{0, 30, 200}, {0, 30, -200}, {200, -30, 0}};
    for (const engine::Vector3 to : slopes) {
        // A Via point at half of the end point lies on the straight line, for example (0, 15, 100)
        // for (0, 30, 200), so the track climbs without turning.
        for (const float tilt : TiltsAlong({0, 0, 0}, to * 0.5f, to)) EXPECT_NEAR(tilt, 0.0f, 1e-6f) << to.x << " " << to.z;
    }
}

TEST(WayPointView, ReadsItsTiltFromItsOwnRotationAndItsPositionFromTheWorld) {
    GameObject station("station");
    station.Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    station.Transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& end = station.CreateChild("end");
    end.Transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    auto& marker = end.AddComponent<WayPointView>();
    EXPECT_EQ(marker.WayPoint()->RotationZ, 0.0f);  // the station's heading is not the marker's
    // Heading 90 turns the child's local z offset of 5 into world x, giving 10 + 5 = 15.
    EXPECT_NEAR(marker.WayPoint()->Position.x, 15.0f, 1e-4f);
    end.Transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    // The tilt is the raw z component of the local rotation: a roll of 10 degrees reads as
    // sin(5°), about 0.087.
    EXPECT_EQ(marker.WayPoint()->RotationZ, end.Transform().LocalRotation().z);
    // These are pointers, so callers must not compare two reads by identity or expect a change to
    // one to show in the other.
    EXPECT_NE(marker.WayPoint(), marker.WayPoint());  // a new one on every read
}

TEST(ShippedLocations, EveryGateOpensBeforeTheFastestTrainAndEveryWaterSectionDives) {
    std::string error;
    const auto world = WorldDescription::Load(WorldDescription::DefaultPath(), &error);
    ASSERT_TRUE(world) << error;
    const auto trains = LoadConfig<TrainsConfig>(TUBELINE_CONTENT_DIR "/config/TrainsConfig.json");
    const auto settings = LoadConfig<GeneralSettingsConfig>(TUBELINE_CONTENT_DIR "/config/GeneralSettingsConfig.json");
    // Both configs are dereferenced below, so the test stops here if either failed to load.
    ASSERT_TRUE(trains && settings);
    // Flat out with a tube's boost, in units a second (v / 2.5).
    const float fastest = (trains->EngineSpeedMax + settings->AccelerationByTubeAddMaxSpeed) / 2.5f;
    int gates = 0, water = 0;
    for (const LocationDescription& location : world->Locations) {
        const auto made = LocationTemplates::Build(location, world->Step, world->GateLead);
        for (const TubeWithGatePointView* point : made->GetComponentsInChildren<TubeWithGatePointView>(true)) {
            const TubeWithGateView& tube = *point->CurrentTubeWithGateView;
            // Half way through the opening the door has risen clear of the tube.
            const float needed = fastest * tube.Animation->GetClip(TubeWithGateView::OpenClip)->Length() / 2.0f;
            // Measured in a straight line from the volume to the object that carries the
            // animation, which is the door itself.
            const float lead = engine::Vector3::Distance(point->Transform().Position(), tube.Animation->Transform().Position());
            EXPECT_GE(lead, needed) << ValidateHelper::GetObjectFullName(point->GameObject());
            // Counts gate volumes rather than gates, so a gate with a volume on each side adds
            // two.
            ++gates;
        }
        const auto paths = made->GetComponent<LocationView>()->LocalPathViews();
        // Pairs stretches with tracks by index, which relies on Build keeping the order of the
        // description; the section numbers then index the tubes in the same way.
        for (std::size_t i = 0; i < location.Tracks.size(); ++i) {
            const auto tubes = paths[i]->TubeViews();
            for (const int section : location.Tracks[i].Water) {
                const auto points = tubes[static_cast<std::size_t>(section)]->GetWayPoints();
                // One point below this location's own water level is enough, since a section also
                // holds the slopes down and up.
                EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const WayPointPtr& p) { return p->Position.y < location.WaterLevel; }))
                    << ValidateHelper::GetObjectFullName(tubes[static_cast<std::size_t>(section)]->GameObject());
                ++water;
            }
        }
    }
    // Both loops would pass with nothing to look at, so the shipped world must contain at least
    // one gate volume and one water section.
    EXPECT_GT(gates, 0);
    EXPECT_GT(water, 0);
}

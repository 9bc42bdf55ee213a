// Dressing a location: the look is added beside the template's network and changes none of it, every kind
// of surface is there, gates carry their doors, and the rails lean as the carriages do.
#include "World/Look/LocationLook.h"

#include <cmath>
#include <set>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "App/GameContent.h"
#include "World/LocalPathView.h"
#include "World/LocationView.h"
#include "World/LocationTemplates.h"
#include "World/Look/LocationAtmosphere.h"
#include "World/Look/TrackMeshes.h"
#include "World/TubeWithGateView.h"
#include "engine/AnimationPlayer.h"
#include "engine/Engine.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Loads the shipped content and builds its first location, plain or dressed. The order of the
// members matters: Load writes into error while content is being initialised, and first refers to
// a location inside content.
struct DressedLocation : ::testing::Test {
    std::string error;
    const std::optional<GameContent> content = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
    const LocationDescription& first = content->World.Locations[0];
    std::unique_ptr<GameObject> Undressed() const { return LocationTemplates::Build(first, content->World.Step, content->World.GateLead); }
    // Starts from the same build as Undressed and dresses it in place, so any difference between
    // the two comes from Dress alone.
    std::unique_ptr<GameObject> Dressed() const {
        std::unique_ptr<GameObject> made = Undressed();
        LocationLook::Dress(*made, content->World, content->LocationLooks);
        return made;
    }
};

// Every object's path with its components' types, leaving out what the look adds.
std::multiset<std::string> Network(const GameObject& root) {
    // A multiset, because siblings of the same name with the same component give equal strings,
    // and losing or doubling one of them must still show.
    std::multiset<std::string> found;
    // A lambda has no name to call itself by, so it is handed to itself as self.
    const auto walk = [&](const auto& self, const GameObject& object) -> void {
        // Returning here leaves out the whole subtree. The match is by name only, so a component
        // that Dress put on an existing marker is still listed and fails the comparison.
        if (object.Name() == LocationLook::ObjectName || object.Name() == "Door") return;
        // typeid is applied to the object and not to the pointer, which gives the component's
        // actual class. The spelling of the name depends on the compiler, but both sides come from
        // the same build.
        for (const engine::Component* component : object.GetComponents<engine::Component>())
            found.insert(object.HierarchyPath() + ":" + typeid(*component).name());
        for (int i = 0; i < object.Transform().ChildCount(); ++i) self(self, object.Transform().GetChild(i).GameObject());
    };
    walk(walk, root);
    return found;
}

TEST_F(DressedLocation, LeavesEveryMarkerAndItsNetworkAsTheTemplateHadThem) {
    ASSERT_TRUE(content) << error;
    const std::unique_ptr<GameObject> plain = Undressed();
    const std::unique_ptr<GameObject> dressed = Dressed();
    EXPECT_EQ(Network(*plain), Network(*dressed));
    // Network compares only objects and component types. A marker that was moved or turned would
    // pass it, so the paths made from the markers are compared point by point too.
    const auto plainPaths = plain->GetComponent<LocationView>()->LocalPathViews();
    const auto dressedPaths = dressed->GetComponent<LocationView>()->LocalPathViews();
    // Asserted and not merely expected, here and in the loops, because the same index is then used
    // on both sides.
    ASSERT_EQ(plainPaths.size(), dressedPaths.size());
    for (std::size_t i = 0; i < plainPaths.size(); ++i) {
        const LocalPath a = plainPaths[i]->LocalPath();
        const LocalPath b = dressedPaths[i]->LocalPath();
        ASSERT_EQ(a.Tubes.size(), b.Tubes.size());
        for (std::size_t t = 0; t < a.Tubes.size(); ++t) {
            ASSERT_EQ(a.Tubes[t].WayPoints.size(), b.Tubes[t].WayPoints.size());
            for (std::size_t k = 0; k < a.Tubes[t].WayPoints.size(); ++k) {
                const WayPoint& p = *a.Tubes[t].WayPoints[k];
                const WayPoint& q = *b.Tubes[t].WayPoints[k];
                // Exact, without a tolerance: both were built from the same description, so even a
                // rounding difference means that dressing touched a marker.
                EXPECT_TRUE(p.Position.ExactlyEquals(q.Position));
                EXPECT_EQ(p.RotationZ, q.RotationZ);
                EXPECT_EQ(p.IsInTubeAccelerator, q.IsInTubeAccelerator);
            }
        }
    }
}

TEST_F(DressedLocation, DrawsEverySurfaceAndHangsADoorOnEveryGate) {
    ASSERT_TRUE(content) << error;
    const std::unique_ptr<GameObject> dressed = Dressed();
    const GameObject* look = dressed->Find(LocationLook::ObjectName);
    ASSERT_NE(look, nullptr);
    std::set<std::string> surfaces;
    for (const engine::MeshRenderer* renderer : look->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Each renderer must have something to draw. The assertion also guards the use of its
        // material on the next line only as far as the mesh goes.
        ASSERT_TRUE(renderer->SharedMesh && !renderer->SharedMesh->Empty());
        surfaces.insert(renderer->SharedMaterial->Name);
    }
    // The first location has a lake, an accelerating tube and stations with names.
    for (const char* surface : {"Ground", "Painted", "TrackBed", "Glass", "AcceleratorGlass", "Glow", "Water", "Lettering"})
        EXPECT_TRUE(surfaces.count(surface)) << surface;

    const auto* atmosphere = look->GetComponent<LocationAtmosphere>();
    ASSERT_NE(atmosphere, nullptr);
    ASSERT_NE(atmosphere->Area, nullptr);
    // The location's look is given when the camera is over this area, so it has to take in the
    // stations.
    for (const StationDescription& station : first.Stations)
        EXPECT_TRUE(atmosphere->Area->Contains(station.At.x, station.At.z)) << station.Id;
    EXPECT_TRUE(atmosphere->Look.Fog);
    EXPECT_NE(atmosphere->Look.Skybox, nullptr);

    // A door rides on each gate, so the gate's opening slides it out of the tube.
    const auto gates = dressed->GetComponentsInChildren<TubeWithGateView>(true);
    // Without this the loop below would pass by finding no gate to check.
    ASSERT_FALSE(gates.empty());
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, engine::EngineSettings{0.02, 0.02f});
    // Opening a gate takes frames of a running engine, so a copy is placed in a scene. The gates
    // to open are the copy's own, not those found in dressed above.
    GameObject& copy = engine.Scenes().Instantiate(*dressed);
    for (TubeWithGateView* gate : copy.GetComponentsInChildren<TubeWithGateView>(true)) {
        GameObject* door = gate->GameObject().Find("Gate/Door");
        ASSERT_NE(door, nullptr) << gate->GameObject().HierarchyPath();
        ASSERT_NE(door->GetComponent<engine::MeshRenderer>(), nullptr);
        // Read before the gate opens. Each door is measured against its own closed height, so
        // gates opened earlier in the loop don't matter.
        const Vector3 closed = door->Transform().Position();
        gate->OpenGate();
        engine.RunFrames(100);
        EXPECT_GT(door->Transform().Position().y, closed.y + 5.0f) << gate->GameObject().HierarchyPath();
    }
}

TEST(TrackMeshes, RailsLeanAsTheCarriagesOnThemDo) {
    // A curve banked one way then the other, as the markers' rotations give it.
    std::vector<WayPointPtr> points;
    for (int i = 0; i < 8; ++i) {
        // Steps of 0.25 radians on a radius of 40 put the points about 10 units apart. The eight
        // points make a path of some 70 units, so the distances tried below, 3 to 59, stay inside
        // it.
        const float angle = static_cast<float>(i) * 0.25f;
        points.push_back(std::make_shared<const WayPoint>(Vector3{std::sin(angle) * 40.0f, static_cast<float>(i), std::cos(angle) * 40.0f},
                                                          0.1f * std::sin(static_cast<float>(i)), false, false));
    }
    const BezierPath path(points);
    for (float d = 3.0f; d < 60.0f; d += 7.0f) {
        SCOPED_TRACE(d);
        // Where the train puts a carriage there (rear point d, front point d + 1), facing along its length.
        Vector3 r0, r1;
        bool airspace = false, accelerator = false;
        // Half a unit either side of d, so that the middle of the carriage is where the frame is
        // taken.
        const Vector3 p0 = path.GetPositionByDistance(d - 0.5f, r0, airspace, accelerator);
        const Vector3 p1 = path.GetPositionByDistance(d + 0.5f, r1, airspace, accelerator);
        // The turn about y that points local x along the path, in degrees. z is negated because a
        // positive turn swings x towards -z: travel along +x gives 0, travel along -z gives 90.
        const float heading = std::atan2(-(p1.z - p0.z), p1.x - p0.x) * 57.2958f;
        // The bank goes in as the angle about x, the carriage's length, averaged over both points
        // and turned from radians to degrees. The climb is left out.
        const engine::Quaternion carriage = engine::Quaternion::Euler((r0.z + r1.z) / 2.0f * 57.2958f, heading, 0.0f);
        const engine::SweepFrame frame = TrackMeshes::FrameAt(path, d);
        Vector3 rotation;
        EXPECT_TRUE(frame.Position.ExactlyEquals(path.GetPositionByDistance(d, rotation, airspace, accelerator)));
        // The carriage's side (its local -z is its right) is the rails' across, up to the slope.
        EXPECT_GT(Vector3::Dot(frame.Right, carriage * Vector3::Back()), 0.999f);
        // The path climbs about 1 in 10, which the carriage here ignores. That alone brings the
        // product down to about 0.995, hence the looser bound than for the side.
        EXPECT_GT(Vector3::Dot(frame.Up, carriage * Vector3::Up()), 0.99f);
    }
}

}  // namespace

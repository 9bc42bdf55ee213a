// Scenery stands clear of the track and out of the water, and the same seed plants the same scenery.
#include "World/Look/Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// A straight track along x with a lake beside it (the ground there falls below the water's level).
struct Field {
    std::vector<GroundSegment> track = {{{0, 10, 0}, {600, 10, 0}, GroundKind::Track, 0}};
    std::vector<GroundLocation> locations = {{30.0f, 4.0f}};
    Ground ground{track, locations, 0};
    std::vector<Vector3> points = {{0, 10, 0}, {150, 10, 0}, {300, 10, 0}, {450, 10, 0}, {600, 10, 0}};
    std::vector<Vector3> stations = {{300, 10, 0}};

    LocationLookSettings Look(std::uint32_t seed) const {
        LocationLookSettings look;
        look.ScenerySeed = seed;
        look.Scenery = {{SceneryKind::Pine, 80}, {SceneryKind::Tree, 80}, {SceneryKind::Rock, 40}, {SceneryKind::House, 20}};
        return look;
    }
    engine::Mesh Plant(std::uint32_t seed) const {
        engine::Mesh planted;
        Scenery::Plant(Look(seed), ground, points, stations, 4.0f, [&planted](Vector3) -> engine::Mesh& { return planted; });
        return planted;
    }
};

TEST(Scenery, StandsClearOfTheTrackAndItsTubeAndAboveTheWater) {
    const Field field;
    const engine::Mesh planted = field.Plant(7);
    ASSERT_GT(planted.TriangleCount(), 2000u);
    float nearest = 1e9f;
    for (const Vector3& p : planted.Vertices) {
        const float along = std::clamp(p.x, 0.0f, 600.0f);
        nearest = std::min(nearest, std::hypot(p.x - along, p.z));
    }
    // Beyond the tube's rings (radius under 4) with room to spare.
    EXPECT_GT(nearest, 6.0f);
    // Every piece stands on dry ground: each mesh's lowest points are above the water, save a house's
    // walls, which go down into the ground.
    for (std::size_t v = 0; v < planted.Vertices.size(); ++v) {
        const Vector3 p = planted.Vertices[v];
        if (field.ground.HeightAt(p.x, p.z) < 4.5f && std::fabs(p.z) < Ground::NearReach) {
            EXPECT_GT(p.y, 4.0f) << "something stands in the water at " << p.x << ", " << p.z;
        }
    }
}

TEST(Scenery, TheSameSeedPlantsTheSameScenery) {
    const Field field;
    const engine::Mesh a = field.Plant(7);
    const engine::Mesh b = field.Plant(7);
    const engine::Mesh c = field.Plant(8);
    ASSERT_EQ(a.Vertices.size(), b.Vertices.size());
    for (std::size_t v = 0; v < a.Vertices.size(); ++v) ASSERT_TRUE(a.Vertices[v].ExactlyEquals(b.Vertices[v]));
    EXPECT_FALSE(a.Vertices.size() == c.Vertices.size() && a.Vertices[0].ExactlyEquals(c.Vertices[0]));
}

}  // namespace

// The ground makes room for the track, a valley under airspace, a lake over water, and meets the ground of
// the next location without a gap or an overlap.
#include "World/Look/Ground.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

const std::vector<GroundLocation> Hilly = {{30.0f, 0.0f}, {10.0f, 0.0f}};
// From black at the lowest ground to white at the highest, so a colour reads back as its place between them.
const std::vector<engine::Color> BlackToWhite = {engine::Color::Black(), engine::Color::White()};

std::vector<engine::Vector3> TileVertices(const Ground& ground) {
    std::vector<Vector3> all;
    for (const Ground::Tile& tile : ground.Tiles(256.0f, BlackToWhite))
        all.insert(all.end(), tile.Mesh.Vertices.begin(), tile.Mesh.Vertices.end());
    return all;
}

TEST(Ground, LiesJustUnderTheTrackAndMatchesItsMeshEverywhere) {
    const std::vector<GroundSegment> track = {{{0, 10, 0}, {300, 10, 0}, GroundKind::Track, 0},
                                              {{300, 10, 0}, {500, 30, 200}, GroundKind::Track, 0}};
    const Ground ground(track, Hilly, 0);
    for (float x = 0; x <= 270; x += 7.5f) {
        EXPECT_NEAR(ground.HeightAt(x, 0.0f), 9.0f, 1e-3f) << x;
        EXPECT_NEAR(ground.HeightAt(x, 5.0f), 9.0f, 1e-3f) << x;  // the bed is wider than the track
        EXPECT_TRUE(ground.Owns(x, 3.0f));
    }
    // Halfway up the slope, one unit under the track.
    EXPECT_NEAR(ground.HeightAt(400.0f, 100.0f), 19.0f, 0.5f);
    // Hills away from the track, and no ground beyond its reach.
    float lowest = 1e9f, highest = -1e9f;
    for (float z = 200; z <= 400; z += 16) {
        lowest = std::min(lowest, ground.HeightAt(100.0f, z));
        highest = std::max(highest, ground.HeightAt(100.0f, z));
    }
    EXPECT_GT(highest - lowest, 5.0f);
    EXPECT_FALSE(ground.Owns(100.0f, -Ground::Reach - 40.0f));

    // What HeightAt says is what the mesh shows, inside every triangle.
    std::size_t triangles = 0;
    for (const Ground::Tile& tile : ground.Tiles(256.0f, BlackToWhite)) {
        const engine::Mesh& m = tile.Mesh;
        for (std::size_t t = 0; t < m.TriangleCount(); t += 17, ++triangles) {
            const Vector3 a = m.Vertices[m.Indices[3 * t]], b = m.Vertices[m.Indices[3 * t + 1]], c = m.Vertices[m.Indices[3 * t + 2]];
            const Vector3 centre = (a + b + c) / 3.0f;
            ASSERT_NEAR(ground.HeightAt(centre.x, centre.z), centre.y, 1e-3f) << "triangle " << t;
            // One grey of the gradient for the whole triangle, so its facet shows.
            const engine::Color colour = m.Colors[m.Indices[3 * t]];
            ASSERT_GT(colour.r, 0.0f);
            ASSERT_LT(colour.r, 1.0f);
            ASSERT_EQ(colour.g, colour.r);
            for (int k = 1; k < 3; ++k) ASSERT_EQ(m.Colors[m.Indices[3 * t + k]].r, colour.r) << "triangle " << t;
        }
    }
    EXPECT_GT(triangles, 100u);
}

TEST(Ground, NeighbouringLocationsShareTheirEdgeWithoutGapOrOverlap) {
    // Two locations meeting at x = 400, where a border joins their tracks.
    const std::vector<GroundSegment> track = {{{0, 0, 0}, {400, 20, 0}, GroundKind::Track, 0},
                                              {{400, 20, 0}, {800, 40, 100}, GroundKind::Track, 1}};
    const Ground first(track, Hilly, 0);
    const Ground second(track, Hilly, 1);
    std::map<std::pair<float, float>, float> heights;
    for (const Vector3& p : TileVertices(first)) heights[{p.x, p.z}] = p.y;
    std::size_t shared = 0;
    for (const Vector3& p : TileVertices(second)) {
        const auto it = heights.find({p.x, p.z});
        if (it == heights.end()) continue;
        ++shared;
        ASSERT_EQ(it->second, p.y) << "a step between the two grounds at " << p.x << ", " << p.z;
    }
    EXPECT_GT(shared, 20u);
    // Every cell near the edge belongs to exactly one of them.
    for (float z = -300; z <= 300; z += 16) {
        for (float x = 200; x <= 600; x += 16) {
            const float cx = x + 8.0f, cz = z + 8.0f;
            EXPECT_NE(first.Owns(cx, cz), second.Owns(cx, cz)) << cx << ", " << cz;
        }
    }
}

TEST(Ground, FallsIntoAValleyUnderAirspaceAndALakeUnderWater) {
    const std::vector<GroundLocation> wet = {{20.0f, 5.0f}};
    const std::vector<GroundSegment> track = {{{0, 30, 0}, {300, 30, 0}, GroundKind::Airspace, 0},
                                              {{300, 30, 0}, {400, 5, 0}, GroundKind::Track, 0},
                                              {{400, -10, 0}, {700, -10, 0}, GroundKind::Water, 0}};
    const Ground ground(track, wet, 0);
    EXPECT_LT(ground.HeightAt(150.0f, 0.0f), 30.0f - 15.0f);
    EXPECT_LT(ground.HeightAt(550.0f, 0.0f), -1.0f - 4.0f);  // under the tube, under the water
    EXPECT_LT(ground.HeightAt(550.0f, 40.0f), 5.0f);          // still lake
    EXPECT_GT(ground.HeightAt(550.0f, 108.0f), 5.0f);         // the shore
}

}  // namespace

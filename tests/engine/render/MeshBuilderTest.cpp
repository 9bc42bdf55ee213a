// Built meshes are well formed: consistent arrays, unit normals that face out, rings on the curve.
#include "engine/MeshBuilder.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;

// Where "outward" points for a vertex of each shape.
using OutwardAt = std::function<Vector3(Vector3 position, Vector3 normal)>;

struct ShapeCase {
    std::string Name;
    Mesh Built;
    std::size_t Vertices;
    std::size_t Triangles;
    OutwardAt Outward;
};

const std::vector<Vector3> Arc = {{0, 0, 0}, {0, 0.5f, 4}, {2, 1, 7}, {5, 1.5f, 9}, {9, 1.5f, 10}};

std::vector<ShapeCase> Shapes() {
    return {
        {"box", MeshBuilder::Box({2, 4, 6}), 24, 12, [](Vector3 p, Vector3) { return p; }},
        {"cylinder", MeshBuilder::Cylinder(1.5f, 3, 16), 34 + 2 * 17, 32 + 32,
         [](Vector3 p, Vector3 n) { return std::fabs(n.y) > 0.5f ? Vector3{0, p.y, 0} : Vector3{p.x, 0, p.z}; }},
        {"plane", MeshBuilder::Plane(10, 4), 4, 2, [](Vector3, Vector3) { return Vector3::Up(); }},
        // Each tube vertex faces away from its ring's centre on the curve.
        {"tube", MeshBuilder::Tube(Arc, 0.75f, 12), 5 * 13, 4 * 12 * 2, nullptr},
        {"ribbon", MeshBuilder::Ribbon(Arc, 2), 10, 8, [](Vector3, Vector3) { return Vector3::Up(); }},
    };
}

TEST(MeshBuilder, ShapesHaveConsistentCountsUnitNormalsAndOutwardFaces) {
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.Name);
        const Mesh& m = shape.Built;
        ASSERT_EQ(m.Vertices.size(), shape.Vertices);
        ASSERT_EQ(m.Normals.size(), m.Vertices.size());
        ASSERT_EQ(m.Uvs.size(), m.Vertices.size());
        ASSERT_EQ(m.TriangleCount(), shape.Triangles);
        ASSERT_EQ(m.Indices.size() % 3, 0u);
        for (const std::uint32_t index : m.Indices) ASSERT_LT(index, m.Vertices.size());

        for (std::size_t v = 0; v < m.Vertices.size(); ++v) {
            EXPECT_NEAR(m.Normals[v].Magnitude(), 1.0f, 1e-5f) << "vertex " << v;
            if (shape.Outward) {
                EXPECT_GT(Vector3::Dot(m.Normals[v], shape.Outward(m.Vertices[v], m.Normals[v])), 0.0f) << "vertex " << v;
            }
        }
        // Winding agrees with the normals, so the renderer's face culling keeps the outside.
        for (std::size_t t = 0; t < m.TriangleCount(); ++t) {
            const Vector3 a = m.Vertices[m.Indices[3 * t]];
            const Vector3 b = m.Vertices[m.Indices[3 * t + 1]];
            const Vector3 c = m.Vertices[m.Indices[3 * t + 2]];
            const Vector3 face = Vector3::Cross(b - a, c - a);
            const Vector3 n = m.Normals[m.Indices[3 * t]] + m.Normals[m.Indices[3 * t + 1]] + m.Normals[m.Indices[3 * t + 2]];
            EXPECT_GT(face.Magnitude(), 0.0f) << "degenerate triangle " << t;
            EXPECT_GT(Vector3::Dot(face, n), 0.0f) << "triangle " << t << " faces inward";
        }
    }
}

TEST(MeshBuilder, BoxAndCylinderSpanTheirSize) {
    const Mesh box = MeshBuilder::Box({2, 4, 6});
    EXPECT_TRUE(box.BoundsMin().ExactlyEquals({-1, -2, -3}));
    EXPECT_TRUE(box.BoundsMax().ExactlyEquals({1, 2, 3}));
    const Mesh cylinder = MeshBuilder::Cylinder(1.5f, 3, 16);
    EXPECT_NEAR(cylinder.BoundsMax().x, 1.5f, 1e-6f);
    EXPECT_EQ(cylinder.BoundsMax().y, 1.5f);
    EXPECT_EQ(cylinder.BoundsMin().y, -1.5f);
}

TEST(MeshBuilder, TubeRingsAreCentredOnTheCurveAndStandAcrossIt) {
    const float radius = 0.75f;
    const int segments = 12;
    const Mesh tube = MeshBuilder::Tube(Arc, radius, segments);
    ASSERT_EQ(tube.Vertices.size(), Arc.size() * (segments + 1));
    float along = 0.0f;
    for (std::size_t j = 0; j < Arc.size(); ++j) {
        SCOPED_TRACE("ring " + std::to_string(j));
        const Vector3 ahead = Arc[std::min(j + 1, Arc.size() - 1)];
        const Vector3 behind = Arc[j == 0 ? 0 : j - 1];
        const Vector3 tangent = (ahead - behind).Normalized();
        if (j > 0) along += Vector3::Distance(Arc[j], Arc[j - 1]);
        Vector3 sum;
        for (int i = 0; i < segments; ++i) {
            const std::size_t v = j * (segments + 1) + i;
            const Vector3 offset = tube.Vertices[v] - Arc[j];
            sum += tube.Vertices[v];
            EXPECT_NEAR(offset.Magnitude(), radius, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(offset.Normalized(), tangent), 0.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(tube.Normals[v], offset.Normalized()), 1.0f, 1e-4f);
            EXPECT_NEAR(tube.Uvs[v].y, along, 1e-4f);
        }
        const Vector3 centre = sum / static_cast<float>(segments);
        EXPECT_NEAR(Vector3::Distance(centre, Arc[j]), 0.0f, 1e-4f);
    }
}

TEST(MeshBuilder, CurvesWithTooFewDistinctPointsGiveEmptyMeshes) {
    const std::vector<Vector3> repeated = {{1, 2, 3}, {1, 2, 3.00001f}, {1, 2, 3}};
    const std::vector<Vector3> none;
    EXPECT_TRUE(MeshBuilder::Tube(repeated, 1, 8).Empty());
    EXPECT_TRUE(MeshBuilder::Ribbon(repeated, 1).Empty());
    EXPECT_TRUE(MeshBuilder::Tube(none, 1, 8).Empty());
    // A repeated point inside a curve is skipped rather than making a ring with no direction.
    const std::vector<Vector3> stutter = {{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}};
    EXPECT_EQ(MeshBuilder::Tube(stutter, 1, 8).Vertices.size(), 3u * 9u);
}

TEST(MeshBuilder, RibbonLiesLevelAcrossAClimbingCurve) {
    const std::vector<Vector3> ramp = {{0, 0, 0}, {0, 3, 4}, {0, 6, 8}};
    const Mesh ribbon = MeshBuilder::Ribbon(ramp, 2);
    for (std::size_t j = 0; j < ramp.size(); ++j) {
        const Vector3 left = ribbon.Vertices[2 * j];
        const Vector3 right = ribbon.Vertices[2 * j + 1];
        EXPECT_NEAR(left.y, right.y, 1e-5f);                  // level across
        EXPECT_GT(right.x, left.x);                           // right of the direction of travel
        EXPECT_NEAR(Vector3::Distance(left, right), 2.0f, 1e-5f);
        EXPECT_NEAR(ribbon.Normals[2 * j].z, -0.6f, 1e-5f);   // leans back as the ramp climbs
        EXPECT_NEAR(ribbon.Normals[2 * j].y, 0.8f, 1e-5f);
    }
}

}  // namespace

// Built meshes are well formed: consistent arrays, unit normals that face out, rings on the curve.
#include "engine/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Font.h"

namespace {

using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::SweepFrame;
using engine::Vector2;
using engine::Vector3;

// Where "outward" points for a vertex of each shape.
using OutwardAt = std::function<Vector3(Vector3 position, Vector3 normal)>;

// One row of the shape table: a finished mesh, the counts worked out by hand, and a function
// giving a rough outward direction. Only the sign of its dot product with the normal is used, so
// the direction need not have unit length. A null function skips that check; tube and sweep do so
// because their normals are tested against the path in their own tests.
struct ShapeCase {
    std::string Name;
    Mesh Built;
    std::size_t Vertices;
    std::size_t Triangles;
    OutwardAt Outward;
};

// The points are unevenly spaced and both turn and climb, so errors in direction or in the running
// length show up.
const std::vector<Vector3> Arc = {{0, 0, 0}, {0, 0.5f, 4}, {2, 1, 7}, {5, 1.5f, 9}, {9, 1.5f, 10}};

// A square profile 1 wide and 0.5 high, standing on the path, carried along a straight line up x
// that turns towards +z halfway.
const std::vector<Vector2> Block = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
// Each frame is position, right and up. Travelling along +x, right is -z; after the turn to +z it
// is +x; the middle frame takes the direction half way between.
const std::vector<SweepFrame> Bend = {
    {{0, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{4, 0, 0}, Vector3{1, 0, -1}.Normalized(), {0, 1, 0}},
    {{6, 0, 2}, {1, 0, 0}, {0, 1, 0}}};

// Heights of a 3 x 3 grid with a peak in the middle.
const std::vector<float> Peak = {0, 0, 0, 0, 2, 0, 0, 0, 0};

// Counts are written as sums to show their parts. The cylinder has 16 sides: its wall needs 2 * 17
// vertices because the seam is doubled, and each cap 16 plus a centre. Flat-shaded shapes share no
// vertices between faces, so the icosahedron has 20 * 3 = 60. The cone's outward direction is
// taken from a point just inside its base, so that base and sides both face away from it.
std::vector<ShapeCase> Shapes() {
    return {
        {"box", MeshBuilder::Box({2, 4, 6}), 24, 12, [](Vector3 p, Vector3) { return p; }},
        {"cylinder", MeshBuilder::Cylinder(1.5f, 3, 16), 34 + 2 * 17, 32 + 32,
         [](Vector3 p, Vector3 n) { return std::fabs(n.y) > 0.5f ? Vector3{0, p.y, 0} : Vector3{p.x, 0, p.z}; }},
        {"plane", MeshBuilder::Plane(10, 4), 4, 2, [](Vector3, Vector3) { return Vector3::Up(); }},
        // Each tube vertex faces away from its ring's centre on the curve.
        {"tube", MeshBuilder::Tube(Arc, 0.75f, 12), 5 * 13, 4 * 12 * 2, nullptr},
        {"ribbon", MeshBuilder::Ribbon(Arc, 2), 10, 8, [](Vector3, Vector3) { return Vector3::Up(); }},
        {"cone", MeshBuilder::Cone(1, 2, 8), 8 * 3 + 9, 8 + 8, [](Vector3 p, Vector3) { return p - Vector3{0, -0.99f, 0}; }},
        {"ring", MeshBuilder::Ring(1, 1.5f, 0.5f, 8), 4 * 18, 4 * 16,
         [](Vector3 p, Vector3 n) {
             // Vertices with a steep normal belong to the top or bottom, where outward is simply
             // up or down.
             if (std::fabs(n.y) > 0.5f) return Vector3{0, p.y, 0};
             const Vector3 radial{p.x, 0, p.z};
             // The limit 1.25 lies midway between the radii 1 and 1.5. The outer wall faces away
             // from the axis, while the inner wall faces towards it, because the hole is outside
             // the solid.
             return radial.Magnitude() > 1.25f ? radial : -radial;
         }},
        // Each side of the swept block faces away from the path's centre line at its height.
        {"sweep", MeshBuilder::Sweep(Bend, Block), 3 * 8, 2 * 4 * 2, nullptr},
        {"height field", MeshBuilder::HeightField(Peak, 3, 3, 1), 4 * 6, 8, [](Vector3, Vector3) { return Vector3::Up(); }},
        {"strip", MeshBuilder::Strip(Bend, -1, 2), 3 * 2, 2 * 2, [](Vector3, Vector3) { return Vector3::Up(); }},
        {"icosahedron", MeshBuilder::Icosahedron(2), 60, 20, [](Vector3 p, Vector3) { return p; }},
    };
}

TEST(MeshBuilder, ShapesHaveConsistentCountsUnitNormalsAndOutwardFaces) {
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.Name);
        const Mesh& m = shape.Built;
        // The counts and the index range are ASSERTs because the loops below use them to reach
        // into the arrays.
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
            // The cross product's length is twice the triangle's area, so zero means a collapsed
            // triangle, and its direction shows which way the winding faces.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The three normals are added because on curved shapes they differ from corner to
            // corner; the face has to agree with their sum.
            const Vector3 n = m.Normals[m.Indices[3 * t]] + m.Normals[m.Indices[3 * t + 1]] + m.Normals[m.Indices[3 * t + 2]];
            EXPECT_GT(face.Magnitude(), 0.0f) << "degenerate triangle " << t;
            EXPECT_GT(Vector3::Dot(face, n), 0.0f) << "triangle " << t << " faces inward";
        }
    }
}

TEST(MeshBuilder, BoxAndCylinderSpanTheirSize) {
    const Mesh box = MeshBuilder::Box({2, 4, 6});
    // Half of each size is exactly representable, so the bounds can be compared exactly. The
    // cylinder's x gets a tolerance instead, while its height of 3 must give exactly 1.5 either
    // way.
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
        // The direction at a point is taken from its neighbours on both sides, and at the ends
        // from the one neighbour there is. At ring 1 that is (2, 1, 7) - (0, 0, 0); at ring 0 it
        // is (0, 0.5, 4) - (0, 0, 0).
        const Vector3 ahead = Arc[std::min(j + 1, Arc.size() - 1)];
        const Vector3 behind = Arc[j == 0 ? 0 : j - 1];
        const Vector3 tangent = (ahead - behind).Normalized();
        // The length travelled so far is expected as the V coordinate, so a texture keeps its
        // scale however unevenly the points are spaced. Ring 1 is at about 4.03.
        if (j > 0) along += Vector3::Distance(Arc[j], Arc[j - 1]);
        Vector3 sum;
        // Each ring has 13 vertices but only 12 are visited: the last closes the seam on the
        // first, and counting that point twice would pull the mean off the centre.
        for (int i = 0; i < segments; ++i) {
            const std::size_t v = j * (segments + 1) + i;
            const Vector3 offset = tube.Vertices[v] - Arc[j];
            sum += tube.Vertices[v];
            EXPECT_NEAR(offset.Magnitude(), radius, 1e-4f);
            // A zero dot product with the direction of travel means the ring stands square across
            // the curve rather than leaning.
            EXPECT_NEAR(Vector3::Dot(offset.Normalized(), tangent), 0.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(tube.Normals[v], offset.Normalized()), 1.0f, 1e-4f);
            EXPECT_NEAR(tube.Uvs[v].y, along, 1e-4f);
        }
        const Vector3 centre = sum / static_cast<float>(segments);
        EXPECT_NEAR(Vector3::Distance(centre, Arc[j]), 0.0f, 1e-4f);
    }
}

TEST(MeshBuilder, CurvesWithTooFewDistinctPointsGiveEmptyMeshes) {
    // The points differ by a hundredth of a thousandth at most, too little to give a direction, so
    // they must count as one point.
    const std::vector<Vector3> repeated = {{1, 2, 3}, {1, 2, 3.00001f}, {1, 2, 3}};
    const std::vector<Vector3> none;
    EXPECT_TRUE(MeshBuilder::Tube(repeated, 1, 8).Empty());
    EXPECT_TRUE(MeshBuilder::Ribbon(repeated, 1).Empty());
    EXPECT_TRUE(MeshBuilder::Tube(none, 1, 8).Empty());
    // A repeated point inside a curve is skipped rather than making a ring with no direction.
    const std::vector<Vector3> stutter = {{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}};
    // Three distinct points remain, each with a ring of 8 + 1 vertices, so 27 and not 36.
    EXPECT_EQ(MeshBuilder::Tube(stutter, 1, 8).Vertices.size(), 3u * 9u);
}

TEST(MeshBuilder, RibbonLiesLevelAcrossAClimbingCurve) {
    // Each step climbs 3 while going 4 forward, a slope of length 5. The surface normal is
    // therefore (0, 4/5, -3/5), the values checked below.
    const std::vector<Vector3> ramp = {{0, 0, 0}, {0, 3, 4}, {0, 6, 8}};
    const Mesh ribbon = MeshBuilder::Ribbon(ramp, 2);
    for (std::size_t j = 0; j < ramp.size(); ++j) {
        // Vertices come in pairs for each point of the curve, left at 2 * j and right at 2 * j +
        // 1.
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

namespace {

TEST(MeshBuilder, SweepCarriesTheProfileThroughEveryFrame) {
    const Mesh swept = MeshBuilder::Sweep(Bend, Block);
    // The factor 2 is there because each side of the profile stores both its corners, so
    // neighbouring sides can keep different normals at a shared corner.
    ASSERT_EQ(swept.Vertices.size(), Bend.size() * Block.size() * 2);
    float along = 0.0f;
    for (std::size_t j = 0; j < Bend.size(); ++j) {
        SCOPED_TRACE("frame " + std::to_string(j));
        const SweepFrame& f = Bend[j];
        if (j > 0) along += Vector3::Distance(f.Position, Bend[j - 1].Position);
        for (std::size_t e = 0; e < Block.size(); ++e) {
            // Finds the first corner of side e in frame j; v + 1 is the other. With four sides,
            // frame 1 and side 2 give (4 + 2) * 2 = 12.
            const std::size_t v = (j * Block.size() + e) * 2;
            // The profile's x runs along the frame's right and its y along the frame's up, so the
            // frame alone decides how the block is turned.
            const Vector3 expected = f.Position + f.Right * Block[e].x + f.Up * Block[e].y;
            EXPECT_NEAR(Vector3::Distance(swept.Vertices[v], expected), 0.0f, 1e-5f);
            EXPECT_NEAR(swept.Uvs[v].y, along, 1e-5f);
            // Each side's normal points from the block's middle through that side.
            const Vector3 middle = f.Position + f.Up * 0.25f;
            // The point midway between a side's two corners gives the direction to expect, since
            // the block is a rectangle and its middle lies straight behind each side.
            const Vector3 sideMiddle = (swept.Vertices[v] + swept.Vertices[v + 1]) * 0.5f;
            EXPECT_NEAR(Vector3::Dot(swept.Normals[v], (sideMiddle - middle).Normalized()), 1.0f, 1e-5f);
        }
    }
    // A single frame has no length to sweep along, and a profile of two points encloses no area.
    // Both give an empty mesh instead of a broken one.
    EXPECT_TRUE(MeshBuilder::Sweep(std::span(Bend).first(1), Block).Empty());
    EXPECT_TRUE(MeshBuilder::Sweep(Bend, std::span(Block).first(2)).Empty());
}

TEST(MeshBuilder, StripLiesAcrossEachFrameFromLeftToRight) {
    const Mesh strip = MeshBuilder::Strip(Bend, -1, 2);
    float along = 0.0f;
    for (std::size_t j = 0; j < Bend.size(); ++j) {
        const SweepFrame& f = Bend[j];
        if (j > 0) along += Vector3::Distance(f.Position, Bend[j - 1].Position);
        // The two offsets are signed distances along the frame's right. For the first frame, whose
        // right is -z, -1 gives (0, 0, 1) and 2 gives (0, 0, -2).
        EXPECT_NEAR(Vector3::Distance(strip.Vertices[2 * j], f.Position - f.Right), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(strip.Vertices[2 * j + 1], f.Position + f.Right * 2.0f), 0.0f, 1e-5f);
        // U runs from 0 to 1 across the strip whatever its width, while V is the distance
        // travelled: 0, 4 and then about 6.83.
        EXPECT_EQ(strip.Uvs[2 * j].x, 0.0f);
        EXPECT_EQ(strip.Uvs[2 * j + 1].x, 1.0f);
        EXPECT_NEAR(strip.Uvs[2 * j].y, along, 1e-5f);
    }
    EXPECT_TRUE(MeshBuilder::Strip(std::span(Bend).first(1), -1, 1).Empty());
}

TEST(MeshBuilder, HeightFieldStandsOnItsHeightsAndRefusesAWrongGrid) {
    // Three samples a side make two cells, so a spacing of 5 gives a field 10 wide that starts at
    // the origin and is not centred on it.
    const Mesh ground = MeshBuilder::HeightField(Peak, 3, 3, 5);
    EXPECT_TRUE(ground.BoundsMin().ExactlyEquals({0, 0, 0}));
    EXPECT_TRUE(ground.BoundsMax().ExactlyEquals({10, 2, 10}));
    for (std::size_t v = 0; v < ground.Vertices.size(); ++v) {
        const Vector3 p = ground.Vertices[v];
        // Several vertices sit at the middle because cells do not share them, and each of them
        // must have the peak's height.
        EXPECT_EQ(p.y, p.x == 5 && p.z == 5 ? 2.0f : 0.0f);
        EXPECT_EQ(ground.Uvs[v].x, p.x);
        EXPECT_EQ(ground.Uvs[v].y, p.z);
    }
    // Cells kept by the mask: the two on the diagonal.
    const std::vector<std::uint8_t> keep = {1, 0, 0, 1};
    // The mask has one entry per cell, not per height. Its first and last entries keep the low-x
    // low-z cell and the high-x high-z cell, two triangles each.
    const Mesh holed = MeshBuilder::HeightField(Peak, 3, 3, 5, keep);
    EXPECT_EQ(holed.TriangleCount(), 4u);
    for (const Vector3& p : holed.Vertices) EXPECT_TRUE((p.x <= 5 && p.z <= 5) || (p.x >= 5 && p.z >= 5));
    // Refused inputs give an empty mesh: a mask of three for four cells, nine heights for a 3 x 2
    // grid, and a 3 x 1 grid whose count is right but which has no cell.
    EXPECT_TRUE(MeshBuilder::HeightField(Peak, 3, 3, 5, std::span(keep).first(3)).Empty());
    EXPECT_TRUE(MeshBuilder::HeightField(Peak, 3, 2, 1).Empty());
    EXPECT_TRUE(MeshBuilder::HeightField(std::span(Peak).first(3), 3, 1, 1).Empty());
}

TEST(MeshBuilder, TextIsOneQuadPerGlyphCentredAndFacingBack) {
    // The layout is filled in by hand, so the expected corners are exact and no font file is
    // needed.
    engine::TextLayout layout;
    layout.Size = {40, 20};
    layout.Glyphs = {{{0, 0}, {20, 20}, {0.0f, 0.0f}, {0.5f, 0.25f}}, {{20, 5}, {40, 20}, {0.5f, 0.0f}, {1.0f, 0.25f}}};
    // At a scale of 0.1 the 40 x 20 layout becomes 4 x 2 around the origin. Layout y grows
    // downwards and mesh y upwards, so the corner (0, 0) lands at (-2, 1).
    const Mesh text = MeshBuilder::Text(layout, 0.1f);
    ASSERT_EQ(text.TriangleCount(), 4u);
    EXPECT_TRUE(text.BoundsMin().ExactlyEquals({-2, -1, 0}));
    EXPECT_TRUE(text.BoundsMax().ExactlyEquals({2, 1, 0}));
    // The first glyph's top-left corner takes the top-left of its atlas rectangle.
    EXPECT_TRUE(text.Vertices[0].ExactlyEquals({-2, 1, 0}));
    EXPECT_EQ(text.Uvs[0].x, 0.0f);
    EXPECT_EQ(text.Uvs[0].y, 0.0f);
    // Vertex 2 is the corner diagonally opposite vertex 0, so it takes the far end of the atlas
    // rectangle.
    EXPECT_EQ(text.Uvs[2].x, 0.5f);
    EXPECT_EQ(text.Uvs[2].y, 0.25f);
    for (std::size_t t = 0; t < text.TriangleCount(); ++t) {
        const Vector3 a = text.Vertices[text.Indices[3 * t]];
        const Vector3 b = text.Vertices[text.Indices[3 * t + 1]];
        const Vector3 c = text.Vertices[text.Indices[3 * t + 2]];
        // Checks the winding itself; the normals are checked separately below, since one could be
        // right without the other.
        EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0.0f) << "triangle " << t << " faces a reader on -z";
    }
    for (const Vector3& n : text.Normals) EXPECT_TRUE(n.ExactlyEquals(Vector3::Back()));
}

TEST(MeshBuilder, AppendMovesThePartAndKeepsItsFacesOutward) {
    const Mesh box = MeshBuilder::Box({2, 2, 2});
    Mesh merged = MeshBuilder::Box({2, 2, 2});
    // The part is stretched to three times its height, turned a quarter and moved, so it spans x
    // from 9 to 11 and y from -3 to 3. The mirrored part sets the lower x bound at -11.
    const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 3, 1});
    MeshBuilder::Append(merged, box, moved);
    // A mirror image, which must not turn its faces inside out.
    MeshBuilder::Append(merged, box, Matrix4x4::TRS({-10, 0, 0}, Quaternion::Identity(), {-1, 1, 1}));
    ASSERT_EQ(merged.Vertices.size(), 3 * box.Vertices.size());
    ASSERT_EQ(merged.TriangleCount(), 3 * box.TriangleCount());
    EXPECT_NEAR(merged.BoundsMax().x, 11.0f, 1e-5f);
    EXPECT_NEAR(merged.BoundsMax().y, 3.0f, 1e-5f);
    EXPECT_NEAR(merged.BoundsMin().x, -11.0f, 1e-5f);
    // Listed in the order the parts were added, which the lookup by vertex index below depends on.
    const Vector3 centres[] = {{0, 0, 0}, {10, 0, 0}, {-10, 0, 0}};
    for (std::size_t t = 0; t < merged.TriangleCount(); ++t) {
        const std::uint32_t ia = merged.Indices[3 * t];
        const Vector3 a = merged.Vertices[ia];
        const Vector3 b = merged.Vertices[merged.Indices[3 * t + 1]];
        const Vector3 c = merged.Vertices[merged.Indices[3 * t + 2]];
        // Append puts each part's vertices after those already there, so dividing by the box's 24
        // vertices tells the part: index 30 belongs to part 1.
        const Vector3 centre = centres[ia / box.Vertices.size()];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // Seen from the middle of its own box, each face must point away. A mirror reverses the
        // winding, so copying the indices unchanged would fail here for the third part.
        EXPECT_GT(Vector3::Dot(face, a - centre), 0.0f) << "triangle " << t;
        // The normal must also have unit length and stand square to the face after the stretch and
        // the mirroring.
        EXPECT_NEAR(Vector3::Dot(merged.Normals[ia], face.Normalized()), 1.0f, 1e-5f) << "triangle " << t;
    }
}

TEST(MeshBuilder, AppendKeepsOneColourPerVertexOnceAnyPartHasColours) {
    const engine::Color red{1, 0, 0};
    Mesh painted = MeshBuilder::Box({1, 1, 1});
    painted.Colors.assign(painted.Vertices.size(), red);
    const Mesh bare = MeshBuilder::Box({1, 1, 1});
    const std::size_t n = bare.Vertices.size();
    // Uncoloured first, then coloured, then uncoloured again: the bare parts are white.
    Mesh merged;
    // While no part has colours the merged mesh stores none, so the white for these vertices can
    // only be filled in once the painted part arrives.
    MeshBuilder::Append(merged, bare);
    EXPECT_TRUE(merged.Colors.empty());
    MeshBuilder::Append(merged, painted);
    MeshBuilder::Append(merged, bare);
    ASSERT_EQ(merged.Colors.size(), 3 * n);
    for (std::size_t v = 0; v < 3 * n; ++v) {
        // With 24 vertices to a box, 24 to 47 are the painted part and the rest must be white.
        const engine::Color expected = v >= n && v < 2 * n ? red : engine::Color::White();
        // Red and white both have r = 1, so g is what tells them apart.
        EXPECT_TRUE(merged.Colors[v].r == expected.r && merged.Colors[v].g == expected.g) << "vertex " << v;
    }
}

TEST(MeshBuilder, FlippedFacesTheOtherWay) {
    const Mesh tube = MeshBuilder::Tube(Arc, 1, 8);
    const Mesh inside = MeshBuilder::Flipped(tube);
    ASSERT_EQ(inside.Vertices.size(), tube.Vertices.size());
    // Changing the sign loses no precision, so the normals can be compared exactly.
    for (std::size_t v = 0; v < tube.Vertices.size(); ++v) EXPECT_TRUE(inside.Normals[v].ExactlyEquals(-tube.Normals[v]));
    for (std::size_t t = 0; t < inside.TriangleCount(); ++t) {
        const Vector3 a = inside.Vertices[inside.Indices[3 * t]];
        const Vector3 b = inside.Vertices[inside.Indices[3 * t + 1]];
        const Vector3 c = inside.Vertices[inside.Indices[3 * t + 2]];
        // Flipping the normals alone would leave the winding pointing the old way and make this
        // product negative, so both have to be reversed together.
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), inside.Normals[inside.Indices[3 * t]]), 0.0f);
    }
}

}  // namespace

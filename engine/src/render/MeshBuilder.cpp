// Mesh builders. Every face is wound so that Cross(b - a, c - a) points along its outward normal.
#include "engine/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Font.h"

namespace engine {
namespace {

// Builds triangle meshes for simple solids, shapes drawn along a curve, height grids and laid-out
// text, and merges or turns over finished meshes. Builders fill a new mesh through AddVertex,
// which keeps positions, normals and texture coordinates in step, and through helpers that take
// the corner order as given or choose it from an outward vector. Vertices are repeated where faces
// need different normals or texture coordinates. Tube and Ribbon derive tangents from distinct
// curve points, while Sweep and Strip take ready frames. Append and Flipped must keep winding and
// normals in agreement.
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float MinPointGap = 1e-4f;

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back(uv);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.Indices.push_back(a);
    mesh.Indices.push_back(b);
    mesh.Indices.push_back(c);
}

// Two triangles over the quad a-b-c-d given in clockwise order seen from the front.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A triangle wound so that it faces along outward (Cross(b - a, c - a) on outward's side).
void AddTriangleFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 face = Vector3::Cross(mesh.Vertices[b] - mesh.Vertices[a], mesh.Vertices[c] - mesh.Vertices[a]);
    // A triangle without area has a zero product and keeps the order it was given.
    if (Vector3::Dot(face, outward) >= 0.0f) AddTriangle(mesh, a, b, c);
    else AddTriangle(mesh, a, c, b);
}

void AddQuadFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vector3 outward) {
    // Each half is tested by itself, so a quad that is not flat still gets both triangles facing
    // outward. The shared diagonal runs from a to c.
    AddTriangleFacing(mesh, a, b, c, outward);
    AddTriangleFacing(mesh, a, c, d, outward);
}

// Angle 0 is +X and a quarter turn is +Z, the direction in which the round shapes below number
// their segments.
Vector3 Radial(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// The curve without points that nearly repeat the previous one, which have no direction.
std::vector<Vector3> DistinctPoints(std::span<const Vector3> curve) {
    std::vector<Vector3> points;
    points.reserve(curve.size());
    for (const Vector3& p : curve) {
        // Measured from the last point kept, not the last one read, so many tiny steps add up:
        // with steps of 0.00004 the third is kept, at 0.00012.
        if (points.empty() || (p - points.back()).SqrMagnitude() >= MinPointGap * MinPointGap) points.push_back(p);
    }
    return points;
}

// Direction of the curve at each point: along the neighbouring chord, one-sided at the ends.
std::vector<Vector3> Tangents(const std::vector<Vector3>& points) {
    std::vector<Vector3> tangents(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 ahead = points[std::min(i + 1, points.size() - 1)];
        const Vector3 behind = points[i == 0 ? 0 : i - 1];
        // For points (0,0,0), (1,0,0) and (1,0,1) the middle tangent is (1,0,1) normalized,
        // halfway between the two segments.
        tangents[i] = (ahead - behind).Normalized();
        // Where the curve turns straight back, both neighbours coincide and the chord has no
        // length; the direction to the next point is used instead.
        if (tangents[i].SqrMagnitude() == 0.0f) tangents[i] = (points[std::min(i + 1, points.size() - 1)] - points[i]).Normalized();
    }
    return tangents;
}

// Any unit vector across the tangent, preferring the one nearest to up.
Vector3 AcrossTangent(Vector3 tangent, Vector3 preferred) {
    // Taking away the part along the tangent leaves the part square to it.
    Vector3 across = preferred - tangent * Vector3::Dot(preferred, tangent);
    // Almost nothing remains when the preferred direction is nearly parallel to the tangent. The
    // substitute is X, or Z when the tangent itself runs mostly along X, so it cannot be parallel
    // as well.
    if (across.SqrMagnitude() < 1e-6f) {
        const Vector3 other = std::fabs(tangent.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
        across = other - tangent * Vector3::Dot(other, tangent);
    }
    return across.Normalized();
}

}  // namespace

// Each face has four vertices of its own, 24 in all, so the edges stay sharp and every face shows
// the whole 0 to 1 texture square.
Mesh MeshBuilder::Box(Vector3 size) {
    Mesh mesh;
    const Vector3 half = size * 0.5f;
    const Vector3 normals[] = {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(), Vector3::Forward(), Vector3::Back()};
    for (const Vector3& n : normals) {
        // t is the face's up, s its right; Cross(t, s) = n keeps the winding outward.
        const Vector3 t = std::fabs(n.y) > 0.5f ? Vector3::Forward() : Vector3::Up();
        // For the +X face t is up and s is Cross(X, Y) = Z, and Cross(Y, Z) leads back to X.
        const Vector3 s = Vector3::Cross(n, t);
        // Scale multiplies per component, so only the half size along the normal survives: a size
        // of (2, 4, 6) puts the +X face's centre at (1, 0, 0).
        const Vector3 centre = Vector3::Scale(n, half);
        const Vector3 sHalf = Vector3::Scale(s, half);
        const Vector3 tHalf = Vector3::Scale(t, half);
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        // V is 0 at the top of the face and 1 at the bottom.
        AddVertex(mesh, centre - sHalf - tHalf, n, {0.0f, 1.0f});
        AddVertex(mesh, centre - sHalf + tHalf, n, {0.0f, 0.0f});
        AddVertex(mesh, centre + sHalf + tHalf, n, {1.0f, 0.0f});
        AddVertex(mesh, centre + sHalf - tHalf, n, {1.0f, 1.0f});
        AddQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
    Mesh mesh;
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    // Side: a seam column is repeated so U can run from 0 to 1.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = u * Tau;
        const Vector3 n{std::cos(angle), 0.0f, std::sin(angle)};
        AddVertex(mesh, {n.x * radius, y0, n.z * radius}, n, {u, 1.0f});
        AddVertex(mesh, {n.x * radius, y1, n.z * radius}, n, {u, 0.0f});
    }
    for (int i = 0; i < segments; ++i) {
        const auto bottom = static_cast<std::uint32_t>(2 * i);
        // Column i holds its bottom vertex at 2i and its top at 2i + 1, so the corners run up this
        // column and down the next one, which faces them outward.
        AddQuad(mesh, bottom, bottom + 1, bottom + 3, bottom + 2);
    }
    // Caps: a centre vertex and a ring each, so their normals stay flat.
    for (const float y : {y0, y1}) {
        // The sign of y tells the top cap from the bottom one, so height has to be above zero.
        const Vector3 n = y > 0.0f ? Vector3::Up() : Vector3::Down();
        const auto centre = static_cast<std::uint32_t>(mesh.Vertices.size());
        AddVertex(mesh, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float angle = Tau * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            AddVertex(mesh, {c * radius, y, s * radius}, n, {0.5f + 0.5f * c, 0.5f - 0.5f * s});
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
            // The last segment returns to the first ring vertex. Unlike the side, a cap's texture
            // is laid flat across it, so it needs no repeated seam vertex.
            const std::uint32_t b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            // Angles run from +X to +Z and Cross(X, Z) points down, so the bottom takes the
            // corners in order and the top in reverse.
            if (y > 0.0f) AddTriangle(mesh, centre, b, a);
            else AddTriangle(mesh, centre, a, b);
        }
    }
    return mesh;
}

// A single quad centred on the origin. It faces up only, so a renderer that culls back faces shows
// nothing from below.
Mesh MeshBuilder::Plane(float sizeX, float sizeZ) {
    Mesh mesh;
    const float hx = sizeX * 0.5f;
    const float hz = sizeZ * 0.5f;
    AddVertex(mesh, {-hx, 0.0f, -hz}, Vector3::Up(), {0.0f, 1.0f});
    AddVertex(mesh, {-hx, 0.0f, hz}, Vector3::Up(), {0.0f, 0.0f});
    AddVertex(mesh, {hx, 0.0f, hz}, Vector3::Up(), {1.0f, 0.0f});
    AddVertex(mesh, {hx, 0.0f, -hz}, Vector3::Up(), {1.0f, 1.0f});
    AddQuad(mesh, 0, 1, 2, 3);
    return mesh;
}

// The tube is open at both ends. V is the distance travelled along the curve in mesh units, not a
// 0 to 1 fraction, so a texture keeps its scale whatever the length.
Mesh MeshBuilder::Tube(std::span<const Vector3> curve, float radius, int segments) {
    Mesh mesh;
    const std::vector<Vector3> points = DistinctPoints(curve);
    // A curve with fewer than two distinct points has no direction, so the mesh stays empty.
    if (points.size() < 2) return mesh;
    segments = std::max(segments, 3);
    const std::vector<Vector3> tangents = Tangents(points);
    // One more than the segments, since the seam vertex is repeated so that U can reach 1.
    const auto ringSize = static_cast<std::uint32_t>(segments + 1);

    // The ring's frame is carried along the curve (each normal is the previous one made square to
    // the new tangent), so the tube does not twist on curves that turn and climb.
    Vector3 normal = AcrossTangent(tangents[0], Vector3::Up());
    float along = 0.0f;
    for (std::size_t j = 0; j < points.size(); ++j) {
        if (j > 0) {
            normal = AcrossTangent(tangents[j], normal);
            along += Vector3::Distance(points[j], points[j - 1]);
        }
        // The order of this product decides which way the ring runs; swapped, the quads built
        // below would face inward.
        const Vector3 binormal = Vector3::Cross(normal, tangents[j]);
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = u * Tau;
            const Vector3 out = (normal * std::cos(angle) + binormal * std::sin(angle)).Normalized();
            AddVertex(mesh, points[j] + out * radius, out, {u, along});
        }
    }
    for (std::uint32_t j = 0; j + 1 < points.size(); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            // With 8 segments a ring has 9 vertices, so ring 2 begins at 18. The vertex b is the
            // same place on the next ring.
            const std::uint32_t a = j * ringSize + i;
            const std::uint32_t b = (j + 1) * ringSize + i;
            AddQuad(mesh, a, b, b + 1, a + 1);
        }
    }
    return mesh;
}

// A flat band centred on the curve, with a left and a right vertex for each point and V counting
// the distance travelled. It has one face only, on the side its normals point to.
Mesh MeshBuilder::Ribbon(std::span<const Vector3> curve, float width) {
    Mesh mesh;
    const std::vector<Vector3> points = DistinctPoints(curve);
    if (points.size() < 2) return mesh;
    const std::vector<Vector3> tangents = Tangents(points);
    const float half = width * 0.5f;

    // This value matters when the curve starts vertical: the product is then about zero,
    // AcrossTangent picks a fixed side, and the loop carries that on until the curve leans.
    Vector3 side = AcrossTangent(tangents[0], Vector3::Cross(Vector3::Up(), tangents[0]));
    float along = 0.0f;
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Right of the direction of travel; a vertical stretch keeps the side it had.
        const Vector3 level = Vector3::Cross(Vector3::Up(), tangents[j]);
        // The squared length of level is the squared sine of the angle to the vertical, so the old
        // side is kept within about 0.06 degrees of straight up or down.
        side = AcrossTangent(tangents[j], level.SqrMagnitude() > 1e-6f ? level : side);
        if (j > 0) along += Vector3::Distance(points[j], points[j - 1]);
        // Travelling along +Z the side is +X, and Cross(Z, X) gives a normal pointing up.
        const Vector3 normal = Vector3::Cross(tangents[j], side).Normalized();
        AddVertex(mesh, points[j] - side * half, normal, {0.0f, along});
        AddVertex(mesh, points[j] + side * half, normal, {1.0f, along});
    }
    for (std::uint32_t j = 0; j + 1 < points.size(); ++j) {
        const std::uint32_t left = 2 * j;
        // Left, next left, next right, right: clockwise seen from the normal's side, as AddQuad
        // expects.
        AddQuad(mesh, left, left + 2, left + 3, left + 1);
    }
    return mesh;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
    Mesh mesh;
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    // Each side face has its own apex vertex, so the shading follows the slope on every side.
    for (int i = 0; i < segments; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 r0 = Radial(u0 * Tau);
        const Vector3 r1 = Radial(u1 * Tau);
        // The direction of the face's middle, used for the apex normal and as the outward side in
        // the winding test.
        const Vector3 rm = Radial((u0 + u1) * 0.5f * Tau);
        // The normal is square to the sloping side: with radius 3 and height 4 it is 0.8 outward
        // and 0.6 up, while the side runs 3 inward for 4 up.
        const auto slope = [&](Vector3 r) { return Vector3{r.x * height, radius, r.z * height}.Normalized(); };
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        AddVertex(mesh, {r0.x * radius, y0, r0.z * radius}, slope(r0), {u0, 1.0f});
        AddVertex(mesh, {r1.x * radius, y0, r1.z * radius}, slope(r1), {u1, 1.0f});
        AddVertex(mesh, {0.0f, y1, 0.0f}, slope(rm), {(u0 + u1) * 0.5f, 0.0f});
        AddTriangleFacing(mesh, first, first + 1, first + 2, rm);
    }
    const auto centre = static_cast<std::uint32_t>(mesh.Vertices.size());
    // The base has its own centre and ring, because the side's vertices carry sloping normals and
    // these must point straight down.
    AddVertex(mesh, {0.0f, y0, 0.0f}, Vector3::Down(), {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const Vector3 r = Radial(Tau * static_cast<float>(i) / static_cast<float>(segments));
        AddVertex(mesh, {r.x * radius, y0, r.z * radius}, Vector3::Down(), {0.5f + 0.5f * r.x, 0.5f - 0.5f * r.z});
    }
    for (int i = 0; i < segments; ++i) {
        AddTriangleFacing(mesh, centre, centre + 1 + static_cast<std::uint32_t>(i),
                          centre + 1 + static_cast<std::uint32_t>((i + 1) % segments), Vector3::Down());
    }
    return mesh;
}

Mesh MeshBuilder::Ring(float innerRadius, float outerRadius, float height, int segments) {
    Mesh mesh;
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    // Four walls, each a strip of its own vertices so that the edges stay sharp.
    const auto wall = [&](float radiusA, float yA, float radiusB, float yB, bool inward, bool rim) {
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 r = Radial(u * Tau);
            // A rim takes its normal from the sign of yA, so height has to be above zero; an
            // upright wall points towards or away from the axis.
            const Vector3 n = rim ? (yA > 0.0f ? Vector3::Up() : Vector3::Down()) : (inward ? -r : r);
            AddVertex(mesh, {r.x * radiusA, yA, r.z * radiusA}, n, {u, 0.0f});
            AddVertex(mesh, {r.x * radiusB, yB, r.z * radiusB}, n, {u, 1.0f});
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = first + 2 * static_cast<std::uint32_t>(i);
            // The winding is taken from the stored normal, so the one strip routine serves all
            // four walls although their corners run in different directions.
            AddQuadFacing(mesh, a, a + 1, a + 3, a + 2, mesh.Normals[a]);
        }
    };
    // Outer side, inner side, top rim and bottom rim. With 16 segments each has 17 pairs of
    // vertices, 136 in all.
    wall(outerRadius, y0, outerRadius, y1, false, false);
    wall(innerRadius, y0, innerRadius, y1, true, false);
    wall(innerRadius, y1, outerRadius, y1, false, true);
    wall(innerRadius, y0, outerRadius, y0, false, true);
    return mesh;
}

// Carries a closed profile through the frames, with x along Right and y along Up. The profile has
// to run counter-clockwise, or the normals, and the winding chosen from them, point inward. The
// ends are left open.
Mesh MeshBuilder::Sweep(std::span<const SweepFrame> frames, std::span<const Vector2> profile) {
    Mesh mesh;
    // Two frames are the least that span a length, and three points the least that enclose an
    // area.
    if (frames.size() < 2 || profile.size() < 3) return mesh;
    const std::size_t edges = profile.size();
    // The profile's length up to each point, for U.
    std::vector<float> around(edges + 1, 0.0f);
    // The last edge leads back to the first point, hence the extra entry: a square with sides of 2
    // gives 0, 2, 4, 6, 8.
    for (std::size_t e = 0; e < edges; ++e)
        around[e + 1] = around[e] + Vector2::Distance(profile[e], profile[(e + 1) % edges]);
    float along = 0.0f;
    for (std::size_t j = 0; j < frames.size(); ++j) {
        const SweepFrame& f = frames[j];
        if (j > 0) along += Vector3::Distance(f.Position, frames[j - 1].Position);
        const auto place = [&](Vector2 p) { return f.Position + f.Right * p.x + f.Up * p.y; };
        for (std::size_t e = 0; e < edges; ++e) {
            const Vector2 a = profile[e];
            const Vector2 b = profile[(e + 1) % edges];
            // Outward of a counter-clockwise profile is to the right of each edge.
            const Vector2 d = b - a;
            // A bottom edge running right has d = (1, 0), which makes the normal -Up, away from
            // the profile's inside.
            const Vector3 n = (f.Right * d.y - f.Up * d.x).Normalized();
            // Every edge has its own two vertices in each frame, so the profile's corners stay
            // sharp instead of being shaded round.
            AddVertex(mesh, place(a), n, {around[e], along});
            AddVertex(mesh, place(b), n, {around[e + 1], along});
        }
    }
    const auto perFrame = static_cast<std::uint32_t>(2 * edges);
    for (std::uint32_t j = 0; j + 1 < frames.size(); ++j) {
        for (std::uint32_t e = 0; e < edges; ++e) {
            // A four-point profile has 8 vertices to a frame, so edge 2 of frame 1 starts at 8 + 4
            // = 12.
            const std::uint32_t a = j * perFrame + 2 * e;
            const std::uint32_t b = a + perFrame;
            // Where the frames turn, the normals at the two ends differ; their sum points outward
            // for the stretch between.
            AddQuadFacing(mesh, a, a + 1, b + 1, b, mesh.Normals[a] + mesh.Normals[b]);
        }
    }
    return mesh;
}

// left and right are signed offsets along each frame's Right, so -1 and 1 give a band 2 wide
// around the path. The frame's Up is the normal, and the faces are turned towards it.
Mesh MeshBuilder::Strip(std::span<const SweepFrame> frames, float left, float right) {
    Mesh mesh;
    if (frames.size() < 2) return mesh;
    float along = 0.0f;
    for (std::size_t j = 0; j < frames.size(); ++j) {
        const SweepFrame& f = frames[j];
        if (j > 0) along += Vector3::Distance(f.Position, frames[j - 1].Position);
        AddVertex(mesh, f.Position + f.Right * left, f.Up, {0.0f, along});
        AddVertex(mesh, f.Position + f.Right * right, f.Up, {1.0f, along});
    }
    for (std::uint32_t j = 0; j + 1 < frames.size(); ++j) {
        const std::uint32_t a = 2 * j;
        AddQuadFacing(mesh, a, a + 2, a + 3, a + 1, mesh.Normals[a]);
    }
    return mesh;
}

Mesh MeshBuilder::HeightField(std::span<const float> heights, int columns, int rows, float cellSize,
                              std::span<const std::uint8_t> keepCell) {
    Mesh mesh;
    // Heights are stored row by row, one for each grid point, and the count has to match the grid
    // exactly; otherwise the mesh stays empty.
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return mesh;
    const std::size_t cells = static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(rows - 1);
    // The mask has one byte for each cell, not each point: 3 by 3 points have 4 cells. An empty
    // mask keeps every cell.
    if (!keepCell.empty() && keepCell.size() != cells) return mesh;
    const auto at = [&](int c, int r) {
        return Vector3{static_cast<float>(c) * cellSize, heights[static_cast<std::size_t>(r * columns + c)],
                       static_cast<float>(r) * cellSize};
    };
    // Two triangles to a cell with three vertices each, none shared, so each triangle is shaded
    // flat. Masked cells only leave some of the room unused.
    mesh.Vertices.reserve(cells * 6);
    mesh.Normals.reserve(cells * 6);
    mesh.Uvs.reserve(cells * 6);
    mesh.Indices.reserve(cells * 6);
    const auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
        Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
        // The swap and the negation belong together, so winding and normal both face up. Callers
        // may therefore pass the corners in either order.
        if (n.y < 0.0f) {
            std::swap(b, c);
            n = -n;
        }
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        // Texture coordinates are the position in mesh units, so a repeating texture runs on
        // across cells without seams.
        for (const Vector3& p : {a, b, c}) AddVertex(mesh, p, n, {p.x, p.z});
        AddTriangle(mesh, first, first + 1, first + 2);
    };
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // A row of cells is one shorter than a row of points, hence columns - 1.
            if (!keepCell.empty() && keepCell[static_cast<std::size_t>(r * (columns - 1) + c)] == 0) continue;
            const Vector3 p00 = at(c, r), p10 = at(c + 1, r), p01 = at(c, r + 1), p11 = at(c + 1, r + 1);
            // Split along the shorter diagonal, so ridges and valleys keep their shape.
            if (std::fabs(p00.y - p11.y) <= std::fabs(p10.y - p01.y)) {
                // With p00 and p11 both at 2, p10 at 5 and p01 at 0, the differences are 0 and 5,
                // so the shared edge joins p00 and p11.
                triangle(p00, p11, p10);
                triangle(p00, p01, p11);
            } else {
                triangle(p00, p01, p10);
                triangle(p10, p01, p11);
            }
        }
    }
    return mesh;
}

Mesh MeshBuilder::Icosahedron(float radius) {
    Mesh mesh;
    // The golden ratio: with it, the twelve corners below form twenty equal triangles.
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const Vector3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                 {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    constexpr int Faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                  {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                  {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (const auto& face : Faces) {
        // The corners are normalized before scaling, so each of them lies exactly at the radius.
        const Vector3 a = corners[face[0]].Normalized() * radius;
        const Vector3 b = corners[face[1]].Normalized() * radius;
        const Vector3 c = corners[face[2]].Normalized() * radius;
        // On a regular solid around the origin the direction to a face's centre is its normal.
        // Each face keeps its own three vertices, 60 in all, for flat shading.
        const Vector3 n = ((a + b + c) / 3.0f).Normalized();
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        // The texture is projected along Z, mapping -radius to radius onto 0 to 1; front and back
        // show the same picture. The division needs a radius other than zero.
        AddVertex(mesh, a, n, {0.5f + 0.5f * a.x / radius, 0.5f - 0.5f * a.y / radius});
        AddVertex(mesh, b, n, {0.5f + 0.5f * b.x / radius, 0.5f - 0.5f * b.y / radius});
        AddVertex(mesh, c, n, {0.5f + 0.5f * c.x / radius, 0.5f - 0.5f * c.y / radius});
        AddTriangleFacing(mesh, first, first + 1, first + 2, n);
    }
    return mesh;
}

// Turns each glyph quad, in pixels with y down, into a quad with y up, centred on the origin and
// facing -Z. The texture to draw it with is the layout's atlas, which the mesh does not hold.
Mesh MeshBuilder::Text(const TextLayout& layout, float unitsPerPixel) {
    Mesh mesh;
    const Vector2 half = layout.Size * 0.5f;
    for (const GlyphQuad& g : layout.Glyphs) {
        const float x0 = (g.Min.x - half.x) * unitsPerPixel;
        const float x1 = (g.Max.x - half.x) * unitsPerPixel;
        // Flipping y makes the quad's Max the lower edge. For a layout 20 pixels high at 0.01
        // units a pixel, y = 0 lands at 0.1 and y = 20 at -0.1.
        const float y0 = (half.y - g.Max.y) * unitsPerPixel;
        const float y1 = (half.y - g.Min.y) * unitsPerPixel;
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
        AddVertex(mesh, {x0, y1, 0.0f}, Vector3::Back(), {g.UvMin.x, g.UvMin.y});
        AddVertex(mesh, {x1, y1, 0.0f}, Vector3::Back(), {g.UvMax.x, g.UvMin.y});
        AddVertex(mesh, {x1, y0, 0.0f}, Vector3::Back(), {g.UvMax.x, g.UvMax.y});
        AddVertex(mesh, {x0, y0, 0.0f}, Vector3::Back(), {g.UvMin.x, g.UvMax.y});
        AddQuad(mesh, first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

// Adds a transformed copy of part to the end of into, so many parts can become one mesh. The
// images of the three axes, worked out first, show which kind of transform it is and so how
// normals and winding have to be treated.
void MeshBuilder::Append(Mesh& into, const Mesh& part, const Matrix4x4& transform) {
    const Vector3 x = transform.MultiplyVector(Vector3::Right());
    const Vector3 y = transform.MultiplyVector(Vector3::Up());
    const Vector3 z = transform.MultiplyVector(Vector3::Forward());
    // The signed volume of the unit cube after the transform; a scale of (-1, 1, 1) makes it -1.
    const float determinant = Vector3::Dot(Vector3::Cross(x, y), z);
    // Normals go through the inverse transpose, which keeps them square to scaled faces; a rotation is
    // its own inverse transpose, and most parts are only turned and moved.
    const auto unit = [](Vector3 v) { return std::fabs(v.SqrMagnitude() - 1.0f) < 1e-5f; };
    // A pure mirror passes this test as well, and rightly for its normals, as it is also its own
    // inverse transpose. Its winding is handled apart, through the determinant.
    const bool rotation = unit(x) && unit(y) && unit(z) && std::fabs(Vector3::Dot(x, y)) < 1e-5f &&
                          std::fabs(Vector3::Dot(y, z)) < 1e-5f && std::fabs(Vector3::Dot(z, x)) < 1e-5f;
    const Matrix4x4 inverse = rotation ? Matrix4x4::Identity() : Matrix4x4::Inverse(transform);
    const auto normalOf = [&](Vector3 n) {
        if (rotation) return x * n.x + y * n.y + z * n.z;
        // Reading the inverse by columns applies its transpose. Under a scale of (2, 1, 1) a
        // normal leaning equally in x and y becomes (0.5, 1) before it is normalized, tilting away
        // from the stretched axis.
        return Vector3{inverse(0, 0) * n.x + inverse(1, 0) * n.y + inverse(2, 0) * n.z,
                       inverse(0, 1) * n.x + inverse(1, 1) * n.y + inverse(2, 1) * n.z,
                       inverse(0, 2) * n.x + inverse(1, 2) * n.y + inverse(2, 2) * n.z}
            .Normalized();
    };
    // The transform is affine, so points need no perspective divide.
    const auto pointOf = [&](Vector3 p) {
        return Vector3{transform(0, 0) * p.x + transform(0, 1) * p.y + transform(0, 2) * p.z + transform(0, 3),
                       transform(1, 0) * p.x + transform(1, 1) * p.y + transform(1, 2) * p.z + transform(1, 3),
                       transform(2, 0) * p.x + transform(2, 1) * p.y + transform(2, 2) * p.z + transform(2, 3)};
    };
    // Merged meshes grow by many parts: room is made by doubling, then every element is written in place.
    const auto grow = [](auto& items, std::size_t size) {
        // Reserving only the exact size would copy the whole mesh for each part added. Here a
        // capacity of 100 that must hold 120 becomes 200.
        if (items.capacity() < size) items.reserve(std::max(size, items.capacity() * 2));
        items.resize(size);
    };
    // Taken before anything grows: it is where the part's vertices begin and what its indices are
    // shifted by.
    const std::size_t base = into.Vertices.size();
    const std::size_t count = part.Vertices.size();
    grow(into.Vertices, base + count);
    grow(into.Normals, base + count);
    grow(into.Uvs, base + count);
    for (std::size_t i = 0; i < count; ++i) {
        into.Vertices[base + i] = pointOf(part.Vertices[i]);
        // A part may lack normals or texture coordinates; defaults fill the gap, so the arrays
        // stay as long as the vertices.
        into.Normals[base + i] = i < part.Normals.size() ? normalOf(part.Normals[i]) : Vector3::Up();
        into.Uvs[base + i] = i < part.Uvs.size() ? part.Uvs[i] : Vector2{};
    }
    // Colours are all or nothing: once either side has them, the vertices without are white.
    if (!part.Colors.empty() || !into.Colors.empty()) {
        // Gives the vertices merged earlier their white first, so the part's colours land at the
        // right index.
        into.Colors.resize(base, Color::White());
        grow(into.Colors, base + count);
        for (std::size_t i = 0; i < count; ++i) into.Colors[base + i] = i < part.Colors.size() ? part.Colors[i] : Color::White();
    }
    const std::size_t firstIndex = into.Indices.size();
    // Drops a tail that makes no whole triangle: 8 indices count as 6.
    const std::size_t indices = part.Indices.size() / 3 * 3;
    grow(into.Indices, firstIndex + indices);
    const auto offset = static_cast<std::uint32_t>(base);
    // A mirroring transform turns the winding round; swapping two corners turns it back.
    const bool mirrored = determinant < 0.0f;
    for (std::size_t t = 0; t < indices; t += 3) {
        into.Indices[firstIndex + t] = offset + part.Indices[t];
        into.Indices[firstIndex + t + 1] = offset + part.Indices[mirrored ? t + 2 : t + 1];
        into.Indices[firstIndex + t + 2] = offset + part.Indices[mirrored ? t + 1 : t + 2];
    }
}

// Returns a copy facing the other way. Normals and winding are reversed together, since changing
// only one would leave the lighting at odds with the visible side.
Mesh MeshBuilder::Flipped(const Mesh& mesh) {
    Mesh flipped = mesh;
    for (Vector3& n : flipped.Normals) n = -n;
    // Written as t + 2 < size, so an empty mesh does not underflow and an incomplete last triangle
    // is left alone.
    for (std::size_t t = 0; t + 2 < flipped.Indices.size(); t += 3) std::swap(flipped.Indices[t + 1], flipped.Indices[t + 2]);
    return flipped;
}

}  // namespace engine

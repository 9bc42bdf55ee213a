// Mesh builders. Every face is wound so that Cross(b - a, c - a) points along its outward normal.
#include "engine/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float MinPointGap = 1e-4f;

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back(uv);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// Two triangles over the quad a-b-c-d given in clockwise order seen from the front.
void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// The curve without points that nearly repeat the previous one, which have no direction.
std::vector<Vector3> DistinctPoints(std::span<const Vector3> curve) {
    std::vector<Vector3> points;
    points.reserve(curve.size());
    for (const Vector3& p : curve) {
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
        tangents[i] = (ahead - behind).Normalized();
        if (tangents[i].SqrMagnitude() == 0.0f) tangents[i] = (points[std::min(i + 1, points.size() - 1)] - points[i]).Normalized();
    }
    return tangents;
}

// Any unit vector across the tangent, preferring the one nearest to up.
Vector3 AcrossTangent(Vector3 tangent, Vector3 preferred) {
    Vector3 across = preferred - tangent * Vector3::Dot(preferred, tangent);
    if (across.SqrMagnitude() < 1e-6f) {
        const Vector3 other = std::fabs(tangent.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
        across = other - tangent * Vector3::Dot(other, tangent);
    }
    return across.Normalized();
}

}  // namespace

Mesh MeshBuilder::Box(Vector3 size) {
    Mesh mesh;
    const Vector3 half = size * 0.5f;
    const Vector3 normals[] = {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(), Vector3::Forward(), Vector3::Back()};
    for (const Vector3& n : normals) {
        // t is the face's up, s its right; Cross(t, s) = n keeps the winding outward.
        const Vector3 t = std::fabs(n.y) > 0.5f ? Vector3::Forward() : Vector3::Up();
        const Vector3 s = Vector3::Cross(n, t);
        const Vector3 centre = Vector3::Scale(n, half);
        const Vector3 sHalf = Vector3::Scale(s, half);
        const Vector3 tHalf = Vector3::Scale(t, half);
        const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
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
        AddQuad(mesh, bottom, bottom + 1, bottom + 3, bottom + 2);
    }
    // Caps: a centre vertex and a ring each, so their normals stay flat.
    for (const float y : {y0, y1}) {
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
            const std::uint32_t b = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            if (y > 0.0f) AddTriangle(mesh, centre, b, a);
            else AddTriangle(mesh, centre, a, b);
        }
    }
    return mesh;
}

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

Mesh MeshBuilder::Tube(std::span<const Vector3> curve, float radius, int segments) {
    Mesh mesh;
    const std::vector<Vector3> points = DistinctPoints(curve);
    if (points.size() < 2) return mesh;
    segments = std::max(segments, 3);
    const std::vector<Vector3> tangents = Tangents(points);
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
            const std::uint32_t a = j * ringSize + i;
            const std::uint32_t b = (j + 1) * ringSize + i;
            AddQuad(mesh, a, b, b + 1, a + 1);
        }
    }
    return mesh;
}

Mesh MeshBuilder::Ribbon(std::span<const Vector3> curve, float width) {
    Mesh mesh;
    const std::vector<Vector3> points = DistinctPoints(curve);
    if (points.size() < 2) return mesh;
    const std::vector<Vector3> tangents = Tangents(points);
    const float half = width * 0.5f;

    Vector3 side = AcrossTangent(tangents[0], Vector3::Cross(Vector3::Up(), tangents[0]));
    float along = 0.0f;
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Right of the direction of travel; a vertical stretch keeps the side it had.
        const Vector3 level = Vector3::Cross(Vector3::Up(), tangents[j]);
        side = AcrossTangent(tangents[j], level.SqrMagnitude() > 1e-6f ? level : side);
        if (j > 0) along += Vector3::Distance(points[j], points[j - 1]);
        const Vector3 normal = Vector3::Cross(tangents[j], side).Normalized();
        AddVertex(mesh, points[j] - side * half, normal, {0.0f, along});
        AddVertex(mesh, points[j] + side * half, normal, {1.0f, along});
    }
    for (std::uint32_t j = 0; j + 1 < points.size(); ++j) {
        const std::uint32_t left = 2 * j;
        AddQuad(mesh, left, left + 2, left + 3, left + 1);
    }
    return mesh;
}

}  // namespace engine

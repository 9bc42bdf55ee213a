// Building a carriage's shapes: every shape is a band of rings (a box, a cylinder, a hull) with caps, or a
// flat panel. Faces are wound outward from the shape's axis; neighbouring faces less than 40 degrees apart
// share their normals, so hulls and cylinders look round while box edges stay crisp.
#include "Trains/CarriageMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/Quaternion.h"

namespace {

using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;
using Ring = std::vector<Vector3>;

const float SmoothingCos = 0.766f;  // cos 40 degrees
constexpr int CornerSegments = 4;   // per rounded hull corner
constexpr int TaperRings = 8;       // per hull end drawn in
constexpr int WheelSegments = 16;

Vector3 Normal(Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-12f ? v / length : Vector3::Zero();
}

Vector3 Centroid(const Ring& ring) {
    Vector3 sum;
    for (const Vector3& p : ring) sum += p;
    return sum / static_cast<float>(ring.size());
}

// The points of a unit circle, from double precision so they come out the same on every machine.
std::vector<std::pair<float, float>> Circle(int segments) {
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k < segments; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / segments;
        points.emplace_back(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
    }
    return points;
}

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back({0.0f, 0.0f});
}

// A triangle wound so that its face points along facing.
void AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 na, Vector3 nb, Vector3 nc, Vector3 facing) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), facing) < 0.0f) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    AddVertex(mesh, a, na);
    AddVertex(mesh, b, nb);
    AddVertex(mesh, c, nc);
    mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2});
}

// The faces between consecutive closed rings of equal size.
void AddBand(Mesh& mesh, const std::vector<Ring>& rings) {
    const std::size_t count = rings.size();
    const std::size_t around = rings.front().size();
    const auto point = [&](std::size_t i, std::size_t j) { return rings[i][j % around]; };

    std::vector<Vector3> faces((count - 1) * around);
    const auto face = [&](std::size_t i, std::size_t j) -> Vector3& { return faces[i * around + j % around]; };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vector3 axis = (Centroid(rings[i]) + Centroid(rings[i + 1])) * 0.5f;
        for (std::size_t j = 0; j < around; ++j) {
            const Vector3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            Vector3 n = Normal(Vector3::Cross(c - a, d - b));
            if (Vector3::Dot(n, (a + b + c + d) * 0.25f - axis) < 0.0f) n = -n;
            face(i, j) = n;
        }
    }
    // A corner's normal: the faces round it that bend less than the smoothing angle from this one.
    const auto smooth = [&](Vector3 own, std::size_t i, std::size_t j) {
        Vector3 sum;
        for (std::size_t fi = i == 0 ? 0 : i - 1; fi <= std::min(i, count - 2); ++fi)
            for (const std::size_t fj : {j + around - 1, j}) {
                const Vector3 n = face(fi, fj);
                if (Vector3::Dot(n, own) >= SmoothingCos) sum += n;
            }
        return Normal(sum);
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t j = 0; j < around; ++j) {
            const Vector3 n = face(i, j);
            if (n.SqrMagnitude() == 0.0f) continue;
            const Vector3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            const Vector3 na = smooth(n, i, j), nb = smooth(n, i + 1, j), nc = smooth(n, i + 1, j + 1),
                          nd = smooth(n, i, j + 1);
            AddTriangle(mesh, a, b, c, na, nb, nc, n);
            AddTriangle(mesh, a, c, d, na, nc, nd, n);
        }
    }
}

// A flat lid over a convex ring, on the side that outward points to.
void AddCap(Mesh& mesh, const Ring& ring, Vector3 outward) {
    const Vector3 centre = Centroid(ring);
    Vector3 plane;  // Newell's normal of the ring's plane
    for (std::size_t j = 0; j < ring.size(); ++j) plane += Vector3::Cross(ring[j] - centre, ring[(j + 1) % ring.size()] - centre);
    Vector3 n = Normal(plane);
    if (Vector3::Dot(n, outward) < 0.0f) n = -n;
    for (std::size_t j = 0; j < ring.size(); ++j) {
        const Vector3 a = ring[j], b = ring[(j + 1) % ring.size()];
        if (Vector3::Cross(a - centre, b - centre).SqrMagnitude() < 1e-12f) continue;
        AddTriangle(mesh, centre, a, b, n, n, n, n);
    }
}

// A ring-shaped solid closed at both ends, its rings set out along the X axis.
void AddSolid(Mesh& mesh, const std::vector<Ring>& rings) {
    AddBand(mesh, rings);
    AddCap(mesh, rings.front(), Centroid(rings.front()) - Centroid(rings.back()));
    AddCap(mesh, rings.back(), Centroid(rings.back()) - Centroid(rings.front()));
}

// A box centred on the origin, its edges along X cut by bevel.
Mesh BoxMesh(Vector3 size, float bevel) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f, b = bevel;
    std::vector<std::pair<float, float>> section;  // (y, z), once round
    if (b > 0.0f) section = {{hy, hz - b}, {hy, -hz + b}, {hy - b, -hz}, {-hy + b, -hz},
                             {-hy, -hz + b}, {-hy, hz - b}, {-hy + b, hz}, {hy - b, hz}};
    else section = {{hy, hz}, {hy, -hz}, {-hy, -hz}, {-hy, hz}};
    std::vector<Ring> rings(2);
    for (const auto& [y, z] : section) {
        rings[0].push_back({-hx, y, z});
        rings[1].push_back({hx, y, z});
    }
    Mesh mesh;
    AddSolid(mesh, rings);
    return mesh;
}

// A cylinder about one axis, centred on the origin.
Mesh CylinderMesh(float radius, float endRadius, float length, int axis, int segments) {
    const auto place = [axis](float along, float u, float v) -> Vector3 {
        if (axis == 0) return {along, u, v};
        if (axis == 1) return {v, along, u};
        return {u, v, along};
    };
    std::vector<Ring> rings(2);
    for (const auto& [c, s] : Circle(segments)) {
        rings[0].push_back(place(-length * 0.5f, c * radius, s * radius));
        rings[1].push_back(place(length * 0.5f, c * endRadius, s * endRadius));
    }
    Mesh mesh;
    AddSolid(mesh, rings);
    return mesh;
}

// The hull's section at x: a rectangle with rounded corners, scaled by a taper's (sw, sh).
Ring HullSection(const LookHull& hull, float x, float sw, float sh, float sink) {
    const float w = hull.Width * sw, h = hull.Height * sh;
    const float y = hull.Bottom + hull.Height * 0.5f - sink * (hull.Height - h) * 0.5f;
    const float scale = std::min(sw, sh);
    const float top = hull.RoundTop * scale, bottom = hull.RoundBottom * scale;
    struct Corner {
        float Z, Y, Radius;
        int Quarter;
    };
    const Corner corners[] = {{w * 0.5f - top, h * 0.5f - top, top, 0},
                              {-w * 0.5f + top, h * 0.5f - top, top, 1},
                              {-w * 0.5f + bottom, -h * 0.5f + bottom, bottom, 2},
                              {w * 0.5f - bottom, -h * 0.5f + bottom, bottom, 3}};
    static const std::vector<std::pair<float, float>> arc = Circle(4 * CornerSegments);
    Ring ring;
    for (const Corner& corner : corners) {
        if (corner.Radius == 0.0f) {
            // A sharp corner is the rectangle's own corner, one point.
            const float z = corner.Quarter == 0 || corner.Quarter == 3 ? w * 0.5f : -w * 0.5f;
            ring.push_back({x, y + (corner.Quarter < 2 ? h * 0.5f : -h * 0.5f), z});
            continue;
        }
        for (int k = 0; k <= CornerSegments; ++k) {
            const auto [c, s] = arc[(corner.Quarter * CornerSegments + k) % arc.size()];
            ring.push_back({x, y + corner.Y + s * corner.Radius, corner.Z + c * corner.Radius});
        }
    }
    return ring;
}

Mesh HullMesh(const LookHull& hull) {
    // Rings of one end from where it starts drawing in (t = 0) to its tip (t = 1).
    const auto end = [&](const LookTaper& taper, float tip, float direction) {
        std::vector<Ring> rings;
        const int steps = taper.Length > 0.0f ? TaperRings : 0;
        for (int k = 0; k <= steps; ++k) {
            const float t = steps == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(steps);
            const float drawn = std::pow(t, taper.Curve);
            const float sw = 1.0f - (1.0f - taper.TipWidth) * drawn;
            const float sh = 1.0f - (1.0f - taper.TipHeight) * drawn;
            rings.push_back(HullSection(hull, tip - direction * taper.Length * (1.0f - t), sw, sh, taper.Sink));
        }
        return rings;
    };
    std::vector<Ring> rear = end(hull.Rear, hull.From, -1.0f);
    std::vector<Ring> rings(rear.rbegin(), rear.rend());
    for (Ring& ring : end(hull.Front, hull.To, 1.0f)) rings.push_back(std::move(ring));
    Mesh mesh;
    AddSolid(mesh, rings);
    return mesh;
}

Mesh PanelMesh(const LookPanel& panel) {
    const auto& p = panel.Corners;
    const Vector3 n = Normal(Vector3::Cross(p[2] - p[0], p[3] - p[1]));
    Mesh mesh;
    for (const Vector3 side : {n, -n}) {
        AddTriangle(mesh, p[0], p[1], p[2], side, side, side, side);
        AddTriangle(mesh, p[0], p[2], p[3], side, side, side, side);
    }
    return mesh;
}

void Append(Mesh& target, const Mesh& piece, Vector3 offset, Quaternion rotation = Quaternion::Identity(),
            bool mirror = false) {
    const auto first = static_cast<std::uint32_t>(target.Vertices.size());
    for (std::size_t i = 0; i < piece.Vertices.size(); ++i) {
        Vector3 p = rotation * piece.Vertices[i] + offset;
        Vector3 n = rotation * piece.Normals[i];
        if (mirror) {
            p.z = -p.z;
            n.z = -n.z;
        }
        AddVertex(target, p, n);
    }
    for (std::size_t i = 0; i < piece.Indices.size(); i += 3) {
        // A mirror image turns the winding round; swapping two corners turns it back.
        const std::uint32_t a = piece.Indices[i], b = piece.Indices[i + 1], c = piece.Indices[i + 2];
        target.Indices.insert(target.Indices.end(), {first + a, first + (mirror ? c : b), first + (mirror ? b : c)});
    }
}

void AddWheels(Mesh& mesh, const std::vector<float>& axles, float radius) {
    const Mesh wheel = CylinderMesh(radius, radius, LookSizes::WheelThickness, 2, WheelSegments);
    for (const float x : axles)
        for (const float side : {1.0f, -1.0f}) Append(mesh, wheel, {x, radius, side * LookSizes::Gauge * 0.5f});
}

// The shape in the carriage's frame, before its copies.
Mesh ShapeMesh(const LookShape& shape) {
    Mesh mesh;
    if (const auto* box = std::get_if<LookBox>(&shape.Form)) {
        Append(mesh, BoxMesh(box->Size, box->Bevel), box->At, Quaternion::Euler(box->Rotation));
    } else if (const auto* cylinder = std::get_if<LookCylinder>(&shape.Form)) {
        Append(mesh,
               CylinderMesh(cylinder->Radius, cylinder->EndRadius, cylinder->Length, cylinder->Axis, cylinder->Segments),
               cylinder->At, Quaternion::Euler(cylinder->Rotation));
    } else if (const auto* hull = std::get_if<LookHull>(&shape.Form)) {
        mesh = HullMesh(*hull);
    } else if (const auto* panel = std::get_if<LookPanel>(&shape.Form)) {
        mesh = PanelMesh(*panel);
    } else if (const auto* wheels = std::get_if<LookWheels>(&shape.Form)) {
        AddWheels(mesh, wheels->Axles, wheels->Radius);
    } else if (const auto* bogie = std::get_if<LookBogie>(&shape.Form)) {
        const float half = bogie->Wheelbase * 0.5f;
        const Vector3 frame{bogie->Wheelbase + 1.6f * bogie->Radius, bogie->Radius, LookSizes::BogieWidth};
        Append(mesh, BoxMesh(frame, 0.0f), {bogie->X, bogie->Radius, 0.0f});
        AddWheels(mesh, {bogie->X - half, bogie->X + half}, bogie->Radius);
    }
    return mesh;
}

Mesh ScrewMesh(const LookScrew& screw) {
    const float r = screw.Radius;
    // The hub narrows to a spinner at the back.
    Mesh mesh = CylinderMesh(0.12f * r, 0.22f * r, 0.5f * r, 0, 12);
    const Mesh blade = BoxMesh({0.06f * r, 0.8f * r, 0.3f * r}, 0.0f);
    for (int k = 0; k < screw.Blades; ++k) {
        const float angle = 360.0f * static_cast<float>(k) / static_cast<float>(screw.Blades);
        // Each blade is pitched about its own length, then swung round the hub.
        const Quaternion swing = Quaternion::Euler(angle, 0.0f, 0.0f);
        Append(mesh, blade, swing * Vector3{0.0f, 0.55f * r, 0.0f}, swing * Quaternion::Euler(0.0f, 25.0f, 0.0f));
    }
    return mesh;
}

}  // namespace

std::vector<CarriageMeshes::Piece> CarriageMeshes::BuildShapes(const std::vector<LookShape>& shapes) {
    std::map<int, Mesh> merged;
    for (const LookShape& shape : shapes) {
        const Mesh mesh = ShapeMesh(shape);
        Mesh& target = merged[shape.Material];
        for (int k = 0; k < shape.Repeat; ++k) {
            const Vector3 offset{shape.RepeatStep * static_cast<float>(k), 0.0f, 0.0f};
            Append(target, mesh, offset);
            if (shape.Mirror) Append(target, mesh, offset, Quaternion::Identity(), true);
        }
    }
    std::vector<Piece> pieces;
    for (auto& [material, mesh] : merged) pieces.push_back({material, std::move(mesh)});
    return pieces;
}

CarriageMeshes CarriageMeshes::Build(const CarriageLook& look) {
    CarriageMeshes meshes;
    meshes.Body = BuildShapes(look.Body);
    meshes.Cabin = BuildShapes(look.Cabin);
    meshes.Glass = BuildShapes(look.Glass);
    meshes.Screw.push_back({look.Propeller.Material, ScrewMesh(look.Propeller)});
    return meshes;
}

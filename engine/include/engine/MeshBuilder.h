// Builds the meshes the game draws: boxes, cylinders, planes, and tubes and ribbons along curves.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Matrix4x4.h"
#include "engine/Mesh.h"

namespace engine {

struct TextLayout;

// A place on a path and the axes a swept profile is laid out in there (both unit length, square to
// the path and to each other); the path runs along Cross(Right, Up).
struct SweepFrame {
    Vector3 Position;
    Vector3 Right;
    Vector3 Up;
};

class MeshBuilder {
public:
    // A box centred on the origin with the given edge lengths; four vertices per face.
    static Mesh Box(Vector3 size);
    // A closed cylinder around the Y axis, centred on the origin.
    static Mesh Cylinder(float radius, float height, int segments);
    // A flat rectangle in the XZ plane facing +Y, centred on the origin.
    static Mesh Plane(float sizeX, float sizeZ);
    // A round tube whose rings are centred on the curve's points and stand across it; open at both
    // ends. Points closer than 1e-4 to the previous one are skipped; fewer than two left gives an
    // empty mesh. V runs along the curve in units of length, U once around.
    static Mesh Tube(std::span<const Vector3> curve, float radius, int segments);
    // A flat strip of the given width along the curve, lying across it and as level as the curve
    // allows (its normal leans from up only as the curve climbs). U runs across, V along in units.
    static Mesh Ribbon(std::span<const Vector3> curve, float width);

    // A closed cone around the Y axis, centred on the origin: its base at -height / 2.
    static Mesh Cone(float radius, float height, int segments);
    // A hollow band around the Y axis, centred on the origin (a hoop, a collar): outer and inner
    // walls and the two flat rims.
    static Mesh Ring(float innerRadius, float outerRadius, float height, int segments);
    // A closed profile (points in a frame's Right/Up plane, counter-clockwise as drawn with Right to
    // the right and Up up) carried through the frames: flat sides, open ends. V runs along the path in
    // units of length, U along the profile. Fewer than two frames or three points give an empty mesh.
    static Mesh Sweep(std::span<const SweepFrame> frames, std::span<const Vector2> profile);
    // A flat strip through the frames, across each from Right * left to Right * right, facing Up. U runs
    // across from 0 to 1, V along in units of length. Fewer than two frames give an empty mesh.
    static Mesh Strip(std::span<const SweepFrame> frames, float left, float right);
    // Ground from a grid of heights (row by row, `columns` to a row; x along a row, z across rows,
    // cellSize apart, from the origin), flat-shaded, facing up. UVs are the vertices' x and z. When
    // keepCell is given (one entry per cell, row by row) cells with 0 are left out. A grid smaller than
    // 2 x 2 or a list of the wrong size gives an empty mesh.
    static Mesh HeightField(std::span<const float> heights, int columns, int rows, float cellSize,
                            std::span<const std::uint8_t> keepCell = {});
    // A flat-shaded ball of twenty faces (stones, tree crowns).
    static Mesh Icosahedron(float radius);
    // Laid-out text as one quad per glyph, centred on the origin in the XY plane, reading along +x
    // with +y up and facing -z; unitsPerPixel sizes it. Its UVs address the layout's atlas.
    static Mesh Text(const TextLayout& layout, float unitsPerPixel);

    // Adds part, moved by transform, to into: how static geometry of one material becomes one mesh.
    // The transform is affine (no projection); a mirroring one keeps the faces turned outward.
    static void Append(Mesh& into, const Mesh& part, const Matrix4x4& transform = Matrix4x4::Identity());
    // The same surface seen from the other side: winding reversed, normals turned round.
    static Mesh Flipped(const Mesh& mesh);
};

}  // namespace engine

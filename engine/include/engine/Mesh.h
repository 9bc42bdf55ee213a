// Triangle mesh data as built by code: positions, normals, texture coordinates, colours and triangle indices.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vector.h"

namespace engine {

// Triangles are wound clockwise when seen from the side their normal points to (the left-handed
// frame's front face), so Cross(b - a, c - a) points along the outward normal. Texture coordinate
// (0, 0) is the image's top-left corner.
struct Mesh {
    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;   // one per vertex, unit length
    std::vector<Vector2> Uvs;       // one per vertex
    // One per vertex, multiplying the material's colour, or none (white): a surface of many plain colours
    // needs no texture lookup.
    std::vector<Color> Colors;
    std::vector<std::uint32_t> Indices;  // three per triangle

    std::size_t TriangleCount() const { return Indices.size() / 3; }
    bool Empty() const { return Indices.empty(); }
    // Minimum and maximum corner of the vertices; both zero for an empty mesh.
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;
};

}  // namespace engine

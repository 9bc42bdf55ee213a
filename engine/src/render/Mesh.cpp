// Bounds of mesh data.
#include "engine/Mesh.h"

#include <algorithm>

namespace engine {

// Scans the vertices for the smallest and largest value of each coordinate, anew on every call; a
// mesh without vertices gives zero for both corners.
Vector3 Mesh::BoundsMin() const {
    if (Vertices.empty()) return Vector3::Zero();
    Vector3 m = Vertices.front();
    for (const Vector3& v : Vertices) m = {std::min(m.x, v.x), std::min(m.y, v.y), std::min(m.z, v.z)};
    return m;
}

Vector3 Mesh::BoundsMax() const {
    if (Vertices.empty()) return Vector3::Zero();
    Vector3 m = Vertices.front();
    for (const Vector3& v : Vertices) m = {std::max(m.x, v.x), std::max(m.y, v.y), std::max(m.z, v.z)};
    return m;
}

}  // namespace engine

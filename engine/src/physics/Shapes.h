// Collider volumes placed in the world, and the overlap and ray tests between them.
#pragma once

#include <optional>

#include "engine/Collider.h"
#include "engine/Ray.h"
#include "engine/Vector.h"

namespace engine::shapes {

struct WorldShape {
    ColliderShape Kind = ColliderShape::Sphere;
    Vector3 Center;
    Vector3 Axis[3];       // box: its unit axes in the world
    Vector3 HalfExtents;   // box
    Vector3 SegmentA;      // capsule: the ends of its core segment
    Vector3 SegmentB;
    float Radius = 0.0f;   // sphere, capsule
    Vector3 BoundsMin;
    Vector3 BoundsMax;
};

// The settings a collider's world shape is made from, besides its transform.
struct ShapeSettings {
    ColliderShape Kind = ColliderShape::Sphere;
    Vector3 Center;
    Vector3 Size;
    float Radius = 0.0f;
    float Height = 0.0f;
    int Direction = 0;

    bool operator==(const ShapeSettings& o) const {
        return Kind == o.Kind && Center.ExactlyEquals(o.Center) && Size.ExactlyEquals(o.Size) && Radius == o.Radius &&
               Height == o.Height && Direction == o.Direction;
    }
};

WorldShape Place(const Collider& collider);
ShapeSettings SettingsOf(const Collider& collider);
bool Overlap(const WorldShape& a, const WorldShape& b);
// The nearest entry of the ray into the shape within maxDistance; none when it starts inside.
std::optional<RaycastHit> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance);

}  // namespace engine::shapes

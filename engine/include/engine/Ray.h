// Rays and raycast hits, and the ray through a screen point of a camera.
#pragma once

#include "engine/Matrix4x4.h"
#include "engine/Vector.h"

namespace engine {

class Collider;

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward();  // unit length

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

struct RaycastHit {
    Collider* HitCollider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
};

// The ray from the near plane through a screen point (pixels, origin bottom-left) of a camera with
// these view (world to camera) and projection matrices.
Ray ScreenPointToRay(const Matrix4x4& view, const Matrix4x4& projection, Vector2 screenPoint, Vector2 screenSize);

}  // namespace engine

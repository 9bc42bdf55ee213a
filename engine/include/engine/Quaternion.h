// Rotations as unit quaternions; Euler angles are degrees, applied Z, then X, then Y (left-handed, Y up).
#pragma once

#include "engine/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation whose forward (+z) is forward and whose up is as close to up as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);  // degrees
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;  // rotates v
};

}  // namespace engine

// 4x4 matrices for placing meshes and cameras; column-major, acting on column vectors.
#pragma once

#include <array>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Left-handed perspective looking along +z; depth maps near..far to -1..1.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Inverse(const Matrix4x4& a);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with the perspective divide
    Vector3 MultiplyVector(Vector3 v) const;     // rotation and scale only
};

}  // namespace engine

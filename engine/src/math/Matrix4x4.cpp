// 4x4 matrix products, placement (TRS), the left-handed perspective and the general inverse.
#include "engine/Matrix4x4.h"

#include <cmath>

namespace engine {

// Builds and combines the matrices that place objects and project the view, for column vectors:
// entries are addressed as (row, column), translation sits in column 3, and in a product the
// right-hand matrix acts first. Transform chains TRS matrices from parent to child and uses the
// general inverse to come back. Perspective puts depth into the bottom row, which is why
// MultiplyPoint divides by w, while MultiplyVector leaves out both translation and that division.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The formulas below hold for unit quaternions; normalizing also turns a zero quaternion into
    // the identity.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each column is a rotated axis times that axis's scale, so scaling happens before rotation.
    // For 90 degrees about Y, yy and wy are 0.5: column 0 becomes (0, 0, -scale.x) and column 2
    // becomes (scale.z, 0, 0), so local Z points along X.
    r(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r(1, 0) = (2.0f * (xy + wz)) * scale.x;
    r(2, 0) = (2.0f * (xz - wy)) * scale.x;
    r(0, 1) = (2.0f * (xy - wz)) * scale.y;
    r(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r(2, 1) = (2.0f * (yz + wx)) * scale.y;
    r(0, 2) = (2.0f * (xz + wy)) * scale.z;
    r(1, 2) = (2.0f * (yz - wx)) * scale.z;
    r(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 instead of 180 halves the angle while converting it to radians. A 90 degree
    // field gives tan(45) = 1, so f is 1.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 3.14159265358979323846f / 360.0f);
    Matrix4x4 r;
    // The assignments below cover five entries; the rest must be zero.
    r.m.fill(0.0f);
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Maps the near plane to -1 and the far plane to 1 after the division by w. With planes at 1
    // and 3 the entries are 2 and -3: depth 1 gives -1 / 1 = -1, and depth 3 gives 3 / 3 = 1. The
    // planes must differ.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Makes w the view-space z, so points in front of the camera have positive z.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& a) {
    const auto& s = a.m;
    std::array<float, 16> inv{};
    // Each entry is a signed 3x3 determinant of the input, stored already transposed. Dividing
    // them by the full determinant gives the inverse.
    inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
             s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
    inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] - s[8] * s[7] * s[14] -
             s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
    inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
             s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
    inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] - s[8] * s[6] * s[13] -
              s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
    inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] - s[9] * s[3] * s[14] -
             s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
    inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
             s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
    inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
             s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
    inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
              s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
    inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
             s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
    inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
             s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
    inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
              s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
    inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
              s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
    inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] -
             s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
    inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
             s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
    inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
              s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
    inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
              s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
    // Reuses four of the determinants above instead of expanding the matrix again.
    const float det = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
    Matrix4x4 r;
    // The test is for exact zero because small determinants can be valid: a uniform scale of 0.001
    // gives about 1e-9.
    if (det == 0.0f) {
        // A singular matrix (a zero scale) has no inverse; all zeros says so without NaNs.
        r.m.fill(0.0f);
        return r;
    }
    const float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * invDet;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Writing into a separate matrix keeps both operands intact while they are read, even when
    // they are the same object.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r(row, c) = (*this)(row, 0) * o(0, c) + (*this)(row, 1) * o(1, c) + (*this)(row, 2) * o(2, c) +
                        (*this)(row, 3) * o(3, c);
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const auto& a = *this;
    const float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
    const float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
    const float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // Placement matrices give w = 1 and need no division. A w of 0 has no finite point, so the
    // undivided values are returned.
    if (w == 0.0f || w == 1.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine

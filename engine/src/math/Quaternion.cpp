// Quaternion arithmetic and the Z-X-Y Euler convention shared by transforms and content files.
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DegToRad = 3.14159265358979323846f / 180.0f;
constexpr float RadToDeg = 180.0f / 3.14159265358979323846f;

// Degrees brought into [0, 360); a reading that rounds up to 360 becomes 0.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d = 0.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * DegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Applied Z first, then X, then Y: q = qY * qX * qZ.
    const float hx = degrees.x * DegToRad * 0.5f;
    const float hy = degrees.y * DegToRad * 0.5f;
    const float hz = degrees.z * DegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.9999995f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z takes none of it.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        y = std::atan2(-m20, m00);
        z = 0.0f;
    }
    return {WrapDegrees(x * RadToDeg), WrapDegrees(y * RadToDeg), WrapDegrees(z * RadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Up parallel to forward: any right angle to forward will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Right(), f).Normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n == 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // Take the short way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        const Quaternion l{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return l.Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * RadToDeg;
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

}  // namespace engine

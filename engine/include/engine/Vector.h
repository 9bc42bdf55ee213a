// Vectors and colours of 32-bit floats, with the float-exact arithmetic the game's numbers rely on.
#pragma once

#include <cmath>

namespace engine {

// Plain value types for 2D and 3D vectors and RGBA colours, with arithmetic written component by
// component in 32-bit floats. Operators return new values, while the compound ones change the
// vector in place and return it. Lengths, distances and the vectors' == all go through
// SqrMagnitude, so == accepts small differences and is not transitive: 0 equals 0.000008 and that
// equals 0.000016, yet 0 does not equal 0.000016. Colours instead compare exactly.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }

    // Needs no square root, so it stays constexpr and serves == directly; compare it with a
    // squared limit, not a length.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Equal within the engine's tolerance: the squared distance is below 1e-10.
    constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    // The named directions fix the axes: x is right, y is up and z is forward.
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked here; Normalized tests the length before it divides.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector instead of dividing by almost nothing, so
        // the result is not always of unit length. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
        return m > 1e-5f ? *this / m : Zero();
    }
    // Equal within the engine's tolerance: the squared distance is below 1e-10.
    constexpr bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    // Bit-for-bit equality, for tests and caches.
    constexpr bool ExactlyEquals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result: Cross(Right, Up) is Forward,
    // Cross(Up, Right) is Back. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Linear interpolation with t held within [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Without this hold a t outside the range would run past the ends: from 2 to 6, t = 0.25
        // gives 3 and t = 1.5 gives 6, not 8.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

// A default colour is opaque black, unlike Clear, whose alpha is 0.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 8-bit channels, as colours are written in content files.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor keeps the fraction that integer division would drop: 51 becomes 0.2.
        // Channels are not clamped, so 510 becomes 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Compares the four channels with no tolerance, so colours reached by different roundings can
    // differ.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine

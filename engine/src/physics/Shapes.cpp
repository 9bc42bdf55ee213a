// Placing collider volumes in the world and testing them: separating axes for boxes, closest points otherwise.
#include "physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Matrix4x4.h"
#include "engine/Transform.h"

namespace engine::shapes {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Projects p onto the line through a and b, then holds t to the segment. With a at 0, b at 4 and p
// beside 6, t comes out as 1.5, is clamped to 1, and b is returned.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A capsule no longer than it is wide has both ends at one point; the division below would
    // then be by zero.
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Measures the offset from the centre along the box's own axes, clamps each part to its half
// extent and adds the parts up again. A point inside comes back as itself, up to rounding, so its
// distance is about zero. The axes must be of unit length and at right angles.
Vector3 ClosestOnBox(const WorldShape& box, Vector3 p) {
    const Vector3 d = p - box.Center;
    Vector3 q = box.Center;
    const float h[3] = {box.HalfExtents.x, box.HalfExtents.y, box.HalfExtents.z};
    for (int i = 0; i < 3; ++i) q += box.Axis[i] * std::clamp(Vector3::Dot(d, box.Axis[i]), -h[i], h[i]);
    return q;
}

float SqrDistanceToBox(const WorldShape& box, Vector3 p) { return (p - ClosestOnBox(box, p)).SqrMagnitude(); }

// Squared distance between segments p1q1 and p2q2 (closest points of two segments).
float SqrSegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SqrMagnitude();
    const float e = d2.SqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    constexpr float eps = 1e-12f;
    // Segments this short count as points. Sorting them out first keeps the divisions by a and e
    // below away from zero.
    if (a <= eps && e <= eps) return r.SqrMagnitude();
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments make denom nearly zero; any s serves as a start there, so 0 is
            // taken and t is found from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its range it is pinned to that end, and s is worked out again for the
            // pinned end. Keeping the old s could give a distance that is too large.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// The distance from a box along a segment is convex in the segment's parameter: search for its least.
float SqrSegmentBoxDistance(const WorldShape& box, Vector3 a, Vector3 b) {
    float lo = 0.0f;
    float hi = 1.0f;
    // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the
    // segment. On a tie the least value also lies left of m2, so dropping the right third is
    // sound.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (SqrDistanceToBox(box, a + (b - a) * m1) <= SqrDistanceToBox(box, a + (b - a) * m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return SqrDistanceToBox(box, a + (b - a) * ((lo + hi) * 0.5f));
}

// Looks for an axis on which the boxes' shadows do not meet: three face normals of each box, then
// the nine cross products of their edges. One gap is enough to return false; boxes that only touch
// count as overlapping.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    const float ha[3] = {a.HalfExtents.x, a.HalfExtents.y, a.HalfExtents.z};
    const float hb[3] = {b.HalfExtents.x, b.HalfExtents.y, b.HalfExtents.z};
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.Axis[i], b.Axis[j]);
            // Two nearly parallel edges have a cross product near zero, where rounding alone could
            // look like a gap. The small addition widens the reaches so that such an axis does not
            // separate the boxes.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    const Vector3 d = b.Center - a.Center;
    // From here on everything is measured in the axes of a, so t is the centre offset and r turns
    // the axes of b into that frame.
    const float t[3] = {Vector3::Dot(d, a.Axis[0]), Vector3::Dot(d, a.Axis[1]), Vector3::Dot(d, a.Axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            // The centre offset along the cross product of axis i of a and axis j of b,
            // unnormalised. ra and rb carry the same scale, so the comparison holds without a
            // square root.
            const float tl = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (tl > ra + rb) return false;
        }
    }
    return true;
}

// The smallest non-negative root of |o + t d - c|^2 = r^2 past the entry; none when o is inside.
std::optional<float> RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 oc = o - c;
    const float b = Vector3::Dot(oc, d);
    // With d of unit length the quadratic's leading factor is 1. For a sphere of radius 1 whose
    // centre is 5 ahead, b is -5, cc is 24, h is 1 and t is 4.
    const float cc = oc.SqrMagnitude() - r * r;
    if (cc <= 0.0f) return std::nullopt;
    const float h = b * b - cc;
    if (h < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(h);
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace

// Fills only the fields its kind uses, plus the bounds, which enclose the whole shape. The lengths
// of the matrix columns act as scale, so a negative scale does not give a negative size.
WorldShape Place(const Collider& collider) {
    // Everything comes from the one world matrix: its columns are the scaled axes.
    const Matrix4x4 m = collider.Transform().LocalToWorldMatrix();
    Vector3 axis[3];
    float length[3];
    const Vector3 fallback[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        const Vector3 column{m(0, i), m(1, i), m(2, i)};
        length[i] = column.Magnitude();
        // A scale of zero leaves no direction to normalise. The fallback keeps the axis at unit
        // length, and the zero length still flattens the shape.
        axis[i] = length[i] > 0.0f ? column / length[i] : fallback[i];
    }
    WorldShape s;
    s.Kind = collider.Shape();
    s.Center = m.MultiplyPoint(collider.Center);
    switch (s.Kind) {
        case ColliderShape::Box: {
            const Vector3 size = Abs(static_cast<const BoxCollider&>(collider).Size);
            s.HalfExtents = {size.x * length[0] * 0.5f, size.y * length[1] * 0.5f, size.z * length[2] * 0.5f};
            Vector3 extent;
            const float h[3] = {s.HalfExtents.x, s.HalfExtents.y, s.HalfExtents.z};
            for (int i = 0; i < 3; ++i) {
                s.Axis[i] = axis[i];
                // Each axis adds its reach along x, y and z to the bounds. Absolute values are
                // needed because a turned axis may point the negative way.
                extent += Abs(axis[i]) * h[i];
            }
            s.BoundsMin = s.Center - extent;
            s.BoundsMax = s.Center + extent;
            break;
        }
        case ColliderShape::Sphere: {
            // A sphere stays a sphere under uneven scale: the largest of the three lengths wins,
            // so scales 1, 2 and 3 triple the radius.
            s.Radius = std::fabs(static_cast<const SphereCollider&>(collider).Radius) * std::max({length[0], length[1], length[2]});
            s.BoundsMin = s.Center - Vector3::One() * s.Radius;
            s.BoundsMax = s.Center + Vector3::One() * s.Radius;
            break;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            const int a = std::clamp(capsule.Direction, 0, 2);
            const float across = std::max(length[(a + 1) % 3], length[(a + 2) % 3]);
            s.Radius = std::fabs(capsule.Radius) * across;
            // Height counts the round ends, so it cannot be less than two radii. Height 2 and
            // radius 0.5 give a half segment of 0.5; height 0.5 with the same radius is raised to
            // 1, which gives 0 and leaves a sphere.
            const float height = std::max(std::fabs(capsule.Height) * length[a], 2.0f * s.Radius);
            const float half = height * 0.5f - s.Radius;
            s.SegmentA = s.Center - axis[a] * half;
            s.SegmentB = s.Center + axis[a] * half;
            const Vector3 lo{std::min(s.SegmentA.x, s.SegmentB.x), std::min(s.SegmentA.y, s.SegmentB.y),
                             std::min(s.SegmentA.z, s.SegmentB.z)};
            const Vector3 hi{std::max(s.SegmentA.x, s.SegmentB.x), std::max(s.SegmentA.y, s.SegmentB.y),
                             std::max(s.SegmentA.z, s.SegmentB.z)};
            s.BoundsMin = lo - Vector3::One() * s.Radius;
            s.BoundsMax = hi + Vector3::One() * s.Radius;
            break;
        }
    }
    return s;
}

// Copies the values as they are set, without the clamping and absolute values of Place. Fields of
// other kinds keep their defaults, so they cannot make two settings of one kind differ.
ShapeSettings SettingsOf(const Collider& collider) {
    ShapeSettings p;
    p.Kind = collider.Shape();
    p.Center = collider.Center;
    switch (p.Kind) {
        case ColliderShape::Box: p.Size = static_cast<const BoxCollider&>(collider).Size; break;
        case ColliderShape::Sphere: p.Radius = static_cast<const SphereCollider&>(collider).Radius; break;
        case ColliderShape::Capsule: {
            const auto& c = static_cast<const CapsuleCollider&>(collider);
            p.Radius = c.Radius;
            p.Height = c.Height;
            p.Direction = c.Direction;
            break;
        }
    }
    return p;
}

// Mixed pairs are handled in one order, and the opposite order swaps its arguments and calls
// again. Comparing squared distances avoids square roots, and touching shapes overlap.
bool Overlap(const WorldShape& a, const WorldShape& b) {
    using K = ColliderShape;
    if (a.Kind == K::Box && b.Kind == K::Box) return BoxBox(a, b);
    if (a.Kind == K::Sphere && b.Kind == K::Sphere) {
        const float r = a.Radius + b.Radius;
        return (a.Center - b.Center).SqrMagnitude() <= r * r;
    }
    if (a.Kind == K::Box && b.Kind == K::Sphere) return SqrDistanceToBox(a, b.Center) <= b.Radius * b.Radius;
    if (a.Kind == K::Sphere && b.Kind == K::Box) return Overlap(b, a);
    if (a.Kind == K::Capsule && b.Kind == K::Sphere) {
        const float r = a.Radius + b.Radius;
        return (ClosestOnSegment(b.Center, a.SegmentA, a.SegmentB) - b.Center).SqrMagnitude() <= r * r;
    }
    if (a.Kind == K::Sphere && b.Kind == K::Capsule) return Overlap(b, a);
    if (a.Kind == K::Capsule && b.Kind == K::Capsule) {
        const float r = a.Radius + b.Radius;
        return SqrSegmentDistance(a.SegmentA, a.SegmentB, b.SegmentA, b.SegmentB) <= r * r;
    }
    if (a.Kind == K::Capsule && b.Kind == K::Box) return SqrSegmentBoxDistance(b, a.SegmentA, a.SegmentB) <= a.Radius * a.Radius;
    // Ends after one swap because capsule with box is handled above. Another kind would need its
    // pairs added before this line, or the swapping would not end.
    return Overlap(b, a);  // box with capsule
}

std::optional<RaycastHit> Raycast(const WorldShape& s, const Ray& ray, float maxDistance) {
    const Vector3 o = ray.Origin;
    // Unit length makes each t a distance in world units, which maxDistance and hit.Distance rely
    // on.
    const Vector3 d = ray.Direction.Normalized();
    if (d.SqrMagnitude() == 0.0f) return std::nullopt;
    std::optional<float> hitT;
    Vector3 normal;
    switch (s.Kind) {
        case ColliderShape::Sphere: {
            hitT = RaySphere(o, d, s.Center, s.Radius);
            if (hitT) normal = (o + d * *hitT - s.Center).Normalized();
            break;
        }
        case ColliderShape::Box: {
            const float h[3] = {s.HalfExtents.x, s.HalfExtents.y, s.HalfExtents.z};
            const Vector3 rel = o - s.Center;
            float tMin = -std::numeric_limits<float>::infinity();
            float tMax = std::numeric_limits<float>::infinity();
            int enterAxis = -1;
            float enterSign = 0.0f;
            bool inside = true;
            for (int i = 0; i < 3; ++i) {
                const float p = Vector3::Dot(rel, s.Axis[i]);
                const float v = Vector3::Dot(d, s.Axis[i]);
                if (std::fabs(p) > h[i]) inside = false;
                // A ray running along this pair of faces never crosses them: it misses if it
                // starts outside them, and otherwise they set no limit.
                if (std::fabs(v) < 1e-12f) {
                    if (std::fabs(p) > h[i]) return std::nullopt;
                    continue;
                }
                // Distances to the two faces across axis i. With half extent 1, p at -5 and v at 1
                // they are 4 and 6, and the normal faces back along the axis; the swap covers rays
                // coming from the other side.
                float t1 = (-h[i] - p) / v;
                float t2 = (h[i] - p) / v;
                float sign = -1.0f;
                if (t1 > t2) {
                    std::swap(t1, t2);
                    sign = 1.0f;
                }
                // The ray is inside the box only once it has entered all three pairs of faces, so
                // the latest entry counts and its axis gives the normal.
                if (t1 > tMin) {
                    tMin = t1;
                    enterAxis = i;
                    enterSign = sign;
                }
                tMax = std::min(tMax, t2);
                if (tMin > tMax) return std::nullopt;
            }
            if (inside || tMin < 0.0f || enterAxis < 0) return std::nullopt;
            hitT = tMin;
            normal = s.Axis[enterAxis] * enterSign;
            break;
        }
        case ColliderShape::Capsule: {
            // Needed before the parts are tried: a start inside one part could still find an entry
            // into another.
            if ((ClosestOnSegment(o, s.SegmentA, s.SegmentB) - o).SqrMagnitude() <= s.Radius * s.Radius) return std::nullopt;
            const auto consider = [&](std::optional<float> t) {
                if (t && (!hitT || *t < *hitT)) hitT = t;
            };
            consider(RaySphere(o, d, s.SegmentA, s.Radius));
            consider(RaySphere(o, d, s.SegmentB, s.Radius));
            const Vector3 ba = s.SegmentB - s.SegmentA;
            const Vector3 oa = o - s.SegmentA;
            const float baba = Vector3::Dot(ba, ba);
            const float bard = Vector3::Dot(ba, d);
            const float baoa = Vector3::Dot(ba, oa);
            const float a = baba - bard * bard;
            // The side is tested as an endless cylinder. A ray parallel to it, or a segment of no
            // length, leaves only the end spheres to hit.
            if (baba > 0.0f && a > 1e-9f) {
                const float b = baba * Vector3::Dot(d, oa) - baoa * bard;
                const float c = baba * oa.SqrMagnitude() - baoa * baoa - s.Radius * s.Radius * baba;
                const float hh = b * b - a * c;
                if (hh >= 0.0f) {
                    const float t = (-b - std::sqrt(hh)) / a;
                    const float y = baoa + t * bard;
                    // y is the place along the segment scaled by baba, so these limits keep only
                    // hits between the two ends; beyond them the spheres answer.
                    if (t >= 0.0f && y > 0.0f && y < baba) consider(t);
                }
            }
            if (hitT) {
                const Vector3 p = o + d * *hitT;
                normal = (p - ClosestOnSegment(p, s.SegmentA, s.SegmentB)).Normalized();
            }
            break;
        }
    }
    if (!hitT || *hitT > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.Distance = *hitT;
    hit.Point = o + d * *hitT;
    hit.Normal = normal;
    return hit;
}

}  // namespace engine::shapes

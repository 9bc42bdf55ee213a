// The track sampled by distance: the curves, the sample tables, positions, rotations and flags along it,
// and the stretch lookup against a plain walk over the stretches, bit for bit and without allocating.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <random>

#include "Models/World/Paths/Bezier.h"
#include "Models/World/Paths/BezierPath.h"
#include "Models/World/Paths/StretchFinder.h"
#include "NetworkFixtures.h"

using engine::Vector3;
using namespace network_test;

// Counts allocations made while a test asks for it, to show that lookups allocate nothing.
namespace {
std::atomic<bool> countAllocations{false};
std::atomic<int> allocations{0};
}  // namespace

// These replace the global allocation functions, so malloc and free pair up by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (countAllocations) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The non-throwing forms too, so every allocation pairs with a release from the same family.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countAllocations) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

struct Sample {
    Vector3 Position;
    Vector3 Rotation;
    bool IsInAirspace = false;
    bool IsInTubeAccelerator = false;
};

Sample Lookup(const BezierPath& path, float dist) {
    Sample s;
    s.Position = path.GetPositionByDistance(dist, s.Rotation, s.IsInAirspace, s.IsInTubeAccelerator);
    return s;
}

// The lookup as a walk: stretch lengths subtracted one by one from the distance, then the ten samples.
Sample Walk(const BezierPath& path, float dist) {
    const auto& points = path.PathPoints();
    std::size_t i = 0;
    float t = 0.0f;
    if (dist > 0.0f) {
        bool pastEnd = true;
        for (i = 0; i + 1 < points.size(); ++i) {
            dist -= points[i].Distance;
            if (!(dist > 0.0f)) {
                pastEnd = false;
                break;
            }
        }
        if (pastEnd) {
            i = points.size() - 2;
            t = 1.0f;
        } else {
            float r = dist + points[i].Distance;
            int k = 0;
            for (; k < 9; ++k) {
                r -= points[i].InternalDistance[k];
                if (!(r > 0.0f)) break;
            }
            if (k == 9) r -= points[i].InternalDistance[9];
            const float sample = points[i].InternalDistance[k];
            t = static_cast<float>(k) / 10.0f + (sample > 0.0f ? (r + sample) / sample : 0.0f) / 10.0f;
        }
    }
    Sample s;
    s.IsInAirspace = points[i].WayPoint->IsInAirspace;
    s.IsInTubeAccelerator = points[i].WayPoint->IsInTubeAccelerator;
    s.Rotation = points[i].BezierRotation.GetPointAtTime(t);
    s.Position = points[i].BezierPosition.GetPointAtTime(t);
    return s;
}

bool WalksPastTheEnd(const BezierPath& path, float dist) {
    if (!(dist > 0.0f)) return false;
    for (const auto& point : path.PathPoints()) {
        dist -= point.Distance;
        if (!(dist > 0.0f)) return false;
    }
    return true;
}

bool Bitwise(const Sample& a, const Sample& b) {
    const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return same(a.Position.x, b.Position.x) && same(a.Position.y, b.Position.y) && same(a.Position.z, b.Position.z) &&
           same(a.Rotation.z, b.Rotation.z) && a.IsInAirspace == b.IsInAirspace &&
           a.IsInTubeAccelerator == b.IsInTubeAccelerator;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Bezier, CurvesWithAndWithoutHandles) {
    const Bezier handles({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {3, 0, 0});
    EXPECT_TRUE(handles.GetPointAtTime(0.5f).ExactlyEquals({1.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(handles.GetPointAtTime(0.0f).ExactlyEquals({0, 0, 0}));
    EXPECT_TRUE(handles.GetPointAtTime(1.0f).ExactlyEquals({3, 0, 0}));

    // Without handles a straight segment eased as 3t^2 - 2t^3.
    const Bezier straight({2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {12, 0, 0});
    EXPECT_NEAR(straight.GetPointAtTime(0.1f).x, 2.0f + 10.0f * 0.028f, 1e-5f);

    // Control points all within tolerance of zero keep zero coefficients: the curve stays at its start.
    const Bezier tiny({1e-6f, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2e-6f, 0});
    EXPECT_TRUE(tiny.GetPointAtTime(1.0f).ExactlyEquals({1e-6f, 0, 0}));
}

TEST(BezierPath, AStraightTrackOfTenUnits) {
    const BezierPath path({Point(0.0f, 0, 0, 10.0f), Point(10.0f, 0, 0, 30.0f)});
    const auto& first = path.PathPoints()[0];
    EXPECT_NEAR(first.Distance, 10.0f, 1e-5f);
    const float expected[10] = {0.28f, 0.76f, 1.12f, 1.36f, 1.48f, 1.48f, 1.36f, 1.12f, 0.76f, 0.28f};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(first.InternalDistance[k], expected[k], 1e-5f) << k;
    // The last point only ends the track.
    EXPECT_EQ(path.PathPoints()[1].Distance, 0.0f);

    ExpectNear(Lookup(path, 5.0f).Position, {5, 0, 0});
    ExpectNear(Lookup(path, 5.0f).Rotation, {0, 0, 20.0f});
    // Exact at the samples' ends, and close between them, where the parameter is interpolated linearly.
    ExpectNear(Lookup(path, 1.04f).Position, {1.04f, 0, 0});
    ExpectNear(Lookup(path, 2.5f).Position, {2.5f, 0, 0}, 0.02f);
    for (const float before : {0.0f, -0.0f, -3.0f, -1e30f}) {
        EXPECT_TRUE(Lookup(path, before).Position.ExactlyEquals({0, 0, 0})) << before;
        EXPECT_EQ(Lookup(path, before).Rotation.z, 10.0f) << before;
    }
    EXPECT_TRUE(Lookup(path, 12.0f).Position.ExactlyEquals({10, 0, 0}));
    EXPECT_EQ(Lookup(path, 12.0f).Rotation.z, 30.0f);
    EXPECT_TRUE(path.IsEndPath(12.0f));
    EXPECT_FALSE(path.IsEndPath(9.0f));
    EXPECT_FALSE(path.IsEndPath(0.0f));
    EXPECT_FALSE(path.IsEndPath(-5.0f));
    // A distance that is no number is not positive: the lookup stays at the start and the track goes on.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(path.IsEndPath(nan));
    EXPECT_TRUE(Lookup(path, nan).Position.ExactlyEquals({0, 0, 0}));
}

TEST(BezierPath, AlongACornerAndOverARepeatedPoint) {
    // (0,0,0) -> (10,0,0) -> a second copy of that corner with other flags -> climbing to (10,5,5).
    const BezierPath path({Point(0.0f), Point(10.0f, 0, 0, 0.0f, true), Point(10.0f, 0, 0, 4.0f, false, true),
                           Point(10.0f, 5.0f, 5.0f, 8.0f)});
    const float firstLength = path.PathPoints()[0].Distance;
    EXPECT_EQ(path.PathPoints()[1].Distance, 0.0f);
    const float climb = path.PathPoints()[2].Distance;
    EXPECT_NEAR(climb, std::sqrt(50.0f), 1e-5f);

    const Sample start = Lookup(path, 1.0f);
    EXPECT_FALSE(start.IsInAirspace || start.IsInTubeAccelerator);
    // At the corner the first stretch is still the one in use, ending at its end point.
    const Sample corner = Lookup(path, firstLength);
    ExpectNear(corner.Position, {10, 0, 0});
    EXPECT_FALSE(corner.IsInAirspace);
    // Just past it the empty stretch is passed over: the flags are those of the second copy, and the train
    // heads up the climb, halfway at half its length.
    const Sample past = Lookup(path, firstLength + 0.01f);
    EXPECT_TRUE(past.IsInTubeAccelerator);
    EXPECT_FALSE(past.IsInAirspace);
    EXPECT_NEAR(past.Position.x, 10.0f, 1e-6f);
    EXPECT_GT(past.Position.y, 0.0f);
    EXPECT_EQ(past.Position.y, past.Position.z);
    const Sample half = Lookup(path, firstLength + climb / 2.0f);
    ExpectNear(half.Position, {10.0f, 2.5f, 2.5f}, 1e-4f);
    EXPECT_NEAR(half.Rotation.z, 6.0f, 1e-4f);
    // Past the end: the end of the last stretch, with the flags of the point that opens it.
    const Sample end = Lookup(path, 1000.0f);
    EXPECT_TRUE(end.Position.ExactlyEquals({10.0f, 5.0f, 5.0f}));
    EXPECT_EQ(end.Rotation.z, 8.0f);
    EXPECT_TRUE(end.IsInTubeAccelerator);
}

TEST(BezierPath, TracksOfFewerThanTwoPoints) {
    const BezierPath single({Point(3.0f, 0, 0, 2.0f, true)});
    const Sample s = Lookup(single, 4.0f);
    EXPECT_TRUE(s.Position.ExactlyEquals({3, 0, 0}));
    EXPECT_TRUE(s.IsInAirspace);
    EXPECT_TRUE(single.IsEndPath(0.5f));
    EXPECT_FALSE(single.IsEndPath(0.0f));
    EXPECT_FALSE(single.IsEndPath(std::numeric_limits<float>::quiet_NaN()));
    const BezierPath empty({});
    EXPECT_TRUE(Lookup(empty, 1.0f).Position.ExactlyEquals({0, 0, 0}));
    EXPECT_TRUE(empty.IsEndPath(1.0f));
}

TEST(BezierPath, LookupEqualsTheWalkOverTheStretchesBitForBit) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int track = 0; track < 60; ++track) {
        // Stretch lengths over several orders of magnitude, with repeated points and exact grid values.
        std::vector<WayPointPtr> points{Point(0.0f)};
        const int count = 2 + static_cast<int>(random() % 400);
        Vector3 at{0, 0, 0};
        for (int i = 1; i < count; ++i) {
            const int kind = static_cast<int>(random() % 6);
            if (kind == 0) {
                points.push_back(points.back());
                continue;
            }
            const float scale = std::pow(10.0f, static_cast<float>(random() % 7) - 3.0f);
            const Vector3 step = kind == 1 ? Vector3{0.125f * static_cast<float>(random() % 40), 0, 0}
                                           : Vector3{unit(random) * scale, (unit(random) - 0.5f) * scale, unit(random)};
            at += step;
            points.push_back(Point(at.x, at.y, at.z, unit(random) * 10.0f, random() % 2 == 0, random() % 3 == 0));
        }
        const BezierPath path(points);
        double total = 0.0;
        std::vector<float> marks;
        for (const auto& point : path.PathPoints()) {
            total += point.Distance;
            marks.push_back(static_cast<float>(total));
        }
        for (int q = 0; q < 300; ++q) marks.push_back(unit(random) * static_cast<float>(total) * 1.1f - 1.0f);
        const std::size_t exact = marks.size();
        for (std::size_t m = 0; m < exact; ++m) {
            marks.push_back(std::nextafter(marks[m], 0.0f));
            marks.push_back(std::nextafter(marks[m], 1e30f));
        }
        for (const float dist : marks) {
            ASSERT_TRUE(Bitwise(Lookup(path, dist), Walk(path, dist))) << "track " << track << " at " << dist;
            ASSERT_EQ(path.IsEndPath(dist), WalksPastTheEnd(path, dist)) << "track " << track << " at " << dist;
        }
    }
}

TEST(StretchFinder, FindsTheStopOfTheOneByOneSubtraction) {
    // Lengths that the subtraction rounds away, lengths halfway between grid points, zeros, and ordinary ones.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int set = 0; set < 200; ++set) {
        std::vector<float> lengths;
        const int count = 1 + static_cast<int>(random() % 3000);
        const int style = set % 4;
        for (int i = 0; i < count; ++i) {
            switch (style) {
                case 0: lengths.push_back(unit(random) * 10.0f); break;
                case 1: lengths.push_back(std::ldexp(static_cast<float>(random() % 8), -static_cast<int>(random() % 30))); break;
                case 2: lengths.push_back(random() % 50 == 0 ? 100.0f : 1e-5f * unit(random)); break;
                default: lengths.push_back(std::ldexp(1.0f + unit(random), static_cast<int>(random() % 20) - 10)); break;
            }
        }
        const StretchFinder finder(lengths);
        double total = 0.0;
        for (const float length : lengths) total += length;
        for (int q = 0; q < 200; ++q) {
            const float dist = q == 0 ? std::numeric_limits<float>::infinity()
                                      : std::nextafter(unit(random) * static_cast<float>(total * 1.05) + 1e-30f,
                                                       q % 2 ? 0.0f : 1e30f);
            float remainder = dist;
            std::optional<std::size_t> stop;
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                remainder -= lengths[i];
                if (!(remainder > 0.0f)) {
                    stop = i;
                    break;
                }
            }
            const auto found = finder.Find(dist);
            ASSERT_EQ(found.has_value(), stop.has_value()) << "set " << set << " at " << dist;
            if (!stop) continue;
            ASSERT_EQ(found->Stretch, *stop) << "set " << set << " at " << dist;
            ASSERT_EQ(std::memcmp(&found->Remainder, &remainder, sizeof remainder), 0) << "set " << set;
        }
    }
}

TEST(BezierPath, LookupsAllocateNothing) {
    std::vector<WayPointPtr> points;
    for (int i = 0; i < 5000; ++i) points.push_back(Point(static_cast<float>(i) * 1.5f, std::sin(i * 0.1f), 0.0f));
    const BezierPath path(points);
    Vector3 rotation;
    bool air = false, accelerator = false;
    float sum = 0.0f;
    allocations = 0;
    countAllocations = true;
    for (float dist = -5.0f; dist < 8000.0f; dist += 0.37f) {
        sum += path.GetPositionByDistance(dist, rotation, air, accelerator).x;
        sum += path.IsEndPath(dist) ? 1.0f : 0.0f;
    }
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(sum, 0.0f);
}

// Euler angles (Z, then X, then Y; left-handed, Y up), rotations of vectors, matrices and their inverses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares each component on its own, so a failure names the axis that is off. The tolerance is
// absolute, in the units of the values passed in.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they turn every axis alike.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    // Comparing components would not do, because q and -q are the same rotation with opposite
    // signs. Three turned axes fix a rotation completely.
    ExpectNear(a * Vector3::Right(), b * Vector3::Right());
    ExpectNear(a * Vector3::Up(), b * Vector3::Up());
    ExpectNear(a * Vector3::Forward(), b * Vector3::Forward());
}

}  // namespace

TEST(Quaternion, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw right: forward goes to +x
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},   // pitch down: forward goes to -y
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},       // roll: right goes to +y
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Three different angles, none of them zero or a right angle, and a vector off every axis, so
    // that applying the turns in another order would give a visibly different result.
    const Vector3 e{30.0f, 45.0f, 60.0f};
    const Vector3 v{0.3f, -0.7f, 1.1f};
    // Read from the inside out: the innermost product turns v about Z, the next about X and the
    // outermost about Y.
    const Vector3 stepwise =
        Quaternion::AngleAxis(e.y, Vector3::Up()) *
        (Quaternion::AngleAxis(e.x, Vector3::Right()) * (Quaternion::AngleAxis(e.z, Vector3::Forward()) * v));
    ExpectNear(Quaternion::Euler(e) * v, stepwise, 1e-5f);
}

// Sets angles, reads them back and checks the reading twice: against the listed angles, and as a
// rotation. For example, -10 reads as 350, and 370 reads as 10.
TEST(Quaternion, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 set;
        Vector3 read;  // the same rotation, each angle in [0, 360)
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 200, 300}, {45, 200, 300}},
        {{300, 90, 15}, {300, 90, 15}},
        {{89, 10, 20}, {89, 10, 20}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{120, 0, 0}, {60, 180, 180}},  // past straight down reads as turned round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        const Vector3 read = Quaternion::Euler(c.set).EulerAngles();
        for (float a : {read.x, read.y, read.z}) {
            EXPECT_GE(a, 0.0f);
            // The upper end is excluded, so a full turn has to read as 0 and not as 360, even
            // after rounding.
            EXPECT_LT(a, 360.0f);
        }
        ExpectNear(read, c.read, 2e-3f);
        ExpectSameRotation(Quaternion::Euler(read), Quaternion::Euler(c.set));
    }
}

// With a pitch of 90 or 270, yaw and roll turn about the same vertical line, so only their
// combination can be recovered. The reading puts it all into yaw and leaves roll exactly 0: {90,
// 0, 40} is the same rotation as {90, 320, 0}.
TEST(Quaternion, StraightUpOrDownStillRoundTrips) {
    for (const Vector3 e : {Vector3{90, 30, 0}, Vector3{270, 120, 0}, Vector3{90, 0, 40}}) {
        const Vector3 read = Quaternion::Euler(e).EulerAngles();
        EXPECT_EQ(read.z, 0.0f);
        ExpectSameRotation(Quaternion::Euler(read), Quaternion::Euler(e));
    }
}

TEST(Quaternion, LookRotationFacesForwardWithUpKept) {
    const Vector3 dir = Vector3{1.0f, 0.5f, -2.0f}.Normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::Forward(), dir, 1e-5f);
    // A right axis without any height is level, which rules out roll. The up check that follows
    // rules out the one level pose left, upside down.
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);  // no roll
    EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    // Looking straight up still gives a proper rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up(), 1e-5f);
}

TEST(Quaternion, InverseSlerpAndAngle) {
    const Quaternion q = Quaternion::Euler(20, 70, -35);
    // A rotation followed by its inverse must leave every axis where it was.
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // Halfway between no turn and a 90 degree yaw lies 45 degrees from either end.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.0f), b);
}

TEST(Matrix4x4, TrsPlacesAndInverseUndoes) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotation, then translation: (0,0,1) becomes (0,0,2), the yaw of 90 turns that to
    // (2,0,0), and adding (1,2,3) gives (3,2,3). MultiplyVector below leaves out the last step.
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3}, 1e-5f);
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0}, 1e-5f);
    const Matrix4x4 back = Matrix4x4::Inverse(m) * m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(back(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToDepthEnds) {
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    // Depth runs from -1 at the near plane to 1 at the far plane, looking along +z. The values
    // come out this way only after the division by w, which MultiplyPoint includes.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1000.0f}).z, 1.0f, 1e-4f);
    // A point on the top edge of the view at distance 1: tan(30 degrees) up.
    EXPECT_NEAR(p.MultiplyPoint({0, std::tan(3.14159265f / 6.0f), 1.0f}).y, 1.0f, 1e-4f);
}

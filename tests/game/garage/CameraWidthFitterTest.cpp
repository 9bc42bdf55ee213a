// A tall screen keeps the garage camera's width of view by widening its height of view.
#include "Utils/CameraWidthFitter.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// Half the width seen at distance 1, from a vertical angle in degrees: 60 degrees at 16:9 gives
// tan(30°) * 1.778, about 1.026.
float HalfWidth(float fieldOfView, float aspect) {
    return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * aspect;
}

TEST(CameraWidthFitter, WideScreensKeepTheReferenceAndTallOnesItsWidth) {
    const float reference = 16.0f / 9.0f;
    EXPECT_EQ(CameraWidthFitter::FieldOfViewFor(reference, reference, 60.0f), 60.0f);
    EXPECT_EQ(CameraWidthFitter::FieldOfViewFor(21.0f / 9.0f, reference, 60.0f), 60.0f);
    // Keeping that 1.026 takes about 91.5 degrees on a square screen and about 131.6 at 1080 by
    // 2340.
    for (const float aspect : {1.0f, 1080.0f / 2340.0f}) {
        const float fov = CameraWidthFitter::FieldOfViewFor(aspect, reference, 60.0f);
        EXPECT_GT(fov, 60.0f) << aspect;
        EXPECT_LT(fov, 180.0f) << aspect;
        EXPECT_NEAR(HalfWidth(fov, aspect), HalfWidth(60.0f, reference), 1e-4f) << aspect;
    }
}

}  // namespace

// Layout math of the UI: canvas scale factors, anchored rectangles, safe-area anchors.
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::CanvasScaleMode;
using engine::CanvasScaling;
using engine::RectPlacement;
using engine::ScreenRect;
using engine::UiRect;
using engine::Vector2;
namespace UiLayout = engine::UiLayout;

// Checks the layout functions with plain numbers, without an engine or a scene. A placement and
// its parent's rectangle go through Resolve, and the result is compared edge by edge. The
// safe-area and slider helpers write only anchors, so their tests pass those anchors on through
// Resolve to see where a part really lands. In these rectangles y grows upwards.
void ExpectRect(const UiRect& r, float minX, float minY, float maxX, float maxY) {
    EXPECT_FLOAT_EQ(r.Min.x, minX);
    EXPECT_FLOAT_EQ(r.Min.y, minY);
    EXPECT_FLOAT_EQ(r.Max.x, maxX);
    EXPECT_FLOAT_EQ(r.Max.y, maxY);
}

// The width and height ratios are blended by their logarithms, with match as the weight of the
// height. For 3840 x 540 at 0.5 the ratios 2 and 0.5 have logs 1 and -1, whose mean 0 gives a
// scale of 1.
TEST(UiLayout, CanvasScaleFactorFollowsTheMatchedSide) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.0f},   // the reference itself
        {{960, 540}, 0.0f, 0.5f},     // half size either way
        {{960, 540}, 1.0f, 0.5f},
        {{3840, 1080}, 0.0f, 2.0f},   // twice as wide: width decides at 0
        {{3840, 1080}, 1.0f, 1.0f},   // ... height at 1
        {{3840, 540}, 0.5f, 1.0f},    // x2 and x0.5 blend logarithmically to 1
        {{1920, 4320}, 0.5f, 2.0f},   // x1 and x4 give x2, not the arithmetic mean 2.5
        {{1920, 540}, 2.0f, 0.5f},    // a match beyond 1 is held to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        CanvasScaling scaling;
        scaling.ReferenceResolution = {1920, 1080};
        scaling.MatchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(UiLayout::CanvasScaleFactor(scaling, c.screen), c.expected);
    }
}

TEST(UiLayout, CanvasScaleFactorIsOneForDegenerateSizesAndConstantInPixelMode) {
    CanvasScaling scaling;
    // A zero screen width or a zero reference gives a scale of 1, so no zero, infinite or NaN
    // factor reaches the layout.
    EXPECT_EQ(UiLayout::CanvasScaleFactor(scaling, {0, 720}), 1.0f);
    scaling.ReferenceResolution = {0, 0};
    EXPECT_EQ(UiLayout::CanvasScaleFactor(scaling, {1280, 720}), 1.0f);
    scaling.Mode = CanvasScaleMode::ConstantPixelSize;
    scaling.ScaleFactor = 1.5f;
    EXPECT_EQ(UiLayout::CanvasScaleFactor(scaling, {640, 480}), 1.5f);
}

TEST(UiLayout, ResolvePlacesByAnchorsPivotAndOffsets) {
    const UiRect parent{{100, 50}, {500, 250}};  // 400 x 200
    struct Case {
        const char* name;
        RectPlacement p;
        float scale;
        float minX, minY, maxX, maxY;
    };
    // The size is the anchors' span in the parent plus SizeDelta times the canvas scale, and the
    // pivot sits at its own fraction of that span plus the scaled offset. For the 10-unit margin,
    // 400 - 20 = 380 and 200 - 20 = 180 about the centre (300, 150) give 110 to 490 and 60 to 240.
    const Case cases[] = {
        {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}}, 1, 250, 130, 350, 170},
        {"moved from the centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}}, 1, 260, 110, 360, 150},
        {"bottom-left pivot at the top-right corner", {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {30, 20}}, 1, 500, 250, 530, 270},
        {"top-right pivot at the top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}}, 1, 465, 225, 495, 245},
        {"stretched to the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, 1, 100, 50, 500, 250},
        {"stretched with a 10-unit margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, 1, 110, 60, 490, 240},
        {"bar across the bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}}, 1, 100, 55, 500, 85},
        {"offsets grow with the canvas scale", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 20}}, 2, 120, 70, 220, 110},
        {"scale acts about the pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 40}, {0.5f, 2}}, 1, 300, 150, 350, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(UiLayout::Resolve(c.p, parent, c.scale), c.minX, c.minY, c.maxX, c.maxY);
    }
}

TEST(UiLayout, MirroringScaleKeepsMinBelowMax) {
    RectPlacement p;
    p.Pivot = {0, 0};
    p.SizeDelta = {40, 10};
    p.Scale = {-1, 1};
    // The default anchors put the pivot at the parent's centre, (100, 50). A scale of -1 lays the
    // 40 units out to the left, from 100 to 60, and the two edges have to be swapped to keep Min
    // below Max.
    ExpectRect(UiLayout::Resolve(p, {{0, 0}, {200, 100}}), 60, 50, 100, 60);
}

TEST(UiLayout, SafeAreaAnchorsCoverTheAreaAndResolveToIt) {
    const Vector2 screen{2400, 1080};
    const ScreenRect safe{{120, 0}, {2280, 1040}};  // a notch at each side, a bar at the top
    RectPlacement p;
    UiLayout::SafeAreaAnchors(safe, screen, p.AnchorMin, p.AnchorMax);
    EXPECT_FLOAT_EQ(p.AnchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(p.AnchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(p.AnchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(p.AnchorMax.y, 1040.0f / 1080.0f);
    // SizeDelta is added to the anchors' span, so it must be zero for the rectangle to match the
    // safe area exactly.
    p.SizeDelta = {0, 0};
    ExpectRect(UiLayout::Resolve(p, {{0, 0}, screen}), 120, 0, 2280, 1040);

    // Both start at 0.3 to show that they are overwritten: a screen without size gives the full
    // span from 0 to 1.
    Vector2 lo{0.3f, 0.3f}, hi{0.3f, 0.3f};
    UiLayout::SafeAreaAnchors(safe, {0, 0}, lo, hi);
    EXPECT_EQ(lo.x, 0.0f);
    EXPECT_EQ(hi.y, 1.0f);
}

TEST(UiRect, ContainsHoldsMinEdgesAndNotMaxEdges) {
    const UiRect r{{10, 10}, {20, 20}};
    EXPECT_TRUE(r.Contains({10, 10}));
    EXPECT_TRUE(r.Contains({19.9f, 15}));
    EXPECT_FALSE(r.Contains({20, 15}));
    EXPECT_FALSE(r.Contains({15, 9.99f}));
    // The rectangles do not meet, so their intersection contains no point, not even its own Min
    // corner.
    const UiRect none = r.Intersect({{30, 30}, {40, 40}});
    EXPECT_FALSE(none.Contains(none.Min));
}

}  // namespace

namespace {

using engine::SliderDirection;

TEST(UiLayout, SliderTrackPositionsInEveryDirection) {
    const UiRect track{{100, 20}, {300, 60}};  // 200 wide, 40 high
    struct Case {
        SliderDirection d;
        Vector2 point;
        float expected;
    };
    // Only the coordinate along the slider counts: x 150 is (150 - 100) / 200 = 0.25 although y 0
    // lies below the track. The reversed directions give one minus that share.
    const Case cases[] = {
        {SliderDirection::LeftToRight, {150, 0}, 0.25f},
        {SliderDirection::LeftToRight, {50, 40}, 0.0f},     // before the start: held
        {SliderDirection::LeftToRight, {900, 40}, 1.0f},    // past the end: held
        {SliderDirection::RightToLeft, {150, 40}, 0.75f},
        {SliderDirection::BottomToTop, {0, 30}, 0.25f},
        {SliderDirection::TopToBottom, {0, 30}, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.d) << " at " << c.point.x << "," << c.point.y);
        EXPECT_FLOAT_EQ(UiLayout::NormalizedAlong(track, c.d, c.point), c.expected);
    }
    // A track without width would divide by zero; it gives 0 instead.
    EXPECT_EQ(UiLayout::NormalizedAlong({{5, 5}, {5, 9}}, SliderDirection::LeftToRight, {5, 5}), 0.0f);
}

TEST(UiLayout, SliderFillAndHandleAnchorsPlacePartsAtTheValue) {
    // Resolved in a 200 x 40 track, with fill and handle as a slider sets them up.
    const UiRect track{{100, 20}, {300, 60}};
    struct Case {
        SliderDirection d;
        float t;
        UiRect fill;
        UiRect handle;  // 20 x 50 handle
    };
    // At 0.25 from the left the fill spans 100 to 150. The handle's anchors meet at x 150, where
    // its width of 20 reaches from 140 to 160, while its height is the track's 40 plus 10. A value
    // of 7 is held to 1.
    const Case cases[] = {
        {SliderDirection::LeftToRight, 0.25f, {{100, 20}, {150, 60}}, {{140, 15}, {160, 65}}},
        {SliderDirection::RightToLeft, 0.25f, {{250, 20}, {300, 60}}, {{240, 15}, {260, 65}}},
        {SliderDirection::BottomToTop, 0.5f, {{100, 20}, {300, 40}}, {{100, 15}, {300, 65}}},
        {SliderDirection::TopToBottom, 0.25f, {{100, 50}, {300, 60}}, {{100, 25}, {300, 75}}},
        {SliderDirection::LeftToRight, 7.0f, {{100, 20}, {300, 60}}, {{290, 15}, {310, 65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.d) << " at " << c.t);
        RectPlacement fill;
        fill.SizeDelta = {0, 0};
        UiLayout::SliderFillAnchors(c.d, c.t, fill.AnchorMin, fill.AnchorMax);
        ExpectRect(UiLayout::Resolve(fill, track), c.fill.Min.x, c.fill.Min.y, c.fill.Max.x, c.fill.Max.y);
        RectPlacement handle;
        // Beyond the anchors' span: horizontal handles 20 wide and 10 taller than the track,
        // vertical ones 50 high and as wide as the track.
        const bool horizontal = c.d == SliderDirection::LeftToRight || c.d == SliderDirection::RightToLeft;
        handle.SizeDelta = horizontal ? Vector2{20, 10} : Vector2{0, 50};
        UiLayout::SliderHandleAnchors(c.d, c.t, handle.AnchorMin, handle.AnchorMax);
        ExpectRect(UiLayout::Resolve(handle, track), c.handle.Min.x, c.handle.Min.y, c.handle.Max.x, c.handle.Max.y);
    }
}

}  // namespace

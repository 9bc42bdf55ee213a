// Canvas scaling, anchored rectangles and safe-area anchors.
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <utility>

namespace engine::UiLayout {

namespace {

// Works out where UI rectangles lie: a canvas scale from the screen size, a rectangle from its
// parent and anchors, and the anchors for safe areas and sliders. The functions keep no state;
// some write their result through reference parameters. Anchors are fractions of the parent, 0 at
// its Min and 1 at its Max, and Resolve turns them into positions. NormalizedAlong and the slider
// functions read a direction the same way, so a value taken from a point puts the handle back at
// that point.
constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

float CanvasScaleFactor(const CanvasScaling& scaling, Vector2 screenSize) {
    if (scaling.Mode == CanvasScaleMode::ConstantPixelSize) return scaling.ScaleFactor > 0.0f ? scaling.ScaleFactor : 1.0f;
    const Vector2 ref = scaling.ReferenceResolution;
    // A zero or negative size has no finite logarithm, so the scale falls back to 1.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    float match = scaling.MatchWidthOrHeight;
    match = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match);
    // Blending the logarithms keeps a screen twice as wide and half as high at scale 1 for match 0.5.
    const float logWidth = std::log2(screenSize.x / ref.x);
    const float logHeight = std::log2(screenSize.y / ref.y);
    // Match 0 follows the width alone and 1 the height alone. With a screen 4 times the reference
    // width and the same height, match 0.5 gives 2 + (0 - 2) * 0.5 = 1, a scale of 2.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

UiRect Resolve(const RectPlacement& p, const UiRect& parent, float scale) {
    const Vector2 parentSize = parent.Size();
    const Vector2 anchorLow = parent.Min + Mul(parentSize, p.AnchorMin);
    const Vector2 anchorHigh = parent.Min + Mul(parentSize, p.AnchorMax);
    const Vector2 span = anchorHigh - anchorLow;
    // Only SizeDelta and AnchoredPosition take the scale, as the span comes from the parent's
    // resolved size. On one axis, with parent 0..100, both anchors and the pivot at 0.5, SizeDelta
    // 20, position 10 and scale 1: span 0, size 20, pivot point 60, result 50..70.
    const Vector2 size = span + p.SizeDelta * scale;
    const Vector2 pivotPoint = anchorLow + Mul(span, p.Pivot) + p.AnchoredPosition * scale;
    const Vector2 low = pivotPoint - Mul(size, p.Pivot);
    const Vector2 high = low + size;
    // The placement's own Scale works about the pivot point, which therefore stays put.
    UiRect r{pivotPoint + Mul(low - pivotPoint, p.Scale), pivotPoint + Mul(high - pivotPoint, p.Scale)};
    // A negative scale mirrors the rectangle; keep Min below Max all the same.
    if (r.Max.x < r.Min.x) std::swap(r.Min.x, r.Max.x);
    if (r.Max.y < r.Min.y) std::swap(r.Min.y, r.Max.y);
    return r;
}

void SafeAreaAnchors(const ScreenRect& safeArea, Vector2 screenSize, Vector2& anchorMin, Vector2& anchorMax) {
    // With no screen size to divide by, the anchors cover the whole parent.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        return;
    }
    anchorMin = {safeArea.Min.x / screenSize.x, safeArea.Min.y / screenSize.y};
    anchorMax = {safeArea.Max.x / screenSize.x, safeArea.Max.y / screenSize.y};
}

namespace {

constexpr bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
constexpr bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

float NormalizedAlong(const UiRect& track, SliderDirection direction, Vector2 point) {
    const bool horizontal = Horizontal(direction);
    const float low = horizontal ? track.Min.x : track.Min.y;
    const float high = horizontal ? track.Max.x : track.Max.y;
    // An empty track would divide by zero; the answer is 0 in either direction, since the reversal
    // comes after.
    if (high <= low) return 0.0f;
    const float t = Clamp01(((horizontal ? point.x : point.y) - low) / (high - low));
    // On a track from 100 to 300, x = 150 gives 0.25, or 0.75 from right to left.
    return Reversed(direction) ? 1.0f - t : t;
}

void SliderFillAnchors(SliderDirection direction, float normalized, Vector2& anchorMin, Vector2& anchorMax) {
    const float t = Clamp01(normalized);
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // Only the edge that moves is changed, so the fill grows from the side where the direction
    // starts: RightToLeft at 0.25 covers x from 0.75 to 1.
    switch (direction) {
        case SliderDirection::LeftToRight: anchorMax.x = t; break;
        case SliderDirection::RightToLeft: anchorMin.x = 1.0f - t; break;
        case SliderDirection::BottomToTop: anchorMax.y = t; break;
        case SliderDirection::TopToBottom: anchorMin.y = 1.0f - t; break;
    }
}

void SliderHandleAnchors(SliderDirection direction, float normalized, Vector2& anchorMin, Vector2& anchorMax) {
    const float t = Clamp01(normalized);
    // Both anchors meet at this point along the track, so the handle's length there comes from its
    // SizeDelta alone, while across the track it spans the parent.
    const float at = Reversed(direction) ? 1.0f - t : t;
    if (Horizontal(direction)) {
        anchorMin = {at, 0.0f};
        anchorMax = {at, 1.0f};
    } else {
        anchorMin = {0.0f, at};
        anchorMax = {1.0f, at};
    }
}

}  // namespace engine::UiLayout

// The layout math of the user interface: canvas scaling, rectangles placed by anchors, the safe area.
#pragma once

#include "engine/Platform.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

// How a rectangle sits in its parent: anchors and pivot in 0..1 of the parent, offsets in canvas units.
struct RectPlacement {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition;  // from the anchors' reference point (weighted by the pivot) to the pivot
    Vector2 SizeDelta{100.0f, 100.0f};  // size beyond the span between the anchors
    Vector2 Scale{1.0f, 1.0f};          // about the pivot, applied after the size
};

enum class CanvasScaleMode {
    ConstantPixelSize,  // one canvas unit is ScaleFactor pixels
    ScaleWithScreenSize,  // units follow the screen, against a reference resolution
};

struct CanvasScaling {
    CanvasScaleMode Mode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 ReferenceResolution{1920.0f, 1080.0f};
    // 0 matches the width, 1 the height; in between blends the two on a logarithmic scale.
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactor = 1.0f;  // ConstantPixelSize only
};

// The way a slider's value grows across its track.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace UiLayout {

// Pixels per canvas unit on a screen of that size; a zero or negative size or reference gives 1.
float CanvasScaleFactor(const CanvasScaling& scaling, Vector2 screenSize);

// The rectangle placed in parent, in the parent's units; scale is the pixels per unit the
// offsets are multiplied by (the canvas scale factor when parent is in screen pixels).
UiRect Resolve(const RectPlacement& placement, const UiRect& parent, float scale = 1.0f);

// Anchors that make a rectangle with zero offsets cover the safe area of a screen of that size;
// the whole screen (0..1) when the size is not positive.
void SafeAreaAnchors(const ScreenRect& safeArea, Vector2 screenSize, Vector2& anchorMin, Vector2& anchorMax);

// Where a point lies along a track in that direction, 0 at its start, 1 at its end, held to 0..1.
// A track without length gives 0.
float NormalizedAlong(const UiRect& track, SliderDirection direction, Vector2 point);
// Anchors in the track for a fill that runs from the track's start to the normalized position.
void SliderFillAnchors(SliderDirection direction, float normalized, Vector2& anchorMin, Vector2& anchorMax);
// Anchors in the track for a handle across it at the normalized position.
void SliderHandleAnchors(SliderDirection direction, float normalized, Vector2& anchorMin, Vector2& anchorMax);

}  // namespace UiLayout

}  // namespace engine

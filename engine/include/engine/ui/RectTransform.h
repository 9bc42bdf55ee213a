// A UI object's rectangle: anchors and pivot in its parent's rectangle, offsets in canvas units.
#pragma once

#include "engine/Component.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// Sits beside the object's Transform; its local scale (x, y) scales the rectangle about the pivot.
// Rotation plays no part in UI layout.
class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition;
    Vector2 SizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    // A fixed size at a point of the parent (anchors together), keeping the pivot.
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

    RectPlacement Placement() const;
    // The rectangle on screen now, in pixels; empty when the object is under no canvas.
    UiRect ScreenRect() const;
    // The rectangle's size in canvas units.
    Vector2 Size() const;
    // The nearest canvas at or above this object.
    Canvas* OwningCanvas() const;
};

}  // namespace engine

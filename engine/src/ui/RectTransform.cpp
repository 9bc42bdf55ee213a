// Resolving a rectangle through its parents up to the canvas.
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Sets a rectangle's anchors, offset and size, and resolves them to the screen. ScreenRect
// recurses through the nearest ancestor that has a RectTransform until it reaches the canvas,
// whose rectangle is the screen, and Size turns the result back into canvas units.
void RectTransform::Stretch() {
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    AnchoredPosition = {0.0f, 0.0f};
    SizeDelta = {0.0f, 0.0f};
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    AnchorMin = anchor;
    AnchorMax = anchor;
    AnchoredPosition = anchoredPosition;
    SizeDelta = size;
}

RectPlacement RectTransform::Placement() const {
    const Vector3 scale = Transform().LocalScale();
    return {AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta, {scale.x, scale.y}};
}

Canvas* RectTransform::OwningCanvas() const { return GameObject().GetComponentInParent<Canvas>(); }

UiRect RectTransform::ScreenRect() const {
    // The canvas' own object covers the screen, whatever its rectangle says.
    if (const Canvas* canvas = GameObject().GetComponent<Canvas>()) return canvas->ScreenRect();
    const Canvas* canvas = OwningCanvas();
    if (canvas == nullptr) return {};
    UiRect parent = canvas->ScreenRect();
    // Ancestors without a RectTransform are passed over, which matches the walk that draws the
    // canvas.
    for (const engine::Transform* p = Transform().Parent(); p != nullptr; p = p->Parent()) {
        if (const auto* rect = p->GameObject().GetComponent<RectTransform>()) {
            parent = rect->ScreenRect();
            break;
        }
        // A canvas without a RectTransform ends the search, and parent stays the canvas' screen
        // rectangle.
        if (p->GameObject().GetComponent<Canvas>() != nullptr) break;
    }
    return UiLayout::Resolve(Placement(), parent, canvas->ScaleFactor());
}

Vector2 RectTransform::Size() const {
    const Canvas* canvas = OwningCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // 200 pixels wide at a scale of 2 gives 100 canvas units.
    return ScreenRect().Size() / scale;
}

}  // namespace engine

// Something a canvas draws in a rectangle: a colour, whether it catches pointers, and its drawing.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RenderFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Raycast targets catch pointers: a press on them belongs to the UI, not to the world below.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Set by the widget that uses this graphic (pressed, not interactable); multiplies the colour.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    // The colour drawn: the colour times the state tint.
    Color DrawColor() const;

    // Appends this graphic's drawing for the rectangle, with scale pixels per canvas unit.
    virtual void AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                               const std::optional<UiRect>& clip) const = 0;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine

// What a widget learns about a pointer (the mouse's left button or one finger) and how it hears of it.
#pragma once

#include "engine/Vector.h"

namespace engine {

struct UiPointerEvent {
    int PointerId = 0;        // MousePointerId for the mouse, else the touch id
    Vector2 Position;         // screen pixels, origin bottom-left
    Vector2 PressPosition;    // where the press began
    Vector2 Delta;            // movement since the last event of this pointer
};

// Widgets that take pointer input implement this; every hook has a do-nothing default.
class UiPointerHandler {
public:
    static constexpr int MousePointerId = -1;

    virtual ~UiPointerHandler() = default;
    // The press began over this handler (or over a child without a handler of its own).
    virtual void OnUiPointerDown(const UiPointerEvent&) {}
    // The pointer moved while pressed, wherever it is now.
    virtual void OnUiPointerDrag(const UiPointerEvent&) {}
    // The press ended, wherever it ended.
    virtual void OnUiPointerUp(const UiPointerEvent&) {}
    // The press ended over the handler it began on.
    virtual void OnUiPointerClick(const UiPointerEvent&) {}
    // The mouse came over this handler, or left it (also when the handler stops taking input).
    virtual void OnUiPointerEnter() {}
    virtual void OnUiPointerExit() {}
    // Whether it takes input now (a button that is not interactable does not, and lets it through
    // to nobody: the press is still over the UI).
    virtual bool AcceptsUiPointer() const { return true; }
};

}  // namespace engine

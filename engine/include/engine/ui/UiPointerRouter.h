// Turns mouse and touch events into presses, drags, releases and clicks of the widget under them.
#pragma once

#include <functional>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/ui/UiPointer.h"

namespace engine {

struct UiHit {
    bool OverUi = false;                 // some raycast target of the UI is under the point
    UiPointerHandler* Handler = nullptr;  // the handler that takes it, if any
};

class UiPointerRouter {
public:
    using HitTest = std::function<UiHit(Vector2 position)>;

    // Handles one input event; true when it belongs to the UI (a press that began over it, its
    // drags and its release), so the 3D world should ignore it.
    bool Handle(const InputEvent& event, const HitTest& hitTest);
    // A handler going away (disabled, destroyed) drops its presses without further calls.
    void Forget(const UiPointerHandler* handler);
    // Drops every press, e.g. when the scene changes.
    void Clear() { _presses.clear(); }

    bool IsPressed(int pointerId) const;
    // The handler holding that pointer's press, if any.
    UiPointerHandler* PressedHandler(int pointerId) const;

private:
    struct Press {
        int PointerId;
        UiPointerHandler* Handler;  // null: the press began over UI that takes no input
        Vector2 PressPosition;
        Vector2 LastPosition;
    };
    Press* Find(int pointerId);
    bool Down(int pointerId, Vector2 position, const HitTest& hitTest);
    bool Move(int pointerId, Vector2 position);
    bool Up(int pointerId, Vector2 position, const HitTest& hitTest);

    std::vector<Press> _presses;
};

}  // namespace engine

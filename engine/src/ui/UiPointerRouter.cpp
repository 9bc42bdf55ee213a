// Pointer presses and their routing to widgets.
#include "engine/ui/UiPointerRouter.h"

#include <algorithm>

namespace engine {

// Follows a mouse or touch press from down to up and hands it to the widget it began on, wherever
// the pointer goes meanwhile. Handle sorts input into Down, Move and Up by pointer id and returns
// true when the event belongs to the UI. _presses holds one entry for each pointer that went down
// over the UI, with a null handler if no widget there accepts it, so that its moves and release
// still count as the UI's. The handlers are bare pointers, so Forget must be called before one is
// destroyed.
bool UiPointerRouter::Handle(const InputEvent& event, const HitTest& hitTest) {
    switch (event.Type) {
        case InputEventType::MouseButtonDown:
            return event.Button == 0 && Down(UiPointerHandler::MousePointerId, event.Position, hitTest);
        case InputEventType::MouseMove:
            return Move(UiPointerHandler::MousePointerId, event.Position);
        case InputEventType::MouseButtonUp:
            return event.Button == 0 && Up(UiPointerHandler::MousePointerId, event.Position, hitTest);
        case InputEventType::TouchDown: return Down(event.TouchId, event.Position, hitTest);
        case InputEventType::TouchMove: return Move(event.TouchId, event.Position);
        case InputEventType::TouchUp: return Up(event.TouchId, event.Position, hitTest);
        default: return false;
    }
}

UiPointerRouter::Press* UiPointerRouter::Find(int pointerId) {
    for (Press& p : _presses)
        if (p.PointerId == pointerId) return &p;
    return nullptr;
}

bool UiPointerRouter::Down(int pointerId, Vector2 position, const HitTest& hitTest) {
    // A second down without an up (a lost release) ends the old press quietly.
    std::erase_if(_presses, [pointerId](const Press& p) { return p.PointerId == pointerId; });
    const UiHit hit = hitTest(position);
    // A press beside the UI is not recorded, so its moves and release return false too.
    if (!hit.OverUi) return false;
    UiPointerHandler* handler = hit.Handler && hit.Handler->AcceptsUiPointer() ? hit.Handler : nullptr;
    // Recorded before the callback, so a Forget made from inside OnUiPointerDown finds the entry.
    _presses.push_back({pointerId, handler, position, position});
    if (handler) handler->OnUiPointerDown({pointerId, position, position, {}});
    return true;
}

bool UiPointerRouter::Move(int pointerId, Vector2 position) {
    Press* press = Find(pointerId);
    if (!press) return false;
    // The delta counts from the previous event, not from the press: positions 10, 14 and 15 give 4
    // and then 1.
    const UiPointerEvent e{pointerId, position, press->PressPosition, position - press->LastPosition};
    press->LastPosition = position;
    if (press->Handler) press->Handler->OnUiPointerDrag(e);
    return true;
}

bool UiPointerRouter::Up(int pointerId, Vector2 position, const HitTest& hitTest) {
    Press* found = Find(pointerId);
    if (!found) return false;
    // Copied because the erase leaves found dangling. With the entry gone first, the pointer
    // already counts as released while the handlers run.
    const Press press = *found;
    std::erase_if(_presses, [pointerId](const Press& p) { return p.PointerId == pointerId; });
    if (!press.Handler) return true;
    const UiPointerEvent e{pointerId, position, press.PressPosition, position - press.LastPosition};
    press.Handler->OnUiPointerUp(e);
    // The up handler may have hidden or destroyed its own widget; only click a handler still known.
    const UiHit hit = hitTest(position);
    // The pointers are compared before the handler is called again. A release away from the widget
    // fails here too, so it gives an up but no click.
    if (hit.Handler == press.Handler && press.Handler->AcceptsUiPointer()) press.Handler->OnUiPointerClick(e);
    return true;
}

void UiPointerRouter::Forget(const UiPointerHandler* handler) {
    for (Press& p : _presses)
        if (p.Handler == handler) p.Handler = nullptr;
}

bool UiPointerRouter::IsPressed(int pointerId) const {
    return std::any_of(_presses.begin(), _presses.end(), [pointerId](const Press& p) { return p.PointerId == pointerId; });
}

// Null means either no press or a press without a handler; IsPressed tells them apart.
UiPointerHandler* UiPointerRouter::PressedHandler(int pointerId) const {
    for (const Press& p : _presses)
        if (p.PointerId == pointerId) return p.Handler;
    return nullptr;
}

}  // namespace engine

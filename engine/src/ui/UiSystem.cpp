// Pointer input for the UI: hit tests over the live canvases and the routing of each frame's presses.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Turns each frame's input into UI events. HandleInput, called through the engine's AfterInput,
// replays mouse and touches through the press router, with hover, cursor and gamepad focus updated
// between the two. Routing, hover and gamepad reach all rest on HitTest, which walks the live
// canvases in sort order and lets the last graphic hit win. Canvases, the hovered handler and the
// focused widget are held as bare pointers, so RemoveCanvas and Forget must be called before they
// are destroyed.
UiSystem::UiSystem(Engine& engine) : _engine(engine) {
    _engine.SetService<UiSystem>(this);
    _engine.AfterInput.Add(this, &UiSystem::HandleInput);
}

UiSystem::~UiSystem() {
    _engine.AfterInput.Remove(this, &UiSystem::HandleInput);
    // Cleared only while it still names this system, so one registered later keeps its place.
    if (_engine.GetService<UiSystem>() == this) _engine.SetService<UiSystem>(nullptr);
}

UiSystem* UiSystem::Of(const Engine* engine) { return engine ? engine->GetService<UiSystem>() : nullptr; }

void UiSystem::AddCanvas(Canvas& canvas) {
    // A canvas listed twice would have its graphics visited twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

void UiSystem::Forget(const UiPointerHandler& handler) {
    _router.Forget(&handler);
    if (_hovered == &handler) _hovered = nullptr;
    // Compared as handlers, since the base part of a Selectable may have another address. The
    // widget gets no exit or SetSelected call here, as it may be in the middle of its destruction.
    if (_focused && static_cast<const UiPointerHandler*>(_focused) == &handler) _focused = nullptr;
}

void UiSystem::Focus(Selectable* widget) {
    if (widget == _focused) return;
    // The old widget is deselected before the new one is selected; null just drops the focus.
    if (_focused) _focused->SetSelected(false);
    _focused = widget;
    if (_focused) _focused->SetSelected(true);
}

std::vector<std::pair<Selectable*, Vector2>> UiSystem::Reachable() const {
    std::vector<std::pair<Selectable*, Vector2>> found;
    for (const Canvas* canvas : CanvasesInOrder()) {
        canvas->VisitGraphics([&](Graphic& g, const UiRect& rect, const std::optional<UiRect>&) {
            auto* widget = g.GameObject().GetComponent<Selectable>();
            if (!widget || !widget->IsLive() || !widget->Interactable()) return;
            // Several graphics can belong to one widget; the first whose centre reaches it sets
            // its position.
            for (const auto& [known, centre] : found)
                if (known == widget) return;
            // A widget under a window's shade, or under anything else, is out of reach.
            if (HitTest(rect.Center()).Handler != widget) return;
            found.emplace_back(widget, rect.Center());
        });
    }
    return found;
}

void UiSystem::Navigate() {
    const Input& input = _engine.Input();
    Vector2 direction;
    if (input.GetGamepadButtonDown(GamepadButton::DPadUp)) direction = {0.0f, 1.0f};
    if (input.GetGamepadButtonDown(GamepadButton::DPadDown)) direction = {0.0f, -1.0f};
    if (input.GetGamepadButtonDown(GamepadButton::DPadLeft)) direction = {-1.0f, 0.0f};
    if (input.GetGamepadButtonDown(GamepadButton::DPadRight)) direction = {1.0f, 0.0f};
    const Vector2 stick{input.GetGamepadAxis(GamepadAxis::LeftX), input.GetGamepadAxis(GamepadAxis::LeftY)};
    // 0.25 is the squared length, so a push counts beyond half the stick's travel.
    const bool pushed = stick.SqrMagnitude() > 0.25f;
    // Acts only on the frame the stick crosses that limit; it must come back before it can move
    // the focus again. A fresh push overrides the D-pad.
    if (pushed && !_stickPushed) {
        const bool sideways = std::fabs(stick.x) > std::fabs(stick.y);
        direction = sideways ? Vector2{stick.x > 0.0f ? 1.0f : -1.0f, 0.0f} : Vector2{0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
    }
    _stickPushed = pushed;

    const bool submit = input.GetButtonDown("Submit");
    // Reachable runs a hit test per candidate graphic, so it is left until there is something to
    // do.
    if (direction == Vector2{} && !(submit && _focused)) return;
    const auto reachable = Reachable();
    const auto reached = std::find_if(reachable.begin(), reachable.end(), [this](const auto& r) { return r.first == _focused; });
    if (reached == reachable.end()) {
        // Nothing focused, or it went out of reach: a push starts at the middle of the screen.
        if (direction == Vector2{}) return;
        const Vector2 middle = _engine.GetPlatform().ScreenSize() * 0.5f;
        const auto nearest = std::min_element(reachable.begin(), reachable.end(), [&](const auto& a, const auto& b) {
            return (a.second - middle).SqrMagnitude() < (b.second - middle).SqrMagnitude();
        });
        // With nothing in reach this also drops a focus that has gone stale.
        Focus(nearest == reachable.end() ? nullptr : nearest->first);
        return;
    }
    // Submit wins over a direction given in the same frame.
    if (submit) {
        _focused->Submit();
        return;
    }
    // Only a sideways push is offered to the widget first; if it takes the push, as a horizontal
    // slider does, the focus stays.
    if (direction.y == 0.0f && _focused->Nudge(direction.x > 0.0f ? 1 : -1)) return;
    // The nearest widget that way, counting sideways distance twice, within about sixty degrees.
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& [widget, centre] : reachable) {
        if (widget == _focused) continue;
        const Vector2 d = centre - reached->second;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Skips widgets behind or level with the focused one, and those too far off to the side.
        // Pushing right from (0, 0), one at (50, 120) is out, as 120 > 100.
        if (along <= 1.0f || across > along * 2.0f) continue;
        // Pushing right from (0, 0), a widget at (100, 30) scores 100 + 60 = 160 and loses to one
        // at (150, 0) with 150.
        const float score = along + across * 2.0f;
        if (!best || score < bestScore) {
            best = widget;
            bestScore = score;
        }
    }
    if (best) Focus(best);
}

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
    std::vector<Canvas*> order;
    for (Canvas* c : _canvases) {
        // Canvases inside another are walked as part of it.
        const Transform* parent = c->Transform().Parent();
        if (c->IsLive() && (parent == nullptr || parent->GameObject().GetComponentInParent<Canvas>() == nullptr))
            order.push_back(c);
    }
    // A stable sort, so canvases of equal SortOrder keep the order they were added in.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return order;
}

UiHit UiSystem::HitTest(Vector2 position) const {
    const Graphic* top = nullptr;
    for (const Canvas* canvas : CanvasesInOrder()) {
        canvas->VisitGraphics([&](Graphic& g, const UiRect& rect, const std::optional<UiRect>& clip) {
            // Later graphics overwrite earlier ones. A point outside the clip misses even when it
            // is inside the rectangle.
            if (g.RaycastTarget() && rect.Contains(position) && (!clip || clip->Contains(position))) top = &g;
        });
    }
    if (top == nullptr) return {};
    // Being over the UI needs no handler: a plain image still keeps the press from the game.
    UiHit hit{true, nullptr};
    // The press goes to the nearest live handler at or above the graphic (a button's label, its image).
    for (const Transform* t = &top->Transform(); t != nullptr && hit.Handler == nullptr; t = t->Parent()) {
        for (const auto& component : t->GameObject().Components()) {
            auto* handler = dynamic_cast<UiPointerHandler*>(component.get());
            // Any live handler ends the climb, even one that refuses the pointer. The router then
            // records a null handler, so the press does not pass to a widget further up.
            if (handler && component->IsLive()) {
                hit.Handler = handler;
                break;
            }
        }
    }
    return hit;
}

bool UiSystem::IsPointerOverUi() const {
    const Input& input = _engine.Input();
    // A press that began on the UI counts even after the pointer has been dragged off it.
    if (_router.IsPressed(UiPointerHandler::MousePointerId) || IsPointerOverUi(input.MousePosition())) return true;
    for (const Touch& touch : input.Touches())
        if (_router.IsPressed(touch.FingerId) || IsPointerOverUi(touch.Position)) return true;
    return false;
}

void UiSystem::Route(const InputEvent& event, bool& consumed) {
    // Only ever set to true, so one event taken by the UI marks the whole frame.
    if (_router.Handle(event, [this](Vector2 p) { return HitTest(p); })) consumed = true;
}

void UiSystem::UpdateHover(Vector2 mouse) {
    // Until the mouse moves or clicks, nothing is hovered, so an idle mouse does not light up the
    // widget it happens to lie on.
    if (!(mouse == _lastMouse) || _engine.Input().GetMouseButtonDown(0)) _mouseSeen = true;
    UiPointerHandler* over = nullptr;
    if (_mouseSeen) {
        const UiHit hit = HitTest(mouse);
        if (hit.Handler && hit.Handler->AcceptsUiPointer()) over = hit.Handler;
    }
    if (over == _hovered) return;
    UiPointerHandler* left = _hovered;
    // Stored before the callbacks. The check after the exit call reads the member again, because
    // that call may have led to a Forget that cleared it.
    _hovered = over;
    if (left) left->OnUiPointerExit();
    if (_hovered) _hovered->OnUiPointerEnter();
}

void UiSystem::HandleInput() {
    Input& input = _engine.Input();
    bool consumed = false;
    // The frame's input state, replayed as pointer events: mouse (left button) first, then fingers.
    // A press and a release are replayed where they happened: in a slow frame the pointer may have
    // moved on after them (off the slider it let go of, onto the next button).
    const Vector2 mouse = input.MousePosition();
    InputEvent e;
    // Where the pointer last stood: the previous frame's position, or the press position if the
    // press is new.
    Vector2 pressedAt = _lastMouse;
    const bool pressed = input.GetMouseButtonDown(0);
    if (pressed) {
        e.Type = InputEventType::MouseButtonDown;
        e.Position = pressedAt = input.MouseButtonDownPosition(0);
        Route(e, consumed);
        _mouseDown = true;
    }
    // A release counts only if its press was seen here.
    const bool released = input.GetMouseButtonUp(0) && _mouseDown;
    const Vector2 dragTo = released ? input.MouseButtonUpPosition(0) : mouse;
    // A press at 10 and a release at 40 within one frame become a down at 10, a move to 40 and an
    // up at 40.
    if (_mouseDown && !(dragTo == pressedAt)) {
        e.Type = InputEventType::MouseMove;
        e.Position = dragTo;
        Route(e, consumed);
    } else if (_mouseDown && !pressed) {
        // Held still over a widget: the press still belongs to the UI.
        consumed = consumed || _router.IsPressed(UiPointerHandler::MousePointerId);
    }
    if (released) {
        e.Type = InputEventType::MouseButtonUp;
        e.Position = dragTo;
        Route(e, consumed);
        _mouseDown = false;
    }
    // The hover and focus checks compare with _lastMouse, so both must come before it is
    // overwritten.
    UpdateHover(mouse);
    // Moving the mouse takes over from the gamepad. This comes before Navigate, so a push in the
    // same frame starts afresh from the middle of the screen.
    if (_focused && !(mouse == _lastMouse)) Focus(nullptr);
    _lastMouse = mouse;
    const CursorShape cursor = _hovered ? CursorShape::Hand : CursorShape::Arrow;
    if (cursor != _cursor) {
        _engine.GetPlatform().SetCursor(cursor);
        _cursor = cursor;
    }
    Navigate();

    for (const Touch& touch : input.Touches()) {
        InputEvent t;
        t.TouchId = touch.FingerId;
        t.Position = touch.Position;
        switch (touch.Phase) {
            case TouchPhase::Began: t.Type = InputEventType::TouchDown; break;
            case TouchPhase::Moved: t.Type = InputEventType::TouchMove; break;
            case TouchPhase::Ended: t.Type = InputEventType::TouchUp; break;
            case TouchPhase::Stationary:
                // A resting finger sends no event, but its press still keeps the frame's pointer
                // input for the UI.
                consumed = consumed || _router.IsPressed(touch.FingerId);
                continue;
        }
        Route(t, consumed);
    }
    if (consumed) input.MarkPointerConsumed();
}

}  // namespace engine

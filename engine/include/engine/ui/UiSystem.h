// The user interface's input: routes the pointer to the topmost widget under it and tells the
// world which presses the UI took; moves a game controller's focus between the widgets in view and
// presses the focused one; shows a hand over what takes a click. One per engine, made beside it by
// the program or the test.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Font.h"
#include "engine/InputEvent.h"
#include "engine/Platform.h"
#include "engine/ui/UiPointerRouter.h"

namespace engine {

class Canvas;
class Engine;
class Selectable;

class UiSystem {
public:
    // Registers as the engine's UiSystem service and handles the pointer after each frame's input.
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The UiSystem of the engine, if one was made.
    static UiSystem* Of(const Engine* engine);

    // The font labels use when they have none of their own.
    const std::shared_ptr<const Font>& DefaultFont() const { return _defaultFont; }
    void SetDefaultFont(std::shared_ptr<const Font> font) { _defaultFont = std::move(font); }

    // The topmost raycast target under the point on any live canvas, and who takes its pointer.
    UiHit HitTest(Vector2 position) const;
    bool IsPointerOverUi(Vector2 position) const { return HitTest(position).OverUi; }
    // The mouse position, or any current touch, is over the UI (or holds a press that began there).
    bool IsPointerOverUi() const;

    // Called by canvases as they go live and stop.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Called by widgets that stop taking part, so a press they hold is let go.
    void Forget(const UiPointerHandler& handler);
    // The handler under the mouse that takes input now, if any (told by OnUiPointerEnter/Exit).
    UiPointerHandler* HoveredHandler() const { return _hovered; }

    // The widget a game controller's focus is on: the d-pad or the left stick moves it to the
    // nearest widget that way which takes input and is not covered (by a window over it), the
    // submit button presses it; the mouse moving takes it away. None until a direction is pushed,
    // which focuses the widget nearest the middle of the screen.
    Selectable* FocusedWidget() const { return _focused; }
    void Focus(Selectable* widget);

    // Live canvases in drawing order, lowest first.
    std::vector<Canvas*> CanvasesInOrder() const;

private:
    void HandleInput();
    void Route(const InputEvent& event, bool& consumed);
    void UpdateHover(Vector2 mouse);
    void Navigate();
    // Widgets a controller can reach now, with the centre of each.
    std::vector<std::pair<Selectable*, Vector2>> Reachable() const;

    Engine& _engine;
    std::vector<Canvas*> _canvases;  // in the order they went live
    UiPointerRouter _router;
    std::shared_ptr<const Font> _defaultFont;
    bool _mouseDown = false;
    bool _mouseSeen = false;  // the mouse has moved or pressed: before that its position means nothing
    Vector2 _lastMouse;
    UiPointerHandler* _hovered = nullptr;
    Selectable* _focused = nullptr;
    bool _stickPushed = false;  // the left stick is past half way: one push moves the focus once
    CursorShape _cursor = CursorShape::Arrow;
};

}  // namespace engine

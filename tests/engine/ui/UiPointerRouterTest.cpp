// Pointer routing: presses go to the handler under them, drags and releases follow the press.
#include "engine/ui/UiPointerRouter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiRect.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::UiHit;
using engine::UiPointerEvent;
using engine::UiPointerHandler;
using engine::UiPointerRouter;
using engine::UiRect;
using engine::Vector2;

// Feeds hand-made mouse and touch events to the router and reads back what the handlers under them
// were told. Recorders write to one shared log, so a test can check the order of calls across two
// handlers as well as within one. The result of Handle is checked apart from the log, since an
// event can be claimed for the UI without a handler hearing of it.
struct Recorder : UiPointerHandler {
    std::string name;
    // Not owned; it must outlive the recorder.
    std::vector<std::string>* log;
    bool accepts = true;
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnUiPointerDown(const UiPointerEvent& e) override { log->push_back(name + " down"); }
    void OnUiPointerDrag(const UiPointerEvent& e) override {
        log->push_back(name + " drag " + std::to_string(int(e.Delta.x)));
    }
    void OnUiPointerUp(const UiPointerEvent&) override { log->push_back(name + " up"); }
    void OnUiPointerClick(const UiPointerEvent&) override { log->push_back(name + " click"); }
    bool AcceptsUiPointer() const override { return accepts; }
};

InputEvent Mouse(InputEventType type, float x, float y, int button = 0) {
    InputEvent e;
    e.Type = type;
    e.Button = button;
    e.Position = {x, y};
    return e;
}

InputEvent Touch(InputEventType type, int id, float x, float y) {
    InputEvent e;
    e.Type = type;
    e.TouchId = id;
    e.Position = {x, y};
    return e;
}

// Two handlers with a gap between them and a backdrop further right. The hit test points into this
// fixture's own members, so the handlers live as long as the router that may hold them.
class Router : public testing::Test {
protected:
    std::vector<std::string> log;
    Recorder a{"a", &log};  // x in [0, 100)
    Recorder b{"b", &log};  // x in [200, 300)
    UiPointerRouter router;
    UiPointerRouter::HitTest hit = [this](Vector2 p) {
        if (UiRect{{0, 0}, {100, 100}}.Contains(p)) return UiHit{true, &a};
        if (UiRect{{200, 0}, {300, 100}}.Contains(p)) return UiHit{true, &b};
        if (UiRect{{400, 0}, {500, 100}}.Contains(p)) return UiHit{true, nullptr};  // a plain backdrop
        return UiHit{};
    };
};

TEST_F(Router, PressAndReleaseOverOneHandlerClicksIt) {
    EXPECT_TRUE(router.Handle(Mouse(InputEventType::MouseButtonDown, 10, 10), hit));
    EXPECT_TRUE(router.Handle(Mouse(InputEventType::MouseMove, 30, 10), hit));
    EXPECT_TRUE(router.Handle(Mouse(InputEventType::MouseButtonUp, 30, 10), hit));
    // The drag reports the 20 units moved since the press, and the click follows the up.
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a drag 20", "a up", "a click"}));
    EXPECT_FALSE(router.IsPressed(UiPointerHandler::MousePointerId));
}

TEST_F(Router, ReleaseElsewhereSendsUpToThePressedHandlerButNoClick) {
    router.Handle(Mouse(InputEventType::MouseButtonDown, 10, 10), hit);
    router.Handle(Mouse(InputEventType::MouseMove, 250, 10), hit);
    router.Handle(Mouse(InputEventType::MouseButtonUp, 250, 10), hit);
    // b hears nothing although the pointer ends over it: the press at a decides who gets the drag
    // and the up.
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a drag 240", "a up"}));
}

TEST_F(Router, EventsOutsideTheUiAreNotClaimed) {
    EXPECT_FALSE(router.Handle(Mouse(InputEventType::MouseButtonDown, 150, 10), hit));
    // Over a, but no press is held there: the one before it missed the UI, so neither this move
    // nor the release belongs to the UI.
    EXPECT_FALSE(router.Handle(Mouse(InputEventType::MouseMove, 10, 10), hit));
    EXPECT_FALSE(router.Handle(Mouse(InputEventType::MouseButtonUp, 10, 10), hit));
    // Right button presses are not UI presses either.
    EXPECT_FALSE(router.Handle(Mouse(InputEventType::MouseButtonDown, 10, 10, 1), hit));
    EXPECT_TRUE(log.empty());
}

TEST_F(Router, BackdropAndNonInteractableWidgetsSwallowThePressSilently) {
    EXPECT_TRUE(router.Handle(Mouse(InputEventType::MouseButtonDown, 450, 10), hit));
    EXPECT_TRUE(router.Handle(Mouse(InputEventType::MouseButtonUp, 450, 10), hit));
    // A handler that declines the pointer still covers what lies behind it, so its press is
    // claimed just like the backdrop's.
    a.accepts = false;
    EXPECT_TRUE(router.Handle(Touch(InputEventType::TouchDown, 3, 10, 10), hit));
    EXPECT_TRUE(router.Handle(Touch(InputEventType::TouchUp, 3, 10, 10), hit));
    EXPECT_TRUE(log.empty());
}

TEST_F(Router, TwoFingersPressTwoWidgetsIndependently) {
    router.Handle(Touch(InputEventType::TouchDown, 1, 10, 10), hit);
    router.Handle(Touch(InputEventType::TouchDown, 2, 210, 10), hit);
    EXPECT_EQ(router.PressedHandler(1), &a);
    EXPECT_EQ(router.PressedHandler(2), &b);
    router.Handle(Touch(InputEventType::TouchUp, 2, 210, 10), hit);
    router.Handle(Touch(InputEventType::TouchMove, 1, 15, 10), hit);
    router.Handle(Touch(InputEventType::TouchUp, 1, 15, 10), hit);
    // Presses are kept by touch id, so lifting finger 2 ends b's press and leaves a's to go on
    // dragging.
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "b down", "b up", "b click", "a drag 5", "a up", "a click"}));
}

TEST_F(Router, ForgottenHandlerHearsNothingMoreButThePressStaysWithTheUi) {
    router.Handle(Touch(InputEventType::TouchDown, 1, 10, 10), hit);
    // A handler about to go away must be forgotten, or later events would be sent to it. The press
    // itself stays claimed until its release, so the rest of the gesture does not fall through to
    // the world.
    router.Forget(&a);
    EXPECT_TRUE(router.Handle(Touch(InputEventType::TouchMove, 1, 20, 10), hit));
    EXPECT_TRUE(router.Handle(Touch(InputEventType::TouchUp, 1, 20, 10), hit));
    EXPECT_EQ(log, (std::vector<std::string>{"a down"}));
}

}  // namespace

// Input built from the platform's events: keys, mouse, touches and their phases, axes, consumed presses.
#include <gtest/gtest.h>

#include "engine/Input.h"

using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

// Each helper fills in only the fields its kind of event uses and leaves the rest at their
// defaults.
InputEvent Key(InputEventType type, KeyCode key) {
    InputEvent e;
    e.Type = type;
    e.Key = key;
    return e;
}
InputEvent Mouse(InputEventType type, int button, engine::Vector2 at) {
    InputEvent e;
    e.Type = type;
    e.Button = button;
    e.Position = at;
    return e;
}
// The id is what ties a finger's down, move and up events together across frames.
InputEvent Finger(InputEventType type, int id, engine::Vector2 at) {
    InputEvent e;
    e.Type = type;
    e.TouchId = id;
    e.Position = at;
    return e;
}

}  // namespace

TEST(Input, KeysAreDownHeldAndUp) {
    engine::Input input;
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::Space)});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.AnyKeyDown());
    // A second KeyDown with no KeyUp between them keeps the key held without counting as a new
    // press.
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::Space)});  // key repeat
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    input.BeginFrame({Key(InputEventType::KeyUp, KeyCode::Space)});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    // The up edge, like the down edge, lasts a single frame; BeginFrame clears it even when there
    // are no events.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

TEST(Input, MouseButtonsPositionAndWheel) {
    engine::Input input;
    InputEvent wheel;
    wheel.Type = InputEventType::MouseWheel;
    wheel.Wheel = {0, 1};
    // The press brings its own position, so the pointer is at {10, 20} without a move event. The
    // two wheel events add up within the frame, 1 + 1 = 2.
    input.BeginFrame({Mouse(InputEventType::MouseButtonDown, 0, {10, 20}), wheel, wheel});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.MousePosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(input.MouseScrollDelta().y, 2.0f);
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 2.0f);
    // The button stays held through a move, its down edge is gone, and the wheel starts again from
    // 0 as it is counted per frame.
    input.BeginFrame({Mouse(InputEventType::MouseMove, 0, {30, 40})});
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MouseScrollDelta().y, 0.0f);
    input.BeginFrame({Mouse(InputEventType::MouseButtonUp, 0, {30, 40})});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    // A click within one frame is both down and up.
    input.BeginFrame({Mouse(InputEventType::MouseButtonDown, 1, {0, 0}), Mouse(InputEventType::MouseButtonUp, 1, {0, 0})});
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    // A button that never had an event simply reads as not pressed.
    EXPECT_FALSE(input.GetMouseButton(7));
}

TEST(Input, TouchPhasesOverFrames) {
    engine::Input input;
    // The rows run in order on one Input, so each depends on those before it; a new row in the
    // middle changes what the later ones must expect. Where count is 0, phase and delta are
    // fillers and are not compared.
    struct Frame {
        std::vector<InputEvent> events;
        int count;
        TouchPhase phase;      // of the first touch
        engine::Vector2 delta;
    };
    // The delta covers the whole frame: two moves from {100, 100} by way of {110, 100} to {115,
    // 90} give {15, -10}. A lifted finger is still counted for the frame that reports Ended and is
    // gone in the next. For a tap within one frame the end is held back a frame, so Began is not
    // lost.
    const Frame frames[] = {
        {{Finger(InputEventType::TouchDown, 4, {100, 100})}, 1, TouchPhase::Began, {0, 0}},
        {{}, 1, TouchPhase::Stationary, {0, 0}},
        {{Finger(InputEventType::TouchMove, 4, {110, 100}), Finger(InputEventType::TouchMove, 4, {115, 90})},
         1, TouchPhase::Moved, {15, -10}},
        {{}, 1, TouchPhase::Stationary, {0, 0}},
        {{Finger(InputEventType::TouchUp, 4, {115, 90})}, 1, TouchPhase::Ended, {0, 0}},
        {{}, 0, TouchPhase::Began, {0, 0}},
        // A tap inside one frame: Began now, Ended next frame.
        {{Finger(InputEventType::TouchDown, 5, {1, 1}), Finger(InputEventType::TouchUp, 5, {1, 1})}, 1, TouchPhase::Began, {0, 0}},
        {{}, 1, TouchPhase::Ended, {0, 0}},
        {{}, 0, TouchPhase::Began, {0, 0}},
    };
    int i = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << i++);
        input.BeginFrame(f.events);
        // Stops the test on a wrong count, since the lines below read touch 0 and need it to
        // exist.
        ASSERT_EQ(input.TouchCount(), f.count);
        // With no touches left there is nothing to read at index 0.
        if (f.count == 0) continue;
        EXPECT_EQ(input.GetTouch(0).Phase, f.phase);
        EXPECT_EQ(input.GetTouch(0).DeltaPosition, f.delta);
    }
}

TEST(Input, TwoFingersAreTrackedApart) {
    engine::Input input;
    // Touches keep the order in which they went down, so finger 1 is at index 0 and finger 2 at
    // index 1, also when only the second one moves.
    input.BeginFrame({Finger(InputEventType::TouchDown, 1, {0, 0}), Finger(InputEventType::TouchDown, 2, {50, 50})});
    input.BeginFrame({Finger(InputEventType::TouchMove, 2, {60, 50})});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).FingerId, 2);
    EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).Position, (engine::Vector2{60, 50}));
}

TEST(Input, AxesHaveDefaultsAndOneReplaceableProvider) {
    engine::Input input;
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::D), Key(InputEventType::KeyDown, KeyCode::DownArrow)});
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(input.GetAxis("Vertical"), -1.0f);
    EXPECT_EQ(input.GetAxis("Unknown"), 0.0f);
    // The provider takes over every axis and is not added to the defaults: "Horizontal" falls to 0
    // although D is still held.
    input.SetAxisProvider([](const engine::Input&, std::string_view axis) { return axis == "Throttle" ? 0.5f : 0.0f; });
    EXPECT_EQ(input.GetAxis("Throttle"), 0.5f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    input.SetAxisProvider(nullptr);  // back to the defaults
    // No new frame was begun, so D is still down from the start of the test and the default axis
    // reads 1 again.
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

TEST(Input, ConsumedPressLastsOneFrame) {
    engine::Input input;
    input.BeginFrame({Mouse(InputEventType::MouseButtonDown, 0, {5, 5})});
    EXPECT_FALSE(input.PointerConsumed());
    // A press is not consumed by arriving; whoever handles it has to mark it. The next BeginFrame
    // clears the mark, so it must be set again in each frame it is meant for.
    input.MarkPointerConsumed();
    EXPECT_TRUE(input.PointerConsumed());
    input.BeginFrame({});
    EXPECT_FALSE(input.PointerConsumed());
}

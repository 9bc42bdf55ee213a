// A game controller's buttons and axes in the frame's input, and the named axes and buttons that
// take keys and controller alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Input.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;

namespace {

// Only the fields a button event needs are set; the rest keep their defaults.
InputEvent Pad(InputEventType type, GamepadButton button) {
    InputEvent e;
    e.Type = type;
    e.PadButton = button;
    return e;
}
// The value goes in as given, even out of range or not a number, so that limiting it is left to
// Input.
InputEvent Axis(GamepadAxis axis, float value) {
    InputEvent e;
    e.Type = InputEventType::GamepadAxisMotion;
    e.PadAxis = axis;
    e.AxisValue = value;
    return e;
}
InputEvent Key(InputEventType type, KeyCode key) {
    InputEvent e;
    e.Type = type;
    e.Key = key;
    return e;
}

TEST(GamepadInput, ButtonsAreDownHeldAndUpAndNameTheirActions) {
    engine::Input input;
    // The press is given as the physical button and read back both directly and through the action
    // name tied to it.
    input.BeginFrame({Pad(InputEventType::GamepadButtonDown, GamepadButton::West)});
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::West));
    EXPECT_TRUE(input.GetButtonDown("Brake"));
    EXPECT_TRUE(input.GetButton("Brake"));
    // A frame with no events ends the "down" edge but keeps the button held until its up event
    // comes.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetButtonDown("Brake"));
    EXPECT_TRUE(input.GetButton("Brake")) << "held";
    input.BeginFrame({Pad(InputEventType::GamepadButtonUp, GamepadButton::West)});
    EXPECT_TRUE(input.GetButtonUp("Brake"));
    EXPECT_FALSE(input.GetButton("Brake"));

    struct Case {
        const char* Name;
        GamepadButton Pad;
        KeyCode Key;
    };
    // Key and controller each get an Input of their own, so neither can pass on the strength of
    // the other. Escape appears twice because it serves both "Cancel" and "Pause".
    for (const Case& c : {Case{"Submit", GamepadButton::South, KeyCode::Return}, Case{"Cancel", GamepadButton::East, KeyCode::Escape},
                          Case{"Camera", GamepadButton::North, KeyCode::C}, Case{"Pause", GamepadButton::Start, KeyCode::Escape},
                          Case{"Boost", GamepadButton::RightShoulder, KeyCode::B}}) {
        SCOPED_TRACE(c.Name);
        engine::Input fresh;
        fresh.BeginFrame({Pad(InputEventType::GamepadButtonDown, c.Pad)});
        EXPECT_TRUE(fresh.GetButtonDown(c.Name));
        engine::Input keyed;
        keyed.BeginFrame({Key(InputEventType::KeyDown, c.Key)});
        EXPECT_TRUE(keyed.GetButtonDown(c.Name));
    }
    EXPECT_FALSE(input.GetButton("Jump")) << "an unknown name is never pressed";
}

TEST(GamepadInput, StickAndTriggerDriveTheNamedAxes) {
    engine::Input input;
    // The dead zone belongs to the named axis: 0.1 reads as 0 through "Horizontal" but stays 0.1
    // when the stick is asked directly. Beyond it -0.9 comes through unscaled.
    input.BeginFrame({Axis(GamepadAxis::RightTrigger, 0.7f), Axis(GamepadAxis::LeftX, 0.1f), Axis(GamepadAxis::LeftY, -0.9f)});
    EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 0.7f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f) << "a stick at rest a little off centre reads as centred";
    EXPECT_FLOAT_EQ(input.GetGamepadAxis(GamepadAxis::LeftX), 0.1f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -0.9f);
    // Axes keep their value until they move; a stick and its keys together stay within -1..1.
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::S)});
    EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 0.7f);
    // The stick still holds -0.9 and the S key adds -1; the sum of -1.9 is limited to -1.
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);

    // One bad value of each kind: above the range (3 becomes 1), below a trigger's range (-0.5
    // becomes 0) and not a number. The last needs a check of its own, since NaN compares false
    // with both limits and would slip through an ordinary clamp.
    input.BeginFrame({Axis(GamepadAxis::RightTrigger, 3.0f), Axis(GamepadAxis::LeftTrigger, -0.5f),
                      Axis(GamepadAxis::RightX, std::numeric_limits<float>::quiet_NaN())});
    EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 1.0f);
    EXPECT_FLOAT_EQ(input.GetGamepadAxis(GamepadAxis::LeftTrigger), 0.0f) << "triggers read 0..1";
    EXPECT_FLOAT_EQ(input.GetGamepadAxis(GamepadAxis::RightX), 0.0f) << "a value that is not a number is at rest";
}

}  // namespace

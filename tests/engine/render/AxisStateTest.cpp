// Smoothed input axes of the camera rig: speed eased in and out, ends held or wrapped, re-centring.
#include <gtest/gtest.h>

#include "engine/CameraRig.h"
#include "engine/Input.h"

using namespace engine;

namespace {

// Drives camera axes frame by frame with a scripted input and checks the value after each stretch.
// An axis reads its input by name, eases its speed towards what the input asks for, moves the
// value and keeps it in range. Re-centring is a separate step after the axis update: it waits for
// a time without input, then brings the value back to a target. The last test covers the provider
// through which the scripted input reaches the axis.
constexpr float Frame = 0.02f;

// An input whose "Zoom" axis reads what the test says.
struct ScriptedInput {
    // The lambda holds this object's address, so the object must stay where it was built; value is
    // read anew at each query.
    ScriptedInput() {
        input.SetAxisProvider([this](const Input&, std::string_view axis) { return axis == "Zoom" ? value : 0.0f; });
    }
    Input input;
    float value = 0.0f;
};

// Starts in the middle of 0 to 1. Full speed of 5 units/s is reached in 0.1 s, so each 0.02 s
// frame adds 1 unit/s.
AxisState ZoomAxis() {
    AxisState axis;
    axis.MinValue = 0.0f;
    axis.MaxValue = 1.0f;
    axis.Value = 0.5f;
    axis.MaxSpeed = 5.0f;
    axis.AccelTime = 0.1f;
    axis.DecelTime = 0.1f;
    axis.InputAxisName = "Zoom";
    return axis;
}

TEST(AxisState, SpeedEasesInOverTheAccelerationTimeAndOutOverTheDeceleration) {
    ScriptedInput in;
    AxisState axis = ZoomAxis();
    // Gives room to move, so that the end of the range does not cut the sums short.
    axis.MaxValue = 100.0f;
    in.value = 1.0f;
    // Five frames of 0.02 s reach full speed: 1, 2, 3, 4, 5 units/s times the frame.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(axis.Update(Frame, in.input));
    // The speeds add up to 15, and times 0.02 s that is a move of 0.3.
    EXPECT_NEAR(axis.Value, 0.5f + 15.0f * Frame, 1e-5f);
    EXPECT_EQ(axis.InputAxisValue, 1.0f);
    axis.Update(Frame, in.input);
    EXPECT_NEAR(axis.Value, 0.5f + 20.0f * Frame, 1e-5f) << "full speed, no more";

    in.value = 0.0f;
    float before = axis.Value;
    // Update returns whether there is input, not whether the value moved: it is false while the
    // axis is still slowing down.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(axis.Update(Frame, in.input));
    EXPECT_NEAR(axis.Value - before, 10.0f * Frame, 1e-5f) << "4, 3, 2, 1, 0 units/s while slowing";
    before = axis.Value;
    axis.Update(Frame, in.input);
    EXPECT_EQ(axis.Value, before) << "at rest";
}

TEST(AxisState, EndsHoldOrWrap) {
    struct Case {
        bool wrap;
        float input;
        float expected;
    };
    // A move of 0.86 from 0.5 passes either end: 1.36 is held at 1 or wraps to 0.36, and -0.36 is
    // held at 0.
    for (const Case c : {Case{false, 1.0f, 1.0f}, Case{false, -1.0f, 0.0f}, Case{true, 1.0f, 0.5f + 0.86f - 1.0f}}) {
        ScriptedInput in;
        AxisState axis = ZoomAxis();
        axis.Wrap = c.wrap;
        axis.AccelTime = 0.0f;  // full speed at once
        axis.MaxSpeed = 43.0f;  // one frame moves 0.86
        in.value = c.input;
        axis.Update(Frame, in.input);
        EXPECT_NEAR(axis.Value, c.expected, 1e-5f) << "wrap " << c.wrap << " input " << c.input;
    }
}

TEST(AxisState, HeldAtAnEndItTurnsBackAtOnce) {
    ScriptedInput in;
    AxisState axis = ZoomAxis();
    in.value = 1.0f;
    for (int i = 0; i < 40; ++i) axis.Update(Frame, in.input);
    ASSERT_EQ(axis.Value, 1.0f);
    in.value = -1.0f;
    // Had the axis kept its speed of 5 at the end, one frame of slowing would leave it still
    // pushing upwards and the value at 1.
    axis.Update(Frame, in.input);
    EXPECT_LT(axis.Value, 1.0f) << "no speed kept past the end";
}

TEST(AxisRecentering, ReturnsAfterTheWaitAndTakesTheRecenteringTime) {
    ScriptedInput in;
    AxisState axis = ZoomAxis();
    axis.Value = 0.9f;
    AxisRecentering recentering;
    recentering.Enabled = true;
    recentering.WaitTime = 0.1f;
    recentering.RecenteringTime = 0.1f;
    // The axis is updated first, as its result says whether there was input; if so, the wait is
    // restarted before re-centring gets its turn.
    const auto frame = [&] {
        if (axis.Update(Frame, in.input)) recentering.CancelRecentering();
        recentering.DoRecentering(axis, Frame, 0.5f);
    };
    // Four frames are 0.08 s, short of the wait of 0.1 s; two more pass it.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(axis.Value, 0.9f) << "still waiting";
    frame();
    frame();
    EXPECT_GT(axis.Value, 0.5f);
    EXPECT_LT(axis.Value, 0.9f) << "on the way back";

    // Input stops the return where it is, and the wait begins again.
    in.value = 0.0001f;
    frame();
    const float stopped = axis.Value;
    in.value = 0.0f;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_NEAR(axis.Value, stopped, 1e-4f);
    // With the three before, 11 frames make 0.22 s, enough for the wait and the return of 0.1 s
    // each.
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(axis.Value, 0.5f) << "back at the target, exactly";
}

TEST(AxisRecentering, DoesNothingWhileOff) {
    ScriptedInput in;
    AxisState axis = ZoomAxis();
    axis.Value = 0.9f;
    AxisRecentering recentering;
    // Enabled is left at its default, and even 10 s of frames must not move the value.
    for (int i = 0; i < 500; ++i) recentering.DoRecentering(axis, Frame, 0.5f);
    EXPECT_EQ(axis.Value, 0.9f);
}

TEST(Input, AProviderCanFallBackOnTheDefaultAxes) {
    Input input;
    input.SetAxisProvider([](const Input& i, std::string_view axis) {
        // Answers one axis itself and passes the others on, so the D key still drives
        // "Horizontal".
        return axis == "Mouse ScrollWheel" ? 0.25f : Input::DefaultAxis(i, axis);
    });
    InputEvent right;
    right.Type = InputEventType::KeyDown;
    right.Key = KeyCode::D;
    input.BeginFrame({right});
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.25f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

}  // namespace

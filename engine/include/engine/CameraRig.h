// What a camera rig moves a camera to: a position, a rotation and a lens, and blends between them;
// and the smoothed input axes that drive a rig (an orbit, a zoom).
#pragma once

#include <string>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

class Input;

struct CameraState {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60.0f;
};

// The state part of the way from a to b; t is held within 0..1 and eased in and out.
CameraState BlendCameraStates(const CameraState& a, const CameraState& b, float t);

// A value moved by a named input axis (read through the input's axis provider): the input sets a
// speed, which is reached and let go of smoothly, and the value stays in its range or wraps round it.
struct AxisState {
    float Value = 0.0f;
    float MinValue = -180.0f;
    float MaxValue = 180.0f;
    bool Wrap = false;             // past one end comes in at the other; else held at the ends
    float MaxSpeed = 300.0f;       // value per second at an input of 1 (and the most any input gives)
    float AccelTime = 0.1f;        // seconds from rest to MaxSpeed
    float DecelTime = 0.1f;        // seconds from MaxSpeed to rest
    std::string InputAxisName;
    float InputAxisValue = 0.0f;   // what the last Update read

    // Reads the axis and moves the value over deltaTime; true when the axis gave input.
    bool Update(float deltaTime, const Input& input);

private:
    float _speed = 0.0f;
};

// Brings an axis back to a value once its input has rested for WaitTime, over RecenteringTime.
struct AxisRecentering {
    bool Enabled = false;
    float WaitTime = 1.0f;
    float RecenteringTime = 2.0f;

    // The axis had input: the wait starts again and a return under way stops.
    void CancelRecentering();
    // One frame of the wait or the return towards target; nothing while not Enabled.
    void DoRecentering(AxisState& axis, float deltaTime, float target);

private:
    float _idle = 0.0f;
    bool _returning = false;
    float _from = 0.0f;     // the value the return began at
    float _elapsed = 0.0f;  // of the return
};

}  // namespace engine

// Blending between two camera states; the smoothed axes and their re-centring.
#include "engine/CameraRig.h"

#include <cmath>

#include "engine/Input.h"

namespace engine {

namespace {

// Mixes two camera states along one ease curve, and turns an input axis into a value that gathers
// speed, slows down, and wraps or stops at its limits. AxisRecentering waits until the axis has
// been idle long enough, then moves the same value back to a target along that curve.
// CancelRecentering is what starts its wait again.
float Eased(float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

// Moves current towards target by at most step.
float Towards(float current, float target, float step) {
    if (current < target) return current + step < target ? current + step : target;
    return current - step > target ? current - step : target;
}

}  // namespace

CameraState BlendCameraStates(const CameraState& a, const CameraState& b, float t) {
    const float eased = Eased(t);
    CameraState s;
    s.Position = Vector3::Lerp(a.Position, b.Position, eased);
    s.Rotation = Quaternion::Slerp(a.Rotation, b.Rotation, eased);
    s.FieldOfView = a.FieldOfView + (b.FieldOfView - a.FieldOfView) * eased;
    return s;
}

bool AxisState::Update(float deltaTime, const Input& input) {
    InputAxisValue = InputAxisName.empty() ? 0.0f : input.GetAxis(InputAxisName);
    // Without a time step the input is still read and reported, but value and speed stay as they
    // were.
    if (!(deltaTime > 0.0f)) return InputAxisValue != 0.0f;

    float target = InputAxisValue * MaxSpeed;
    if (target > MaxSpeed) target = MaxSpeed;
    if (target < -MaxSpeed) target = -MaxSpeed;
    // Gaining speed in the direction already moving eases in; slowing or turning round eases out.
    const bool speeding = std::fabs(target) > std::fabs(_speed) && target * _speed >= 0.0f;
    const float time = speeding ? AccelTime : DecelTime;
    // With MaxSpeed 300 and a time of 0.5, a step of 0.1 changes the speed by at most 60.
    _speed = time > 0.0f ? Towards(_speed, target, MaxSpeed / time * deltaTime) : target;

    Value += _speed * deltaTime;
    const float range = MaxValue - MinValue;
    if (Wrap && range > 0.0f) {
        // fmod keeps the sign of its argument: in a range of 0 to 360, -10 stays -10, and the next
        // line makes it 350.
        Value = MinValue + std::fmod(Value - MinValue, range);
        if (Value < MinValue) Value += range;
    } else if (Value < MinValue || Value > MaxValue) {
        Value = Value < MinValue ? MinValue : MaxValue;
        // A stopped axis keeps no speed, so it can leave the limit without braking first.
        _speed = 0.0f;
    }
    return InputAxisValue != 0.0f;
}

void AxisRecentering::CancelRecentering() {
    _idle = 0.0f;
    _returning = false;
}

void AxisRecentering::DoRecentering(AxisState& axis, float deltaTime, float target) {
    if (!Enabled) return;
    if (!_returning) {
        _idle += deltaTime > 0.0f ? deltaTime : 0.0f;
        if (_idle < WaitTime || axis.Value == target) return;
        _returning = true;
        _from = axis.Value;
        _elapsed = 0.0f;
    }
    _elapsed += deltaTime > 0.0f ? deltaTime : 0.0f;
    const float t = RecenteringTime > 0.0f ? _elapsed / RecenteringTime : 1.0f;
    axis.Value = t >= 1.0f ? target : _from + (target - _from) * Eased(t);
    if (t >= 1.0f) _returning = false;
}

}  // namespace engine

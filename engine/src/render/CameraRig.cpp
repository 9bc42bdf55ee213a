// Blending between two camera states.
#include "engine/CameraRig.h"

namespace engine {

CameraState BlendCameraStates(const CameraState& a, const CameraState& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float eased = t * t * (3.0f - 2.0f * t);
    CameraState s;
    s.Position = Vector3::Lerp(a.Position, b.Position, eased);
    s.Rotation = Quaternion::Slerp(a.Rotation, b.Rotation, eased);
    s.FieldOfView = a.FieldOfView + (b.FieldOfView - a.FieldOfView) * eased;
    return s;
}

}  // namespace engine

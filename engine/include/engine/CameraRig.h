// What a camera rig moves a camera to: a position, a rotation and a lens, and blends between them.
#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

struct CameraState {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60.0f;
};

// The state part of the way from a to b; t is held within 0..1 and eased in and out.
CameraState BlendCameraStates(const CameraState& a, const CameraState& b, float t);

}  // namespace engine

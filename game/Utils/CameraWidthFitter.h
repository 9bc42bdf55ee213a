// Keeps a camera's view at least as wide as on the reference screen: a narrower (taller) screen
// widens the vertical field of view instead of cutting off the sides of what the camera frames.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Camera;
}

class CameraWidthFitter : public engine::Behaviour {
public:
    engine::Camera* Camera = nullptr;
    float ReferenceAspect = 16.0f / 9.0f;
    float ReferenceFieldOfView = 60.0f;  // vertical, degrees, on the reference screen

    // The vertical field of view that shows the reference's width at that aspect.
    static float FieldOfViewFor(float aspect, float referenceAspect, float referenceFieldOfView);

protected:
    void LateUpdate() override;
};

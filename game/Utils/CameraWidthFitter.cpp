// Keeps a camera's view at least as wide as on the reference screen.
#include "Utils/CameraWidthFitter.h"

#include <cmath>
#include <numbers>

#include "engine/Camera.h"

float CameraWidthFitter::FieldOfViewFor(float aspect, float referenceAspect, float referenceFieldOfView) {
    if (aspect >= referenceAspect) return referenceFieldOfView;
    constexpr float Radians = std::numbers::pi_v<float> / 180.0f;
    const float halfWidth = std::tan(referenceFieldOfView * 0.5f * Radians) * referenceAspect;
    return 2.0f * std::atan(halfWidth / aspect) / Radians;
}

void CameraWidthFitter::LateUpdate() {
    if (Camera) Camera->FieldOfView = FieldOfViewFor(Camera->Aspect(), ReferenceAspect, ReferenceFieldOfView);
}

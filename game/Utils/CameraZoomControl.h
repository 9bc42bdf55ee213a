// The map camera's zoom value (0 to 1), smoothed by the camera rig, and the orbit offset it scales.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CameraRig.h"
#include "engine/Vector.h"

namespace engine {
class VirtualCamera;
}

class CameraZoomControl : public engine::Behaviour {
public:
    // The orbit offset's scale at zoom 0 and at zoom 1; held to minScale >= 0.01 and maxScale >= minScale.
    float minScale = 0.5f;
    float maxScale = 1.0f;
    engine::AxisState zoomAxis = DefaultZoomAxis();
    // Returns the value to zoomRecenteringDefault once input has stopped.
    engine::AxisRecentering zoomRecentering = DefaultZoomRecentering();
    float zoomRecenteringDefault = 0.5f;  // replaced by the zoom value when the object is created

    float GetZoom() const { return zoomAxis.Value; }
    // Held to 0..1; both the value returned to and the current value.
    void SetDefaultZoom(float zoom);


protected:
    void Awake() override;
    void Update() override;

private:
    static engine::AxisState DefaultZoomAxis();
    static engine::AxisRecentering DefaultZoomRecentering();

    engine::VirtualCamera* _cam = nullptr;
    engine::Vector3 originalOffset;  // the virtual camera's orbit offset at creation
};

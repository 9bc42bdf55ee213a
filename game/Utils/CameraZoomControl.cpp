// The zoom axis of the map camera, its return to the default, and the orbit offset it scales.
#include "Utils/CameraZoomControl.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/VirtualCamera.h"

namespace {

// Each frame the zoom axis takes input, is drawn back towards its default, and scales the orbit
// offset. Awake has to run first: it captures the offset that Update scales afresh each time, so
// the scaling does not compound from frame to frame. Without a virtual camera the axis still runs
// and GetZoom still follows it.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

engine::AxisState CameraZoomControl::DefaultZoomAxis() {
    engine::AxisState axis;
    axis.MinValue = 0.0f;
    axis.MaxValue = 1.0f;
    axis.Wrap = false;
    axis.Value = 0.5f;
    axis.MaxSpeed = 50.0f;
    axis.AccelTime = 0.1f;
    axis.DecelTime = 0.1f;
    axis.InputAxisName = "Mouse ScrollWheel";
    return axis;
}

engine::AxisRecentering CameraZoomControl::DefaultZoomRecentering() {
    engine::AxisRecentering recentering;
    recentering.Enabled = true;
    recentering.WaitTime = 1.0f;
    recentering.RecenteringTime = 0.3f;
    return recentering;
}

void CameraZoomControl::SetDefaultZoom(float zoom) {
    zoomRecenteringDefault = Clamp01(zoom);
    zoomAxis.Value = zoomRecenteringDefault;
}

void CameraZoomControl::Awake() {
    if (minScale < 0.01f) minScale = 0.01f;
    // Compared after minScale is raised, so 0 and 0 both become 0.01.
    if (maxScale < minScale) maxScale = minScale;
    _cam = GameObject().GetComponentInChildren<engine::VirtualCamera>(true);
    if (_cam) originalOffset = _cam->FollowOffset;
    zoomRecenteringDefault = zoomAxis.Value;
}

void CameraZoomControl::Update() {
    const float deltaTime = Time().DeltaTime();
    if (zoomAxis.Update(deltaTime, Input())) zoomRecentering.CancelRecentering();
    zoomRecentering.DoRecentering(zoomAxis, deltaTime, zoomRecenteringDefault);
    // With scales 0.5 and 1, zoom 0.5 gives 0.75 of the captured offset.
    if (_cam) _cam->FollowOffset = originalOffset * (minScale + (maxScale - minScale) * Clamp01(zoomAxis.Value));
}

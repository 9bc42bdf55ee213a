// Pans the map camera by drag (mouse or one finger) and by the Horizontal and Vertical axes within its
// bounds, moves it along its view by the zoom, and turns a pinch into the zoom axis' input.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class CameraBrain;
class Input;
class Transform;
class VirtualCamera;
}  // namespace engine
class CameraZoomControl;

class MapCameraMover : public engine::Behaviour {
public:
    float speed = 1.0f;  // pan speed factor
    float minHorizontal = -200.0f;
    float maxHorizontal = 200.0f;
    float minVertical = 0.0f;
    float maxVertical = 200.0f;
    float minZoom = 0.0f;  // range of the offset along the view
    float maxZoom = 10.0f;

    // The rig's axis provider while the map is shown: a two-finger pinch is the zoom wheel.
    static float HandleAxisInputDelegate(const engine::Input& input, std::string_view axisName);
    // The zoom value that puts the camera at no offset along its view.
    static float DefaultZoomValue(float minZoom, float maxZoom);

    engine::Vector2 Offsets() const { return {curHorizontal, curVertical}; }
    float CurrentZoom() const { return curZoom; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void HandleTouch(engine::Vector2 delta);
    void ApplyPositionChange(float h, float v, float zoomOffset);
    float ZoomOffset() const;

    engine::Transform* target = nullptr;
    float touchDelta = 0.0f;
    engine::Vector3 horizontal;
    engine::Vector3 vertical;
    engine::Vector3 originalPos;
    bool isMouseDown = false;
    engine::Vector2 mousePos;
    engine::VirtualCamera* cam = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraZoomControl* zoom = nullptr;
    float curZoom = 0.0f;
    float curHorizontal = 0.0f;
    float curVertical = 0.0f;
};

// The map camera's pan and zoom, run every physics step, and the pinch as the zoom wheel.
#include "Utils/MapCameraMover.h"

#include <cmath>

#include "Utils/CameraZoomControl.h"
#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/ui/UiSystem.h"

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A direction laid on the ground and made unit; none when it stands (nearly) straight up or down.
engine::Vector3 OnGround(engine::Vector3 direction) {
    const engine::Vector3 flat{direction.x, 0.0f, direction.z};
    return flat.Magnitude() < 1e-5f ? engine::Vector3::Zero() : flat.Normalized();
}

// The pointer is over a widget, or holds a press that began on one.
bool OverUi(const engine::Engine* engine) {
    const engine::UiSystem* ui = engine::UiSystem::Of(engine);
    return ui && ui->IsPointerOverUi();
}

}  // namespace

float MapCameraMover::DefaultZoomValue(float minZoom, float maxZoom) {
    // Equal bounds have no range to divide: no offset at the start of it.
    if (minZoom == 0.0f || maxZoom == minZoom) return 0.0f;
    return Clamp01(-minZoom / (maxZoom - minZoom));
}

float MapCameraMover::HandleAxisInputDelegate(const engine::Input& input, std::string_view axisName) {
    // Fingers on the screen make the wheel a pinch; without any the mouse wheel is read as usual.
    if (axisName != "Mouse ScrollWheel" || input.TouchCount() == 0) return engine::Input::DefaultAxis(input, axisName);
    if (input.TouchCount() != 2) return 0.0f;
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    const float now = engine::Vector2::Distance(a.Position, b.Position);
    const float before = engine::Vector2::Distance(a.Position - a.DeltaPosition, b.Position - b.DeltaPosition);
    return (now - before) * 0.001f;
}

void MapCameraMover::Start() {
    cam = GameObject().GetComponentInChildren<engine::VirtualCamera>(true);
    const engine::Camera* main = engine::Camera::Main(*GetEngine());
    brain = main ? main->GameObject().GetComponent<engine::CameraBrain>() : nullptr;
    zoom = GameObject().GetComponent<CameraZoomControl>();
    isMouseDown = false;
    target = &Transform();
    touchDelta = GetEngine()->GetPlatform().DisplaySize().x * 0.0025f;
    horizontal = OnGround(target->Right());
    vertical = OnGround(target->Forward());
    originalPos = target->Position();
    curHorizontal = 0.0f;
    curVertical = 0.0f;
    if (zoom) zoom->SetDefaultZoom(DefaultZoomValue(minZoom, maxZoom));
    GetEngine()->Input().SetAxisProvider(&MapCameraMover::HandleAxisInputDelegate);
}

void MapCameraMover::OnDisable() {
    // The pinch belongs to the map: other screens read the plain axes again.
    if (engine::Engine* e = GetEngine()) e->Input().SetAxisProvider(nullptr);
}

float MapCameraMover::ZoomOffset() const {
    const float value = zoom ? zoom->GetZoom() : 0.0f;
    return minZoom + (maxZoom - minZoom) * Clamp01(value);
}

void MapCameraMover::FixedUpdate() {
    if (!brain || !cam || brain->ActiveVirtualCamera() != cam) return;
    const engine::Input& input = Input();
    if (input.TouchCount() == 0) {
        if (OverUi(GetEngine())) {
            // The press is the UI's now; a drag that comes back starts afresh instead of jumping.
            isMouseDown = false;
            return;
        }
        curZoom = ZoomOffset();
        if (input.GetMouseButton(0)) {
            if (isMouseDown) {
                HandleTouch(-(input.MousePosition() - mousePos));
                mousePos = input.MousePosition();
            } else {
                isMouseDown = true;
                mousePos = input.MousePosition();
                HandleTouch({});
            }
        } else {
            isMouseDown = false;
        }
    } else if (input.TouchCount() == 1) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.Phase == engine::TouchPhase::Moved) {
            if (OverUi(GetEngine())) return;
            HandleTouch(-touch.DeltaPosition);
        }
    } else {
        curZoom = ZoomOffset();
        HandleTouch({});
    }
    ApplyPositionChange(input.GetAxis("Horizontal"), input.GetAxis("Vertical"), curZoom);
}

void MapCameraMover::HandleTouch(engine::Vector2 delta) {
    if (std::fabs(delta.x) >= touchDelta || std::fabs(delta.y) >= touchDelta)
        ApplyPositionChange(delta.x * 0.1f, delta.y * 0.1f, curZoom);
}

void MapCameraMover::ApplyPositionChange(float h, float v, float zoomOffset) {
    const float step = Time().DeltaTime();
    curHorizontal += step * speed * h;
    curVertical += step * speed * v;
    if (curVertical > maxVertical) curVertical = maxVertical;
    if (curVertical < minVertical) curVertical = minVertical;
    if (curHorizontal > maxHorizontal) curHorizontal = maxHorizontal;
    if (curHorizontal < minHorizontal) curHorizontal = minHorizontal;
    target->SetPosition(originalPos + horizontal * curHorizontal + vertical * curVertical + target->Forward() * zoomOffset);
}

// The camera's matrices, its screen mapping and its part of the frame.
#include "engine/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/LiveList.h"

namespace engine {

// Keeps live cameras in a shared list, from which Main picks the one of an engine with the
// greatest Depth, and only that camera writes to the frame. The matrices and both screen mappings
// rest on the same screen size and viewport fractions, so drawing and picking agree. Destruction
// also takes the camera off the list, so no dead pointer stays there.
Camera::~Camera() { detail::SetLive(this, false); }

void Camera::EngineLive(bool live) { detail::SetLive(this, live); }

Camera* Camera::Main(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : detail::LiveList<Camera>())
        if (c->GetEngine() == &engine && (!best || c->Depth > best->Depth)) best = c;
    return best;
}

bool Camera::IsMain() const {
    const Engine* engine = GetEngine();
    return engine && IsLive() && Main(*engine) == this;
}

Vector2 Camera::ScreenSize() const {
    if (Engine* engine = GetEngine()) {
        const Vector2 size = engine->GetPlatform().ScreenSize();
        if (size.x > 0.0f && size.y > 0.0f) return size;
    }
    // Stands in when there is no engine or no usable size, so the aspect stays sensible.
    return {1280.0f, 720.0f};
}

float Camera::Aspect() const {
    const Vector2 size = ScreenSize();
    const float w = (ViewportMax.x - ViewportMin.x) * size.x;
    const float h = (ViewportMax.y - ViewportMin.y) * size.y;
    return w > 0.0f && h > 0.0f ? w / h : 1.0f;
}

Matrix4x4 Camera::ViewMatrix() const {
    const engine::Transform& t = Transform();
    // Scale is fixed at one, so a scaled object does not distort the view.
    return Matrix4x4::Inverse(Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()));
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Vector2 size = ScreenSize();
    const Vector2 origin{ViewportMin.x * size.x, ViewportMin.y * size.y};
    const Vector2 viewport{(ViewportMax.x - ViewportMin.x) * size.x, (ViewportMax.y - ViewportMin.y) * size.y};
    return engine::ScreenPointToRay(ViewMatrix(), ProjectionMatrix(), screenPoint - origin, viewport);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = ViewMatrix().MultiplyPoint(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(local);
    const Vector2 size = ScreenSize();
    const Vector2 origin{ViewportMin.x * size.x, ViewportMin.y * size.y};
    const Vector2 viewport{(ViewportMax.x - ViewportMin.x) * size.x, (ViewportMax.y - ViewportMin.y) * size.y};
    // On a full 1280x720 viewport, ndc (0.5, 0) lands at (960, 360). The z is the view-space
    // depth, not the projected one.
    return {origin.x + (ndc.x * 0.5f + 0.5f) * viewport.x, origin.y + (ndc.y * 0.5f + 0.5f) * viewport.y, local.z};
}

void Camera::CollectRender(RenderFrame& frame) {
    if (!IsMain()) return;
    RenderCamera camera;
    camera.View = ViewMatrix();
    camera.Projection = ProjectionMatrix();
    camera.Position = Transform().Position();
    camera.ClearColor = ClearColor;
    camera.ViewportMin = ViewportMin;
    camera.ViewportMax = ViewportMax;
    frame.Camera = camera;
    if (Look) frame.Settings = *Look;
}

}  // namespace engine

// The camera component: a perspective view of the scene, drawn into part or all of the screen.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Ray.h"
#include "engine/RenderCollector.h"
#include "engine/RenderSettings.h"

namespace engine {

class Camera : public Component, public RenderCollector {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    Color ClearColor{0.19f, 0.30f, 0.47f};
    // The part of the screen drawn into, in 0..1 of its size from the bottom-left.
    Vector2 ViewportMin{0.0f, 0.0f};
    Vector2 ViewportMax{1.0f, 1.0f};
    // Of several live cameras the one with the highest depth draws the world (the frame has one).
    float Depth = 0.0f;
    // The scene's ambient light, fog and sky as this camera shows them; none: the engine's defaults.
    std::optional<RenderSettings> Look;

    // The live camera with the highest depth (the earliest enabled among equals) in the engine
    // running this one; null when there is none. Main(engine) for code outside components.
    static Camera* Main(const Engine& engine);
    bool IsMain() const;

    Vector2 ScreenSize() const;  // the platform's screen in pixels; 1280x720 outside an engine
    float Aspect() const;        // of the viewport
    Matrix4x4 ViewMatrix() const;  // world to camera, ignoring the transform's scale
    Matrix4x4 ProjectionMatrix() const;
    // The ray from the near plane through a screen pixel (origin bottom-left).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // The screen pixel of a world point (origin bottom-left) and, in z, its depth in front of the
    // camera in world units; z <= 0 for points behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void CollectRender(RenderFrame& frame) override;
    int RenderOrder() const override { return -100; }  // before the items, which sort against it

private:
    void EngineLive(bool live) override;
};

}  // namespace engine

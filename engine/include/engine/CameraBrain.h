// Sits on the Camera's object and puts the camera where the live virtual camera says, blending on changes.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/CameraRig.h"
#include "engine/Event.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other);

    // Seconds a change of shot takes, eased in and out; 0 cuts.
    float DefaultBlendTime = 0.0f;
    // Blends and damping run on real time, so a paused game's camera still settles.
    bool IgnoreTimeScale = false;

    // The shot the camera follows now (as of the last update); null when none is live.
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return _blend.has_value(); }
    // The new shot and the one before it (either can be null).
    Event<VirtualCamera*, VirtualCamera*> ActiveCameraChanged;

    // Picks the shot and places the camera; LateUpdate calls it with the frame's delta.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Blend {
        CameraState From;
        float Elapsed = 0.0f;
        float Duration = 0.0f;
    };

    CameraState Current() const;
    void Place(const CameraState& state);

    VirtualCamera* _active = nullptr;
    std::optional<Blend> _blend;
};

}  // namespace engine

// The camera brain: follows the live shot, and blends from the old shot when it changes.
#include "engine/CameraBrain.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"

namespace engine {

// Each late update asks for the engine's active virtual camera, notices a change of shot, and
// writes that shot's state, or a blend towards it, to this object's transform and camera.
// ManualUpdate does the work, and LateUpdate only chooses between scaled and unscaled time for it.
// The current shot and the running blend last from one update to the next; a copy takes the
// settings but neither of those.
CameraBrain::CameraBrain(const CameraBrain& other)
    : Behaviour(other), DefaultBlendTime(other.DefaultBlendTime), IgnoreTimeScale(other.IgnoreTimeScale) {}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return VirtualCamera::Exists(_active) ? _active : nullptr; }

void CameraBrain::LateUpdate() { ManualUpdate(IgnoreTimeScale ? Time().UnscaledDeltaTime() : Time().DeltaTime()); }

void CameraBrain::OnDisable() {
    _active = nullptr;
    _blend.reset();
}

CameraState CameraBrain::Current() const {
    CameraState s;
    s.Position = Transform().Position();
    s.Rotation = Transform().Rotation();
    if (const Camera* camera = GameObject().GetComponent<Camera>()) s.FieldOfView = camera->FieldOfView;
    return s;
}

void CameraBrain::Place(const CameraState& state) {
    Transform().SetPosition(state.Position);
    Transform().SetRotation(state.Rotation);
    if (Camera* camera = GameObject().GetComponent<Camera>()) camera->FieldOfView = state.FieldOfView;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    const Engine* engine = GetEngine();
    VirtualCamera* next = engine ? VirtualCamera::Active(*engine) : nullptr;
    // A shot that no longer exists is forgotten before the comparison, so its successor cuts in
    // rather than blending.
    if (!VirtualCamera::Exists(_active)) _active = nullptr;
    if (next != _active) {
        VirtualCamera* previous = _active;
        _active = next;
        // Blend only from one shot to another; the first shot, or one after none, is a cut.
        if (next && previous && DefaultBlendTime > 0.0f)
            _blend = Blend{Current(), 0.0f, DefaultBlendTime};
        else
            _blend.reset();
        if (next) next->SnapNextUpdate();
        ActiveCameraChanged.Invoke(next, previous);
    }
    if (!_active) return;
    const CameraState& target = _active->UpdateState(deltaTime);
    if (!_blend) {
        Place(target);
        return;
    }
    _blend->Elapsed += deltaTime > 0.0f ? deltaTime : 0.0f;
    // Duration is above zero, since a blend is only made with a positive time. Half a second into
    // a two second blend gives 0.25, which the easing turns into about 0.16.
    const float t = _blend->Elapsed / _blend->Duration;
    Place(BlendCameraStates(_blend->From, target, t));
    if (t >= 1.0f) _blend.reset();
}

}  // namespace engine

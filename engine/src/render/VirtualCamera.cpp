// Virtual cameras: the choice of the live shot, and where a shot following a target puts the camera.
#include "engine/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"
#include "render/LiveList.h"

namespace engine {
namespace {

// Picks the live shot and works out where it puts the camera. One list holds every constructed
// camera, so Exists can check a pointer; a separate live list, switched by enabling and disabling,
// is what Active searches. UpdateState takes the undamped pose from Desired, eases the position
// from the previous state and writes the result to the object's transform.
std::vector<const VirtualCamera*>& Existing() {
    static std::vector<const VirtualCamera*> all;
    return all;
}

}  // namespace

bool VirtualCamera::Exists(const VirtualCamera* camera) {
    if (!camera) return false;
    const auto& all = Existing();
    // Only addresses are compared, so the pointer may belong to a camera already destroyed.
    return std::find(all.begin(), all.end(), camera) != all.end();
}

VirtualCamera::VirtualCamera() { Existing().push_back(this); }

// Written by hand so that the copy registers its own address. The snap flag and last state are not
// carried over, and a new setting must be added to this list to survive copying.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other), Priority(other.Priority), Follow(other.Follow), FollowOffset(other.FollowOffset),
      Binding(other.Binding), OrbitAngle(other.OrbitAngle), LookAt(other.LookAt), LookAtOffset(other.LookAtOffset),
      FieldOfView(other.FieldOfView), PositionDamping(other.PositionDamping) {
    Existing().push_back(this);
}

VirtualCamera::~VirtualCamera() {
    detail::SetLive(this, false);
    auto& all = Existing();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void VirtualCamera::OnEnable() {
    detail::SetLive(this, true);
    // Makes the next update jump to the desired pose instead of easing from a state left over from
    // before.
    _snap = true;
}

void VirtualCamera::OnDisable() { detail::SetLive(this, false); }

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    if (IsLive()) detail::SetLive(this, true);
}

VirtualCamera* VirtualCamera::Active(const Engine& engine) {
    VirtualCamera* best = nullptr;
    // Because of >=, the later entry wins a tie: priorities 10, 10, 5 pick the second.
    for (VirtualCamera* v : detail::LiveList<VirtualCamera>())
        if (v->GetEngine() == &engine && (!best || v->Priority >= best->Priority)) best = v;
    return best;
}

void VirtualCamera::RemapReferences(const ReferenceMap& map) {
    map.Remap(Follow);
    map.Remap(LookAt);
}

CameraState VirtualCamera::Desired() const {
    const engine::Transform& self = Transform();
    CameraState s;
    s.FieldOfView = FieldOfView;
    s.Position = self.Position();
    s.Rotation = self.Rotation();
    if (Follow) {
        // Only the target's yaw turns the offset, so its pitch and roll do not swing the camera.
        const float heading = Binding == FollowBinding::TargetHeading ? Follow->EulerAngles().y : 0.0f;
        s.Position = Follow->Position() + Quaternion::Euler(0.0f, heading + OrbitAngle, 0.0f) * FollowOffset;
    }
    if (LookAt) {
        const Vector3 toTarget = LookAt->Position() + LookAtOffset - s.Position;
        // A target practically at the camera gives no usable direction, so the earlier rotation
        // stays.
        if (toTarget.SqrMagnitude() > 1e-10f) s.Rotation = Quaternion::LookRotation(toTarget);
    }
    return s;
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
    CameraState desired = Desired();
    if (!_snap && PositionDamping > 0.0f && deltaTime > 0.0f) {
        // Frame-rate independent: the same share of the gap closes per second however it is sliced.
        const float keep = std::exp(-deltaTime / PositionDamping);
        // When deltaTime equals PositionDamping, keep is about 0.37, so a gap of 10 shrinks to
        // 3.7.
        const Vector3 position = desired.Position + (_state.Position - desired.Position) * keep;
        desired.Position = position;
        // Aims again from the damped position, since the rotation from Desired was computed for
        // the undamped one.
        if (LookAt) {
            const Vector3 toTarget = LookAt->Position() + LookAtOffset - position;
            if (toTarget.SqrMagnitude() > 1e-10f) desired.Rotation = Quaternion::LookRotation(toTarget);
        }
    }
    _snap = false;
    _state = desired;
    engine::Transform& self = Transform();
    self.SetPosition(_state.Position);
    self.SetRotation(_state.Rotation);
    return _state;
}

}  // namespace engine

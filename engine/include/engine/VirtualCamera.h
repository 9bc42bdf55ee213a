// A virtual camera: where the real camera should be when this shot is live; the CameraBrain picks one.
#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/CameraRig.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    // How the follow offset is turned before it is added to the followed target's position.
    enum class FollowBinding {
        World,          // the offset's axes are the world's
        TargetHeading,  // the offset turns with the target's heading (its rotation about up)
    };

    VirtualCamera();
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    // The live virtual camera with the highest priority wins; among equals the latest enabled.
    int Priority = 10;
    // Placed at Follow's position plus the offset, orbiting it by OrbitAngle degrees about up;
    // without Follow it stays where its own transform is.
    engine::Transform* Follow = nullptr;
    Vector3 FollowOffset{0.0f, 2.0f, -6.0f};
    FollowBinding Binding = FollowBinding::TargetHeading;
    float OrbitAngle = 0.0f;
    // Turned to face LookAt's position plus LookAtOffset; without LookAt it keeps its own rotation.
    engine::Transform* LookAt = nullptr;
    Vector3 LookAtOffset;
    float FieldOfView = 60.0f;
    // Seconds over which the position eases towards where it should be; 0 snaps.
    float PositionDamping = 0.0f;

    // Works out where the shot is this frame (moving this object's transform there) and returns it.
    // The brain calls it for the live shot; damping needs the frame's delta.
    const CameraState& UpdateState(float deltaTime);
    const CameraState& State() const { return _state; }
    // The next update ignores damping, as after a cut.
    void SnapNextUpdate() { _snap = true; }
    // Makes this the latest enabled among the cameras of its priority.
    void MoveToTopOfPrioritySubqueue();

    // The live shot in that engine; null when no virtual camera is live.
    static VirtualCamera* Active(const Engine& engine);

    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    // False once destroyed, so a brain never hands on a pointer to a freed shot.
    static bool Exists(const VirtualCamera* camera);
    CameraState Desired() const;

    CameraState _state;
    bool _snap = true;
};

}  // namespace engine

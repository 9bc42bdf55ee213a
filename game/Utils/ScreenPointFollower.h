// Keeps a UI rectangle over a point of the 3D world as the main camera sees it (labels and buttons on
// the map); out of sight while the point is behind the camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class Transform;
}

class ScreenPointFollower : public engine::Behaviour {
public:
    engine::Transform* Target = nullptr;
    engine::Vector3 WorldOffset;   // added to the target's position
    engine::Vector2 ScreenOffset;  // canvas units, added on the screen

protected:
    // After every LateUpdate, so the camera has been placed for this frame.
    void OnGUI() override;
};

// Keeps a UI rectangle over a point of the 3D world as the main camera sees it (labels and buttons on
// the map), and shows its content only while the whole of it is on the screen.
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
    // A child shown while it fits on the screen whole, and never behind the camera.
    engine::GameObject* Content = nullptr;

protected:
    // After every LateUpdate, so the camera has been placed for this frame.
    void OnGUI() override;
};

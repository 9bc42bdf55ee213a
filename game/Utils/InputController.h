// Tells a tap (or click) on the 3D map from a drag, and sends a tap to every tappable object under it.
#pragma once

#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class Camera;
}

class InputController : public engine::Behaviour {
public:
    // Rays through a tap look at no more hits than this.
    static constexpr std::size_t MaxHits = 5;

protected:
    void Start() override;
    void Update() override;

private:
    void ResetState();
    void OnUserClick(engine::Vector2 position);
    bool Moved(engine::Vector2 delta) const;

    engine::Camera* cam = nullptr;
    bool acceptClick = false;    // the current touch may still become a tap
    float touchDelta = 0.0f;     // pixels of movement that make a drag
    bool isMouseDown = false;
    engine::Vector2 mousePos;    // where the left button went down
};

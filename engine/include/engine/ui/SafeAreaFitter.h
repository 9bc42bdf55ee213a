// Keeps its object's rectangle on the screen's safe area (clear of notches and rounded corners).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Platform.h"

namespace engine {

class RectTransform;

// The rectangle's anchors follow the safe area as a share of the screen; they are set again only
// when the area or the screen size changes. Offsets are left as they are.
class SafeAreaFitter final : public Behaviour {
public:
    SafeAreaFitter() = default;
    SafeAreaFitter(const SafeAreaFitter& other) : Behaviour(other) {}

    // Times the anchors were set; for tests and debugging overlays.
    int Applications() const { return _applications; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Fit();

    RectTransform* _rect = nullptr;
    ScreenRect _lastArea{{-1.0f, -1.0f}, {-1.0f, -1.0f}};
    Vector2 _lastScreen{-1.0f, -1.0f};
    int _applications = 0;
};

}  // namespace engine

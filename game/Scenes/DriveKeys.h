// The drive's keyboard until the world screen is in place: up and down move the speed slider, space holds the
// brake, C changes the camera; a few labels show the speed and what lies ahead.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class ReferenceMap;
class Text;
}  // namespace engine

class DriveKeys : public engine::Behaviour {
public:
    // How far the slider moves per second while its key is held.
    static constexpr float SliderSpeed = 0.5f;

    engine::Text* SpeedText = nullptr;
    engine::Text* DistanceToNextStationText = nullptr;
    engine::Text* DistanceToAccelerationTubeText = nullptr;
    engine::Text* RouteText = nullptr;  // the route's end

    // The slider's position, 0 to 1.
    float SliderValue() const { return _sliderValue; }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Update() override;
    void OnGUI() override;

private:
    float _sliderValue = 0.0f;
    float _engineSpeedMax = 0.0f;  // the top speed the engine speed was last set for
    // What the labels show, so that they change only when it does.
    int _shownSpeed = -1;
    int _shownStation = -1;
    int _shownTube = -1;
    bool _shownEnd = false;
    bool _shownCompleted = false;
};

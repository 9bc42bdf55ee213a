// The stopping gauge: while the train runs into a station's stop zone, a needle shows how far it is from the
// station's position along the route, left before it, right past it, at the gauge's origin on it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
class ReferenceMap;
}  // namespace engine

// Sits on the gauge's own object, which is shown per station approach.
class UITrainStop : public engine::Behaviour {
public:
    // How far past the station the gauge stays, in world units.
    static constexpr float HideBeyond = 100.0f;

    engine::GameObject* trainGauge = nullptr;  // the needle
    float factor = 1.0f;                       // display units per world unit
    float mark = 0.0f;                         // the approached station's distance from the start
    engine::Vector2 gaugePos;
    std::vector<float> marks;                  // entry i: station i + 1 of the route, from the start

    void Init();
    // When the first carriage enters a stop zone: the gauge for the train's next station.
    void Show();

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Update() override;
};

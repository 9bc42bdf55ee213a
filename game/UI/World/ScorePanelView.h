// The short flash of the gold earned at an intermediate station.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class ReferenceMap;
class Text;
}  // namespace engine

// Sits on the panel's own object, which is hidden between flashes.
class ScorePanelView : public engine::Behaviour {
public:
    float DurationShowing = 2.0f;  // seconds of scaled time
    engine::Text* GoldText = nullptr;

    // A second flash while one shows changes the amount; the panel still hides when the first one ends.
    void Show(std::int32_t goldByStationCount);

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    engine::Routine Hide();
};

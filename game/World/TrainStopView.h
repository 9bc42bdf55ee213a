// A station's stop zone, a trigger volume: a train that stands still with its locomotive inside has stopped
// at the station.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
class IStation;

class TrainStopView : public engine::Component {
public:
    // The tag of the volume's object.
    static inline const std::string TrainStopTag = "TrainStop";

    engine::GameObject* CurrentStationObject = nullptr;  // carries the station's RealStationView

    // The real station whose zone this is; null when the zone names none.
    std::shared_ptr<IStation> Station() const;
    // Switches the zone's own object off, once the stop has been paid.
    void Hide();

    void RemapReferences(const engine::ReferenceMap& map) override;
};

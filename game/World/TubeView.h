// A tube of track: accelerating or not, and the object whose way point markers carry it.
#pragma once

#include <vector>

#include "Models/World/Tube.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class TubeView : public engine::Component {
public:
    bool IsAccelerator = false;
    engine::GameObject* WayPointsObject = nullptr;  // its descendant WayPointView markers, in hierarchy order

    // Gives every marker the tube's accelerator flag, then their way points in hierarchy order.
    std::vector<WayPointPtr> GetWayPoints();
    // A new Tube of GetWayPoints().
    ::Tube Tube() { return ::Tube(GetWayPoints()); }

    void RemapReferences(const engine::ReferenceMap& map) override;
};

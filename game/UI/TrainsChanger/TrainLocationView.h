// The garage's display track: the shown train's carriages standing on it, placed as a drive places
// them, the head carriage at TrainShift along the track.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}
class Train;
class WayPointView;

class TrainLocationView : public engine::Behaviour {
public:
    std::vector<WayPointView*> PathForTrainsWayPointViews;  // the track, in order
    float TrainShift = 100.0f;                                // where the head carriage stands along it
    engine::Transform* TrainTransform = nullptr;              // parent of the shown carriages

    // The train's owned carriages in place of the ones shown before.
    void UpdateTrain(const std::shared_ptr<Train>& train);
};

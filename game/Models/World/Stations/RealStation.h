// A station where trains stop and that tasks name; its platform runs between two boundary way points.
#pragma once

#include <array>

#include "Models/World/Stations/BaseStation.h"
#include "Models/World/WayPoint.h"

class RealStation : public BaseStation {
public:
    RealStation(std::array<WayPointPtr, 2> boundaryWayPoints, std::string id, std::string currentLocationId,
                float trainShiftForStart)
        : BaseStation(std::move(id), std::move(currentLocationId)),
          BoundaryWayPoints(std::move(boundaryWayPoints)),
          TrainShiftForStart(trainShiftForStart) {}

    const std::array<WayPointPtr, 2> BoundaryWayPoints;  // the platform's two ends, in placing order
    const float TrainShiftForStart;                      // track distance at which a train starting here is placed
};

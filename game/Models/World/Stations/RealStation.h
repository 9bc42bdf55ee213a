// A station where trains stop and that tasks name; its platform runs between two boundary way points.
#pragma once

#include <array>
#include <memory>

#include "Models/SerializationData/RealStationData.h"
#include "Models/World/Stations/BaseStation.h"
#include "Models/World/WayPoint.h"

class RealStation : public BaseStation {
public:
    RealStation(std::array<WayPointPtr, 2> boundaryWayPoints, std::string id, std::string currentLocationId,
                float trainShiftForStart)
        : BaseStation(std::move(id), std::move(currentLocationId)),
          BoundaryWayPoints(std::move(boundaryWayPoints)),
          TrainShiftForStart(trainShiftForStart) {}

    // The chance of being drawn into a new task, kept in the attached save record; 0 until one is attached.
    float WeightToDropInTask() const { return RealStationData ? RealStationData->WeightToDropInTask : 0.0f; }
    void SetWeightToDropInTask(float weight) {
        if (RealStationData) RealStationData->WeightToDropInTask = weight;
    }

    const std::array<WayPointPtr, 2> BoundaryWayPoints;  // the platform's two ends, in placing order
    // The save record, attached by the station registry to its own station objects only.
    std::shared_ptr<::RealStationData> RealStationData;
    const float TrainShiftForStart;                      // track distance at which a train starting here is placed
};

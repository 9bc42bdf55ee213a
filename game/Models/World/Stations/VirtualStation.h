// A station that only joins stretches of track: one way point, no platform.
#pragma once

#include "Models/World/Stations/BaseStation.h"
#include "Models/World/WayPoint.h"

class VirtualStation : public BaseStation {
public:
    const WayPointPtr WayPoint;

protected:
    VirtualStation(WayPointPtr wayPoint, std::string id, std::string currentLocationId)
        : BaseStation(std::move(id), std::move(currentLocationId)), WayPoint(std::move(wayPoint)) {}
};

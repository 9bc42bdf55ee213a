// One tube of track: its way points in the order of its markers.
#pragma once

#include <utility>
#include <vector>

#include "Models/World/WayPoint.h"

struct Tube {
    explicit Tube(std::vector<WayPointPtr> wayPoints) : WayPoints(std::move(wayPoints)) {}

    std::vector<WayPointPtr> WayPoints;
};

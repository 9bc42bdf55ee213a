// One leg of a route between two neighbouring stations: its way points, length, type and map stretch.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Enums/PathType.h"
#include "Models/World/WayPoint.h"

struct PathPart {
    PathPart(std::vector<WayPointPtr> wayPoints, ::PathType pathType, double distance,
             std::optional<std::string> mapLocalPathName)
        : Distance(distance), MapLocalPathName(std::move(mapLocalPathName)), PathType(pathType),
          WayPoints(std::move(wayPoints)) {}

    const double Distance;                               // sum of straight distances between consecutive way points
    const std::optional<std::string> MapLocalPathName;   // absent for the link between two border stations
    const ::PathType PathType;
    const std::vector<WayPointPtr> WayPoints;
};

using PathPartPtr = std::shared_ptr<const PathPart>;

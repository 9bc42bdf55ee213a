// A junction of tracks inside a location.
#pragma once

#include "Models/World/Stations/VirtualStation.h"

class BranchStation : public VirtualStation {
public:
    BranchStation(WayPointPtr wayPoint, std::string id, std::string currentLocationId)
        : VirtualStation(std::move(wayPoint), std::move(id), std::move(currentLocationId)) {}
};

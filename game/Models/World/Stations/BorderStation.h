// A station at the edge of a location, possibly linked to its counterpart in the neighbouring location.
#pragma once

#include <memory>

#include "Models/World/Stations/VirtualStation.h"

class BorderStation : public VirtualStation {
public:
    BorderStation(WayPointPtr wayPoint, std::weak_ptr<BorderStation> connectedBorderStation, std::string id,
                  std::string currentLocationId)
        : VirtualStation(std::move(wayPoint), std::move(id), std::move(currentLocationId)),
          ConnectedBorderStation(std::move(connectedBorderStation)) {}

    // Weak: linked pairs point at each other, and the network that holds both keeps them alive.
    std::weak_ptr<BorderStation> ConnectedBorderStation;
};

// A point of the track: where it lies, how it tilts the carriages, and what the stretch after it runs through.
#pragma once

#include <memory>

#include "engine/Vector.h"

struct WayPoint {
    WayPoint(engine::Vector3 position, float rotationZ, bool isInAirspace, bool isInTubeAccelerator)
        : IsInAirspace(isInAirspace), IsInTubeAccelerator(isInTubeAccelerator), Position(position), RotationZ(rotationZ) {}

    bool IsInAirspace;          // the track from here to the next point runs in airspace
    bool IsInTubeAccelerator;   // the point lies in an accelerating tube
    engine::Vector3 Position;   // world position
    float RotationZ;            // z of the marker's rotation quaternion; tilts the carriages
};

// Way points are shared: a route and its track hold the very objects of the network.
using WayPointPtr = std::shared_ptr<const WayPoint>;

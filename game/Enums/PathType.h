// Which routes may use a stretch of track: General ones serve every route, the others only routes of their type.
#pragma once

#include <cstdint>

enum class PathType : std::int32_t {
    General = 0,
    Passenger = 1,
    Freight = 2,
};

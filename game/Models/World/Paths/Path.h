// A route found by the search: its parts in travel order.
#pragma once

#include <vector>

#include "Models/World/Paths/PathPart.h"

struct Path {
    std::vector<PathPartPtr> PathParts;
};

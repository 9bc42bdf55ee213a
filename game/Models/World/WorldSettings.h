// The whole track network of the world, as baked from the locations into the world settings.
#pragma once

#include <vector>

#include "Models/World/Paths/LocalPath.h"

struct WorldSettings {
    std::vector<LocalPath> LocalPaths;
};

// The whole track network of the world, as baked from the locations into the world settings.
#pragma once

#include <memory>
#include <vector>

#include "Models/World/Paths/LocalPath.h"

struct WorldSettings {
    std::vector<LocalPath> LocalPaths;
    // Every station the network was read with: links between border stations are weak, so a linked station
    // that no local path names lives here.
    std::vector<std::shared_ptr<IStation>> Stations;
};

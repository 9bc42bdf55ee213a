// The stations asset: the id and display name of every real station.
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"

struct StationsConfig {
    struct StationConfig {
        std::string Id;
        std::string Name;  // also the key of the localised name

        ENGINE_RECORD(StationConfig, Id, Name)
    };

    std::vector<StationConfig> StationConfigs;

    ENGINE_RECORD(StationsConfig, StationConfigs)
};

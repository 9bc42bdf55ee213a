// The locations asset: every location, its price and what must be unlocked before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

struct LocationsConfig {
    struct LocationConfig {
        std::string Id;
        bool IsAvailableAtStart = false;
        std::string LocationView;                                 // name of the location's scene template
        std::vector<std::string> RequiredUnlockedLocationIdsToUnlock;
        float StartWeightOfStationsToDropInTask = 0.0f;
        std::int32_t UnlockCostInGold = 0;

        ENGINE_RECORD(LocationConfig, Id, IsAvailableAtStart, LocationView, RequiredUnlockedLocationIdsToUnlock,
                      StartWeightOfStationsToDropInTask, UnlockCostInGold)
    };

    std::vector<LocationConfig> LocationConfigs;  // in listing order

    ENGINE_RECORD(LocationsConfig, LocationConfigs)
};

// The looks of the locations as content/world/Looks.json writes them: sky, fog, ground, water, scenery.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

struct LooksConfig {
    struct SceneryConfig {
        std::string Kind;       // "Pine", "Tree", "Rock" or "House"
        std::int32_t Count = 0; // how many are planted in the location

        ENGINE_RECORD(SceneryConfig, Kind, Count)
    };

    // Colours are "#rrggbb" or "#rrggbbaa".
    struct LookConfig {
        std::string LocationId;
        std::string SkyColor;                  // straight up
        std::string HorizonColor;              // the sky at the horizon
        std::string FogColor;
        float FogDensity = 0.0f;               // exponential squared, per unit; 0 for no fog
        std::string AmbientColor;              // light that reaches every surface
        std::vector<std::string> GroundColors; // from the lowest ground to the highest, at least two
        float Relief = 0.0f;                   // height of the hills away from the track
        std::string WaterColor;                // its alpha is how much of the water one sees
        std::int32_t ScenerySeed = 0;          // the same seed plants the same scenery
        std::vector<SceneryConfig> Scenery;

        ENGINE_RECORD(LookConfig, LocationId, SkyColor, HorizonColor, FogColor, FogDensity, AmbientColor, GroundColors,
                      Relief, WaterColor, ScenerySeed, Scenery)
    };

    std::vector<LookConfig> Looks;

    ENGINE_RECORD(LooksConfig, Looks)
};

// The trains asset: garage bar scales, the default train and carriage count, and every train.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Configs/TrainConfig.h"
#include "engine/Json.h"

struct TrainsConfig {
    std::string TrainIdDefault;             // selected when the save names no existing train
    std::int32_t StationIncomeInGoldMax = 100;
    float AccelerationMax = 100.0f;
    float BrakingForceMax = 1.0f;
    std::int32_t DefaultCarriagesCount = 2; // the locomotive included
    float EngineSpeedMax = 500.0f;
    std::vector<TrainConfig> TrainConfigs;  // in garage order

    ENGINE_RECORD(TrainsConfig, TrainIdDefault, StationIncomeInGoldMax, AccelerationMax, BrakingForceMax,
                  DefaultCarriagesCount, EngineSpeedMax, TrainConfigs)
};

// The tasks asset: how many tasks the board holds, how rewards are sized, when VIP tasks renew.
#pragma once

#include <cstdint>

#include "engine/Json.h"

struct TasksConfig {
    std::int32_t InitialVipTaskCount = 2;
    std::int32_t MaxUsualTasksCount = 4;
    std::int32_t MinUnlockedLocationsCountForGenerateVipTasks = 3;
    std::int32_t MinUsualTasksCount = 1;
    float RatioOfDependenceOfRewardInGoldOnPathLength = 0.025f;  // gold per unit of route length
    std::int32_t RoundingOfRewardsInGold = 50;                   // rewards round up to a multiple
    std::int32_t UpdateVipTasksHours = 16;                       // hour of the day VIP tasks renew

    ENGINE_RECORD(TasksConfig, InitialVipTaskCount, MaxUsualTasksCount, MinUnlockedLocationsCountForGenerateVipTasks,
                  MinUsualTasksCount, RatioOfDependenceOfRewardInGoldOnPathLength, RoundingOfRewardsInGold,
                  UpdateVipTasksHours)
};

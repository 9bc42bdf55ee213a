// The save record of one train: ownership, carriages and the upgrades bought.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Json.h"

struct TrainData {
    std::int32_t CarriagesCount = 0;  // the locomotive included
    std::int32_t CountOfUpgradeAcceleration = 0;
    std::int32_t CountOfUpgradeBrakingForce = 0;
    std::int32_t CountOfUpgradeSpeed = 0;
    bool IsBought = false;
    std::string TrainId;  // id in the trains asset

    TrainData() = default;
    // The selection is kept by the general settings (TrainIdSelected), so isSelected is not stored.
    TrainData(bool isSelected, std::string trainId, bool isBought, std::int32_t carriagesCount)
        : CarriagesCount(carriagesCount), IsBought(isBought), TrainId(std::move(trainId)) {}

    ENGINE_RECORD(TrainData, CarriagesCount, CountOfUpgradeAcceleration, CountOfUpgradeBrakingForce, CountOfUpgradeSpeed,
                  IsBought, TrainId)
};

// One parameter of a train as the garage shows and sells it: its value now and its next upgrade.
#pragma once

#include <cstdint>

#include "Enums/TrainParameterType.h"

class Train;

struct TrainParameter {
    float Value = 0.0f;            // what the row shows (the speed without its fraction)
    float UpgradeValue = 0.0f;     // what the next upgrade adds
    std::int32_t CostInGold = 0;   // what it costs
    std::int32_t Count = 0;        // upgrades bought
    std::int32_t MaxCount = 0;     // upgrades on offer
    bool IsMaxValue = false;       // fully upgraded
    bool IsShowUpgradeButton = false;

    // The income has no upgrades: never fully upgraded, never a button.
    static TrainParameter Of(const Train& train, TrainParameterType type);
};

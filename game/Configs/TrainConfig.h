// One train's tuning: price, motion, carriages and upgrades.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

// Holds one train's tuning as plain data with defaults, plus the list of its carriages. The record
// lists name the members that the JSON reader fills. Train assets are read strictly, so the
// defaults matter to objects built in code and do not fill gaps in an asset. A new member
// therefore needs an entry in its record list and a value in each train's file.
struct TrainConfig {
    struct CarriageConfig {
        std::string CarriageTemplate;            // name of the carriage's scene template
        std::int32_t StationIncomeInGold = 0;    // gold earned at each correct stop
        float Weight = 0.0f;                     // reduces the train's acceleration

        ENGINE_RECORD(CarriageConfig, CarriageTemplate, StationIncomeInGold, Weight)
    };

    std::string TrainId;
    bool IsBoughtDefault = false;
    std::int32_t CostInGold = 0;
    std::int32_t LocationsCountForUnlock = 1;
    std::string Icon;                            // picture path relative to content/
    float EngineSpeedMax = 250.0f;
    float Acceleration = 50.0f;
    float AccelerationSpeedInAirspaceRatio = 1.1f;
    float SlowSpeedInAirspaceRatio = 0.8f;
    float AscentAccelerationSpeedRatio = 1.5f;
    float BrakingAccelerationSpeedRatio = 2.0f;
    // The spelling "Ration" is part of the recorded name, so correcting it here would also change
    // the member looked up in the assets.
    float DescentRotationBrakingRation = 0.8f;
    float HorizontalRotationBrakingRatio = 0.9f;
    // The letter after "Percentage" is the Cyrillic capital Es; the name is kept as saved assets spell it.
    std::int32_t PercentageСhangeInAccelerationPerUnitOfWeight = 1;
    // Percentage members are whole numbers out of 100, while Ratio members are fractions: 98 here
    // against 0.1 on the next line.
    std::int32_t SlowSpeedForEndIncreasePercentage = 98;
    float SlowSpeedForEndIncreaseRatio = 0.1f;
    std::int32_t SlowSpeedIncreasePercentage = 10;
    float SlowSpeedIncreaseRatio = 0.5f;
    // Order matters because the first entry has a special role; the default is an empty list,
    // without even a locomotive.
    std::vector<CarriageConfig> CarriageConfigs; // entry 0 is the locomotive
    std::int32_t CarriageCostInDiamonds = 5;
    std::int32_t CarriageCostInGold = 100;
    float CarriageLength = 1.0f;
    float CarriageShift = 17.0f;
    float FirstCarriageShift = 17.0f;
    // Speed, acceleration and braking force each have the same three members: a count limit, a
    // value and a price in gold. The values are on different scales, 15 for speed but 0.1 for
    // braking force.
    std::int32_t MaxCountOfUpgradeSpeed = 3;
    float ValueOfUpgradeSpeed = 15.0f;
    std::int32_t CostInGoldOfUpgradeSpeed = 100;
    std::int32_t MaxCountOfUpgradeAcceleration = 4;
    float ValueOfUpgradeAcceleration = 10.0f;
    std::int32_t CostInGoldOfUpgradeAcceleration = 100;
    std::int32_t MaxCountOfUpgradeBrakingForce = 2;
    float ValueOfUpgradeBrakingForce = 0.1f;
    std::int32_t CostInGoldOfUpgradeBrakingForce = 100;

    ENGINE_RECORD(TrainConfig, TrainId, IsBoughtDefault, CostInGold, LocationsCountForUnlock, Icon, EngineSpeedMax,
                  Acceleration, AccelerationSpeedInAirspaceRatio, SlowSpeedInAirspaceRatio,
                  AscentAccelerationSpeedRatio, BrakingAccelerationSpeedRatio, DescentRotationBrakingRation,
                  HorizontalRotationBrakingRatio, PercentageСhangeInAccelerationPerUnitOfWeight,
                  SlowSpeedForEndIncreasePercentage, SlowSpeedForEndIncreaseRatio, SlowSpeedIncreasePercentage,
                  SlowSpeedIncreaseRatio, CarriageConfigs, CarriageCostInDiamonds, CarriageCostInGold,
                  CarriageLength, CarriageShift, FirstCarriageShift, MaxCountOfUpgradeSpeed, ValueOfUpgradeSpeed,
                  CostInGoldOfUpgradeSpeed, MaxCountOfUpgradeAcceleration, ValueOfUpgradeAcceleration,
                  CostInGoldOfUpgradeAcceleration, MaxCountOfUpgradeBrakingForce, ValueOfUpgradeBrakingForce,
                  CostInGoldOfUpgradeBrakingForce)
};

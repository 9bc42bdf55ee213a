// One carriage of a train: its configuration entry, and whether it is the locomotive.
#pragma once

#include <cstdint>
#include <string>

#include "Configs/TrainConfig.h"

class Carriage {
public:
    Carriage(TrainConfig::CarriageConfig config, bool isFirstCarriage)
        : _config(std::move(config)), IsFirstCarriage(isFirstCarriage) {}

    const std::string& Template() const { return _config.CarriageTemplate; }
    std::int32_t StationIncomeInGold() const { return _config.StationIncomeInGold; }
    float Weight() const { return _config.Weight; }

private:
    TrainConfig::CarriageConfig _config;

public:
    bool IsFirstCarriage;
};

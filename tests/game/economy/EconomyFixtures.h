// Small trains configurations shared by the economy tests.
#pragma once

#include <string>
#include <vector>

#include "Configs/TrainsConfig.h"

namespace economy_test {

// A train with one carriage entry per income given (entry 0 the locomotive).
inline TrainConfig MakeTrainConfig(std::string id, std::vector<int> incomes, bool isBoughtDefault = false,
                                   int costInGold = 0, int locationsCountForUnlock = 1) {
    TrainConfig config;
    config.TrainId = std::move(id);
    config.IsBoughtDefault = isBoughtDefault;
    config.CostInGold = costInGold;
    config.LocationsCountForUnlock = locationsCountForUnlock;
    for (std::size_t i = 0; i < incomes.size(); ++i)
        config.CarriageConfigs.push_back({"carriage_" + std::to_string(i), incomes[i], 1.0f + static_cast<float>(i)});
    return config;
}

}  // namespace economy_test

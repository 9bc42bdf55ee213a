// The save record of one real station: its weight when tasks are drawn.
#pragma once

#include <string>
#include <utility>

#include "engine/Json.h"

struct RealStationData {
    std::string Id;
    float WeightToDropInTask = 0.0f;

    RealStationData() = default;
    RealStationData(std::string id, float weightToDropInTask) : Id(std::move(id)), WeightToDropInTask(weightToDropInTask) {}

    ENGINE_RECORD(RealStationData, Id, WeightToDropInTask)
};

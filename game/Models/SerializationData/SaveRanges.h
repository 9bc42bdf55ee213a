// The ranges a save read from disk is held to, so that a damaged or hand-edited file cannot carry
// impossible counts and levels into the game or back into the next save.
#pragma once

#include "Configs/TrainConfig.h"
#include "Models/SerializationData/PlayerData.h"

namespace SaveRanges {

// Volumes 0 to 1; timers, counts, balances and rewards not below 0; station weights 0 to
// RandomHelper::MaxWeight. A resource record of no known currency is dropped. One warning for each
// value changed or record dropped.
void Hold(PlayerData& data);
// A train's record held to its configuration: 1 to the configured carriages, 0 to each configured
// number of upgrades; one warning for each value changed.
TrainData Hold(TrainData data, const TrainConfig& config);

}  // namespace SaveRanges

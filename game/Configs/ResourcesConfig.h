// The resources asset: the gold and diamond balances of a first start.
#pragma once

#include <cstdint>

#include "engine/Json.h"

struct ResourcesConfig {
    std::int32_t InitialDiamondsCount = 0;
    std::int32_t InitialGoldCount = 0;

    ENGINE_RECORD(ResourcesConfig, InitialDiamondsCount, InitialGoldCount)
};

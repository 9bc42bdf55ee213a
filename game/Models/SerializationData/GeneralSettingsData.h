// The save record of the general settings: volumes, the shop flag, the buff and advert timers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

struct GeneralSettingsData {
    bool IsOpenShopWindowWithOutGetDiamondsByAds = false;  // shop opened since free diamonds became available
    std::int64_t LastTimeGetDiamondsByAds = 0;             // save date form (SaveDate); 0 is never
    float MusicValue = 1.0f;                               // 0 to 1
    std::int32_t RemainingAccelerationBuffTimerSeconds = 0;
    float SFXValue = 1.0f;                                 // 0 to 1
    std::string TrainIdSelected;                           // empty: none selected yet
    std::int32_t RoutesCompleted = 0;

    ENGINE_RECORD(GeneralSettingsData, IsOpenShopWindowWithOutGetDiamondsByAds, LastTimeGetDiamondsByAds, MusicValue,
                  RemainingAccelerationBuffTimerSeconds, SFXValue, TrainIdSelected, RoutesCompleted)
};

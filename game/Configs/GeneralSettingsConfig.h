// The general settings asset: tube boosts, the speed buff, advert rewards and advert chances.
#pragma once

#include <cstdint>

#include "engine/Json.h"

struct GeneralSettingsConfig {
    float AccelerationByTubeAddMaxSpeed = 200.0f;  // times the slider fraction reached
    float AccelerationByTubeDistanceToTubeForShowingSlider = 100.0f;
    float AccelerationByTubeDistanceToTubeForShowingAccelerationText = 800.0f;
    float AccelerationByTubeDurationSeconds = 30.0f;
    float AccelerationByTubeSliderSpeed = 1.0f;
    std::int32_t AccelerationBuffIncreasePercentage = 30;
    std::int32_t UpdateTimeGetDiamondsByAdsInSeconds = 3600;
    float ChanceOfShowingAdsWhenReloadRoute = 0.75f;            // 0 to 1
    float ChanceOfShowingAdsWhenGoToMainMenuFromWorld = 0.75f;  // 0 to 1

    ENGINE_RECORD(GeneralSettingsConfig, AccelerationByTubeAddMaxSpeed,
                  AccelerationByTubeDistanceToTubeForShowingSlider,
                  AccelerationByTubeDistanceToTubeForShowingAccelerationText, AccelerationByTubeDurationSeconds,
                  AccelerationByTubeSliderSpeed, AccelerationBuffIncreasePercentage,
                  UpdateTimeGetDiamondsByAdsInSeconds, ChanceOfShowingAdsWhenReloadRoute,
                  ChanceOfShowingAdsWhenGoToMainMenuFromWorld)
};

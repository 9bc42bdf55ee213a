// The general settings asset: tube boosts, the speed buff, the shop's advert offer and gold offers,
// and advert chances.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Json.h"

struct GeneralSettingsConfig {
    struct DiamondsByAdsOffer {
        std::int32_t ValuePurchase = 0;  // diamonds paid for one advert

        ENGINE_RECORD(DiamondsByAdsOffer, ValuePurchase)
    };
    struct GoldByDiamondsOffer {
        std::int32_t ValuePurchase = 0;  // gold received
        std::int32_t CostBuyValue = 0;   // price in diamonds

        ENGINE_RECORD(GoldByDiamondsOffer, ValuePurchase, CostBuyValue)
    };

    // The shop window has room for this many gold offers beside the advert offer.
    static constexpr std::size_t MaxGoldByDiamondsOffers = 3;

    float AccelerationByTubeAddMaxSpeed = 200.0f;  // times the slider fraction reached
    float AccelerationByTubeDistanceToTubeForShowingSlider = 100.0f;
    float AccelerationByTubeDistanceToTubeForShowingAccelerationText = 800.0f;
    float AccelerationByTubeDurationSeconds = 30.0f;
    float AccelerationByTubeSliderSpeed = 1.0f;
    std::int32_t AccelerationBuffIncreasePercentage = 30;
    std::int32_t UpdateTimeGetDiamondsByAdsInSeconds = 3600;
    float ChanceOfShowingAdsWhenReloadRoute = 0.75f;            // 0 to 1
    float ChanceOfShowingAdsWhenGoToMainMenuFromWorld = 0.75f;  // 0 to 1
    DiamondsByAdsOffer DiamondsByAds;
    std::vector<GoldByDiamondsOffer> GoldByDiamonds;  // in the order the shop shows them

    ENGINE_RECORD(GeneralSettingsConfig, AccelerationByTubeAddMaxSpeed,
                  AccelerationByTubeDistanceToTubeForShowingSlider,
                  AccelerationByTubeDistanceToTubeForShowingAccelerationText, AccelerationByTubeDurationSeconds,
                  AccelerationByTubeSliderSpeed, AccelerationBuffIncreasePercentage,
                  UpdateTimeGetDiamondsByAdsInSeconds, ChanceOfShowingAdsWhenReloadRoute,
                  ChanceOfShowingAdsWhenGoToMainMenuFromWorld, DiamondsByAds, GoldByDiamonds)
};

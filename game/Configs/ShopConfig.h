// The shop asset: the diamonds an advert pays and the gold offers sold for diamonds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Json.h"

struct ShopConfig {
    struct DiamondsByAdsOffer {
        std::int32_t ValuePurchase = 0;  // diamonds paid for one advert

        ENGINE_RECORD(DiamondsByAdsOffer, ValuePurchase)
    };
    struct GoldByDiamondsOffer {
        std::int32_t ValuePurchase = 0;  // gold received
        std::int32_t CostBuyValue = 0;   // price in diamonds

        ENGINE_RECORD(GoldByDiamondsOffer, ValuePurchase, CostBuyValue)
    };

    // The window has room for this many gold offers beside the advert offer.
    static constexpr std::size_t MaxGoldByDiamondsOffers = 3;

    DiamondsByAdsOffer DiamondsByAds;
    std::vector<GoldByDiamondsOffer> GoldByDiamonds;  // in the order the window shows them

    ENGINE_RECORD(ShopConfig, DiamondsByAds, GoldByDiamonds)
};

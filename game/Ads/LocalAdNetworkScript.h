// How the local advert network behaves: load delay, fill, advert lengths and when adverts close.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

struct LocalAdNetworkScript {
    using Ms = std::chrono::milliseconds;

    Ms LoadDelay{500};      // from a cache request to the loaded (or failed) callback
    bool Fill = true;       // false: every load fails, no advert is ever loaded
    bool Precache = false;  // loaded adverts are precache adverts
    bool AutoCache = true;  // kinds given at initialisation load at once and reload after each show

    Ms RewardedLength{3000};      // from shown until the reward is earned
    Ms InterstitialLength{2000};  // from shown until the advert may close
    // When the advert closes by itself, counted from shown; before its length the reward is lost.
    // nullopt: it stays open until CloseAdvert (the player's close button).
    std::optional<Ms> CloseAt = Ms{3500};

    std::set<std::string> RefusedPlacements;  // CanShow is false for these
    double RewardAmount = 1;
    std::string RewardCurrency = "reward";
    double PredictedEcpm = 1.25;
};

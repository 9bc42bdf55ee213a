// One destination of analytics events; the hub passes every call to each registered provider.
#pragma once

#include <string>

#include "Analytics/AnalyticsData.h"

class IGameAnalyticsProvider {
public:
    virtual ~IGameAnalyticsProvider() = default;

    // The advert calls may come from the ad SDK's own thread.
    virtual void OnRewardedStart(const std::string& placement) = 0;
    virtual void OnRewardedEnd(const std::string& placement) = 0;
    virtual void OnInterstitialStart(const std::string& placement) = 0;
    virtual void OnInterstitialEnd(const std::string& placement) = 0;
    virtual void OnEvent(const std::string& evt, const AnalyticsDataOption& eventData) = 0;
};

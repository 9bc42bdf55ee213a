// The static hub through which all game code reports analytics events.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Analytics/AnalyticsData.h"
#include "Analytics/IGameAnalyticsProvider.h"

class GameAnalytics {
public:
    GameAnalytics() = delete;

    // False (and the registered one kept) when the id is taken. Providers are not owned.
    static bool HookProvider(const std::string& providerId, IGameAnalyticsProvider* provider);
    static bool UnhookProvider(const std::string& providerId);

    static void OnRewardedStart(const std::string& placement);
    static void OnRewardedEnd(const std::string& placement);
    static void OnInterstitialStart(const std::string& placement);
    static void OnInterstitialEnd(const std::string& placement);
    static void OnEvent(const std::string& evt, const AnalyticsDataOption& eventData = std::nullopt);

    // "[Analytics] name" or "[Analytics] name: {key=value,...}".
    static void LogEvent(const std::string& evt, const AnalyticsDataOption& eventData);
    static std::string FormatLogLine(const std::string& evt, const AnalyticsDataOption& eventData);

private:
    // Changed only while scene objects are created on the main thread; read from any thread.
    static std::vector<std::pair<std::string, IGameAnalyticsProvider*>>& Providers();
};

// The provider that turns hub calls into events of the analytics SDK.
#pragma once

#include <string>

#include "Analytics/IGameAnalyticsProvider.h"

namespace engine {
class Prefs;
}
class LocalAnalyticsSdk;

class MetricsAnalyticsProvider final : public IGameAnalyticsProvider {
public:
    static constexpr const char* providerId = "metrics";
    static constexpr const char* FirstTimeLaunchKey = "FirstTimeLaunch";

    // Reports to sdk (the shared SDK by default). Hooked in the hub while it lives.
    explicit MetricsAnalyticsProvider(LocalAnalyticsSdk* sdk = nullptr);
    ~MetricsAnalyticsProvider() override;
    MetricsAnalyticsProvider(const MetricsAnalyticsProvider&) = delete;
    MetricsAnalyticsProvider& operator=(const MetricsAnalyticsProvider&) = delete;

    // Once per app start, before the first scene: reads the API key setting from the settings
    // file and activates the shared SDK. False when the key is missing or malformed (analytics off).
    static bool Activate();
    static bool Activate(const std::string& settingsPath, engine::Prefs& prefs, LocalAnalyticsSdk& sdk);
    // True only on the first call in the app's life on this device.
    static bool IsFirstLaunch();
    static bool IsFirstLaunch(engine::Prefs& prefs);
    // content/settings/analytics.json of the shipped content.
    static std::string DefaultSettingsPath();

    void OnRewardedStart(const std::string& placement) override;
    void OnRewardedEnd(const std::string& placement) override;
    void OnInterstitialStart(const std::string& placement) override;
    void OnInterstitialEnd(const std::string& placement) override;
    void OnEvent(const std::string& evt, const AnalyticsDataOption& eventData) override;

    // Compact JSON: keys in order, strings quoted, ints and the enumeration as numbers.
    static std::string ToJsonText(const AnalyticsData& data);

private:
    LocalAnalyticsSdk& _sdk;
    bool _hooked = false;
};

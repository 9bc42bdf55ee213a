// The analytics SDK provider: activation options, the first-launch preference, event reports.
#include "Analytics/MetricsAnalyticsProvider.h"

#include "Analytics/GameAnalytics.h"
#include "Analytics/LocalAnalyticsSdk.h"
#include "App/ContentPaths.h"
#include "App/SecretSetting.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

// The key is read here and handed to the SDK only; no message carries its value.
std::optional<std::string> ReadApiKey(const std::string& settingsPath) {
    return ReadSecretSetting(settingsPath, "ApiKey", "analytics", "analytics stays off");
}

}  // namespace

MetricsAnalyticsProvider::MetricsAnalyticsProvider(LocalAnalyticsSdk* sdk)
    : _sdk(sdk ? *sdk : LocalAnalyticsSdk::Shared()) {
    // If another provider already holds the id, this one gets no hub calls, and _hooked stays
    // false so that the destructor does not remove the other's entry.
    _hooked = GameAnalytics::HookProvider(providerId, this);
}

MetricsAnalyticsProvider::~MetricsAnalyticsProvider() {
    // The hub holds a plain pointer; a provider that goes away must not stay in it.
    if (_hooked) GameAnalytics::UnhookProvider(providerId);
}

std::string MetricsAnalyticsProvider::DefaultSettingsPath() { return ContentPaths::ContentDir() + "/settings/analytics.json"; }

bool MetricsAnalyticsProvider::Activate() {
    // The preferences come from the data folder, so that folder must be chosen before this call,
    // as RunGameApp does.
    engine::Prefs prefs = engine::Prefs::InDataFolder();
    return Activate(DefaultSettingsPath(), prefs, LocalAnalyticsSdk::Shared());
}

bool MetricsAnalyticsProvider::Activate(const std::string& settingsPath, engine::Prefs& prefs, LocalAnalyticsSdk& sdk) {
    std::optional<std::string> apiKey = ReadApiKey(settingsPath);
    AnalyticsSdkConfig config;
    // These values replace the defaults of AnalyticsSdkConfig; the session timeout, for one, drops
    // from 30 seconds to 10.
    config.CrashReporting = false;
    config.SessionTimeoutSeconds = 10;
    config.LocationTracking = false;
    config.Logs = false;
    // Asked even when analytics stays off: the app has run, so a later run is not a first launch.
    config.HandleFirstActivationAsUpdate = !IsFirstLaunch(prefs);
    config.DataSending = true;
    if (!apiKey) return false;
    config.ApiKey = std::move(*apiKey);
    return sdk.Activate(config);
}

bool MetricsAnalyticsProvider::IsFirstLaunch() {
    engine::Prefs prefs = engine::Prefs::InDataFolder();
    return IsFirstLaunch(prefs);
}

bool MetricsAnalyticsProvider::IsFirstLaunch(engine::Prefs& prefs) {
    // Only the key's presence counts; the stored 0 is never read here. Activate uses up the same
    // mark, so after it IsFirstLaunch answers false even during the very first run.
    if (prefs.HasKey(FirstTimeLaunchKey)) return false;
    prefs.SetInt(FirstTimeLaunchKey, 0);
    // Saved at once, because the callers let their Prefs object go without saving it.
    prefs.Save();
    return true;
}

// Data of is_inter false and placement "menu" becomes {"is_inter":false,"placement":"menu"}. A key
// added twice keeps its last value here, while the hub's log line shows both.
std::string MetricsAnalyticsProvider::ToJsonText(const AnalyticsData& data) {
    engine::Json json = engine::Json::object();
    for (const auto& [key, value] : data) {
        struct Visitor {
            engine::Json operator()(std::monostate) const { return nullptr; }
            engine::Json operator()(const std::string& s) const { return s; }
            engine::Json operator()(bool b) const { return b; }
            engine::Json operator()(int i) const { return i; }
            // The number is the enumerator's value, where the hub's log shows its name; reordering
            // TrainParameterType would change what the reported numbers mean.
            engine::Json operator()(TrainParameterType t) const { return static_cast<int>(t); }
        };
        json[key] = std::visit(Visitor{}, value);
    }
    return json.dump();
}

void MetricsAnalyticsProvider::OnEvent(const std::string& evt, const AnalyticsDataOption& eventData) {
    // Absent data leaves out the "params" member, while empty data reports "params":{}. ToJsonText
    // starts from an object, so its text passes the object check in ReportEvent.
    if (eventData)
        _sdk.ReportEvent(evt, ToJsonText(*eventData));
    else
        _sdk.ReportEvent(evt);
}

void MetricsAnalyticsProvider::OnRewardedStart(const std::string& placement) {
    // Both advert kinds share the names "ad_start" and "ad_finish", and is_inter tells them apart.
    // This calls the provider's own OnEvent, not the hub's, so the hub does not log the advert a
    // second time.
    OnEvent("ad_start", AnalyticsData{{"is_inter", false}, {"placement", placement}});
}

void MetricsAnalyticsProvider::OnRewardedEnd(const std::string& placement) {
    OnEvent("ad_finish", AnalyticsData{{"is_inter", false}, {"placement", placement}});
}

void MetricsAnalyticsProvider::OnInterstitialStart(const std::string& placement) {
    OnEvent("ad_start", AnalyticsData{{"is_inter", true}, {"placement", placement}});
}

void MetricsAnalyticsProvider::OnInterstitialEnd(const std::string& placement) {
    OnEvent("ad_finish", AnalyticsData{{"is_inter", true}, {"placement", placement}});
}

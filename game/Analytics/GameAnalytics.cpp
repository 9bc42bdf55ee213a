// The analytics hub: fan-out to providers in registration order, then one debug log line.
#include "Analytics/GameAnalytics.h"

#include <algorithm>

#include "engine/Log.h"

namespace {

// Passes each report to the hooked providers in list order and then writes one log line for it.
// The four advert calls and OnEvent share that shape: walk the list from Providers(), call the
// method of the same name, then go to LogEvent. HookProvider and UnhookProvider edit that same
// list, and no lock guards it here. FormatLogLine builds the text separately from the logging,
// with ValueText turning each value into a word or number.
std::string ValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(TrainParameterType t) const { return std::string(TrainParameterTypeName(t)); }
    };
    return std::visit(Visitor{}, value);
}

AnalyticsDataOption PlacementData(const std::string& placement) { return AnalyticsData{{"placement", placement}}; }

}  // namespace

// A value outside the four enumerators, such as one cast from an int, falls out of the switch and
// gives an empty view, so the log shows "key=".
std::string_view TrainParameterTypeName(TrainParameterType type) {
    switch (type) {
        case TrainParameterType::Speed: return "Speed";
        case TrainParameterType::Income: return "Income";
        case TrainParameterType::Acceleration: return "Acceleration";
        case TrainParameterType::BrakingForce: return "BrakingForce";
    }
    return {};
}

// Built on the first call, so a hook made during static initialisation still finds a constructed
// list.
std::vector<std::pair<std::string, IGameAnalyticsProvider*>>& GameAnalytics::Providers() {
    static std::vector<std::pair<std::string, IGameAnalyticsProvider*>> providers;
    return providers;
}

bool GameAnalytics::HookProvider(const std::string& providerId, IGameAnalyticsProvider* provider) {
    auto& providers = Providers();
    const bool taken = std::any_of(providers.begin(), providers.end(), [&](const auto& p) { return p.first == providerId; });
    // Null is refused here because the fan-out loops call through the pointer without testing it.
    if (taken || provider == nullptr) return false;
    providers.emplace_back(providerId, provider);
    return true;
}

bool GameAnalytics::UnhookProvider(const std::string& providerId) {
    // Ids are unique in the list, so at most one entry goes, and the others keep their order.
    return std::erase_if(Providers(), [&](const auto& p) { return p.first == providerId; }) > 0;
}

void GameAnalytics::OnRewardedStart(const std::string& placement) {
    for (const auto& [id, provider] : Providers()) provider->OnRewardedStart(placement);
    // This name is for the log line only; providers get the call itself and choose their own event
    // name, as MetricsAnalyticsProvider does with "ad_start".
    LogEvent("rv_start", PlacementData(placement));
}

void GameAnalytics::OnRewardedEnd(const std::string& placement) {
    for (const auto& [id, provider] : Providers()) provider->OnRewardedEnd(placement);
    LogEvent("rv_finish", PlacementData(placement));
}

void GameAnalytics::OnInterstitialStart(const std::string& placement) {
    for (const auto& [id, provider] : Providers()) provider->OnInterstitialStart(placement);
    LogEvent("it_start", PlacementData(placement));
}

void GameAnalytics::OnInterstitialEnd(const std::string& placement) {
    for (const auto& [id, provider] : Providers()) provider->OnInterstitialEnd(placement);
    LogEvent("it_finish", PlacementData(placement));
}

void GameAnalytics::OnEvent(const std::string& evt, const AnalyticsDataOption& eventData) {
    // The loop walks the live list, so a provider must not hook or unhook anything from inside
    // this call.
    for (const auto& [id, provider] : Providers()) provider->OnEvent(evt, eventData);
    LogEvent(evt, eventData);
}

void GameAnalytics::LogEvent(const std::string& evt, const AnalyticsDataOption& eventData) {
    engine::Log::Info(FormatLogLine(evt, eventData));
}

std::string GameAnalytics::FormatLogLine(const std::string& evt, const AnalyticsDataOption& eventData) {
    std::string line = "[Analytics] " + evt;
    // No data gives "[Analytics] name", while data that is present but empty gives "[Analytics]
    // name: {}".
    if (!eventData) return line;
    line += ": {";
    bool first = true;
    // Placement "menu" followed by an int count of 3 gives {placement=menu,count=3}. Text is not
    // escaped, so a comma inside a value looks like a separator.
    for (const auto& [key, value] : *eventData) {
        if (!first) line += ',';
        first = false;
        line += key;
        line += '=';
        line += ValueText(value);
    }
    line += '}';
    return line;
}

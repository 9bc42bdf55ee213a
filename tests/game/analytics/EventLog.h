// A test's view of the analytics: every gameplay event with its parameters as text, hooked into the hub while
// it lives ("route_end train=train_01 win=1 route_count=0", "train_upgrade train=T1 upgrade=Speed level=MAX").
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Analytics/GameAnalytics.h"

namespace analytics_test {

class EventLog final : public IGameAnalyticsProvider {
public:
    explicit EventLog(std::string providerId) : _providerId(std::move(providerId)) {
        GameAnalytics::HookProvider(_providerId, this);
    }
    ~EventLog() override { GameAnalytics::UnhookProvider(_providerId); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void OnRewardedStart(const std::string&) override {}
    void OnRewardedEnd(const std::string&) override {}
    void OnInterstitialStart(const std::string&) override {}
    void OnInterstitialEnd(const std::string&) override {}
    void OnEvent(const std::string& evt, const AnalyticsDataOption& data) override {
        std::string line = evt;
        for (const auto& [key, value] : data.value_or(AnalyticsData{})) {
            line += " " + key + "=";
            if (const auto* text = std::get_if<std::string>(&value)) line += *text;
            if (const auto* flag = std::get_if<bool>(&value)) line += *flag ? "1" : "0";
            if (const auto* number = std::get_if<int>(&value)) line += std::to_string(*number);
            if (const auto* type = std::get_if<TrainParameterType>(&value)) line += TrainParameterTypeName(*type);
        }
        Events.push_back(std::move(line));
    }

    std::vector<std::string> Events;

private:
    std::string _providerId;
};

}  // namespace analytics_test

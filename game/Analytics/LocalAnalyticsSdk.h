// The analytics SDK of this build: activation by API key, events appended as JSON lines to a file.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "Analytics/AnalyticsSdkConfig.h"

class LocalAnalyticsSdk {
public:
    // The one SDK of the process; its file is in the persistent data folder.
    static LocalAnalyticsSdk& Shared();
    static constexpr const char* EventsFileName = "analytics.jsonl";

    // An empty path means EventsFileName in the persistent data folder at activation time.
    explicit LocalAnalyticsSdk(std::string eventsFilePath = {});

    // False (and one warning) when the key does not have the canonical UUID shape. Writes one
    // line with the options (never the key).
    bool Activate(const AnalyticsSdkConfig& config);
    bool IsActivated() const;

    // Before activation, or with data sending off, events are dropped. Any thread may report.
    void ReportEvent(std::string_view name);
    // paramsJson is a compact JSON object; text that is not one is dropped with a warning.
    void ReportEvent(std::string_view name, std::string_view paramsJson);

    std::string EventsFilePath() const;

    // 36 characters: lowercase hex digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
    static bool IsCanonicalUuid(std::string_view text);

private:
    void AppendLine(const std::string& line);

    mutable std::mutex _mutex;
    std::string _eventsFilePath;
    bool _activated = false;
    bool _appendFailed = false;  // warn once, not on every event
    AnalyticsSdkConfig _config;
};

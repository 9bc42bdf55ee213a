// Local analytics SDK: one JSON line per activation and per reported event.
#include "Analytics/LocalAnalyticsSdk.h"

#include <fstream>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

// Checks the key, keeps the options and appends JSON lines to one file. Activate opens the way for
// ReportEvent, which drops events until then. Each call builds its JSON first and takes the mutex
// afterwards, so the lock covers only the shared state, the append and the log line. AppendLine is
// the single place that touches the file.
LocalAnalyticsSdk& LocalAnalyticsSdk::Shared() {
    static LocalAnalyticsSdk sdk;
    return sdk;
}

LocalAnalyticsSdk::LocalAnalyticsSdk(std::string eventsFilePath) : _eventsFilePath(std::move(eventsFilePath)) {}

bool LocalAnalyticsSdk::IsCanonicalUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The hyphens follow from the group sizes: 8, then 8+1+4 = 13, 18 and 23, which leaves 24
        // to 35 for the last twelve digits. Capital A to F is refused.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool LocalAnalyticsSdk::Activate(const AnalyticsSdkConfig& config) {
    if (!IsCanonicalUuid(config.ApiKey)) {
        engine::Log::Warning("analytics: the API key setting is not a canonical UUID; analytics stays off");
        return false;
    }
    engine::Json options = engine::Json::object();
    options["crash_reporting"] = config.CrashReporting;
    options["session_timeout"] = config.SessionTimeoutSeconds;
    options["location_tracking"] = config.LocationTracking;
    options["logs"] = config.Logs;
    options["first_activation_as_update"] = config.HandleFirstActivationAsUpdate;
    options["data_sending"] = config.DataSending;
    engine::Json line = engine::Json::object();
    line["activation"] = std::move(options);

    std::lock_guard lock(_mutex);
    // A second activation replaces the options and writes another activation line.
    _config = config;
    _activated = true;
    // Resolved here and not in the constructor, so a data folder chosen earlier in start-up
    // counts. Once set, the path stays for later activations.
    if (_eventsFilePath.empty()) _eventsFilePath = engine::Files::PersistentDataPath() + "/" + EventsFileName;
    AppendLine(line.dump());
    if (_config.Logs) engine::Log::Info("[AnalyticsSdk] activated");
    return true;
}

bool LocalAnalyticsSdk::IsActivated() const {
    std::lock_guard lock(_mutex);
    return _activated;
}

std::string LocalAnalyticsSdk::EventsFilePath() const {
    std::lock_guard lock(_mutex);
    return _eventsFilePath;
}

void LocalAnalyticsSdk::ReportEvent(std::string_view name) {
    engine::Json line = engine::Json::object();
    line["event"] = name;
    std::lock_guard lock(_mutex);
    // Tested under the lock because Activate may be changing both values on another thread.
    if (!_activated || !_config.DataSending) return;
    AppendLine(line.dump());
    if (_config.Logs) engine::Log::Info("[AnalyticsSdk] event " + std::string(name));
}

void LocalAnalyticsSdk::ReportEvent(std::string_view name, std::string_view paramsJson) {
    // The text is parsed before the activation test, so malformed parameters give a warning even
    // while analytics is off.
    std::optional<engine::Json> params = engine::ParseJson(paramsJson);
    if (!params || !params->is_object()) {
        engine::Log::Warning("analytics: parameters of event " + std::string(name) + " are not a JSON object; dropped");
        return;
    }
    engine::Json line = engine::Json::object();
    line["event"] = name;
    line["params"] = std::move(*params);
    std::lock_guard lock(_mutex);
    if (!_activated || !_config.DataSending) return;
    AppendLine(line.dump());
    if (_config.Logs) engine::Log::Info("[AnalyticsSdk] event " + std::string(name));
}

// The caller must already hold _mutex, which guards the path and _appendFailed; locking it again
// here would be undefined, as std::mutex is not recursive.
void LocalAnalyticsSdk::AppendLine(const std::string& line) {
    // An append, not an atomic rewrite: a torn last line of this log loses one event, nothing more.
    std::ofstream out(_eventsFilePath, std::ios::app | std::ios::binary);
    // The file is opened anew for each line, so a failed append does not stop later ones from
    // trying. The flag is never cleared, so one object warns once at most.
    if (!out) {
        if (!_appendFailed) engine::Log::Warning("analytics: cannot append to " + _eventsFilePath);
        _appendFailed = true;
        return;
    }
    out << line << '\n';
}

// The activation options of the analytics SDK.
#pragma once

#include <string>

struct AnalyticsSdkConfig {
    std::string ApiKey;                         // secret: never logged, shown or written out
    bool CrashReporting = true;
    int SessionTimeoutSeconds = 30;             // inactivity after which a new visit starts
    bool LocationTracking = true;
    bool Logs = true;                           // the SDK's own debug lines
    bool HandleFirstActivationAsUpdate = false;
    bool DataSending = true;                    // false: events are dropped
};

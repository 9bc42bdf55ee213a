// Collects the log's warning lines for the length of a test.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) Warnings.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Warnings;
};

// The debug log's default sink writes to stderr; the sink is guarded so any thread may log.
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(SinkMutex());
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Warning ? "warning: " : "", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace

void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }

void SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

}  // namespace engine::Log

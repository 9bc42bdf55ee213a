// The system clock and zone (through the C library), or the ones a test put in their place.
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

struct Sources {
    std::mutex mutex;
    Clock::NowSource now;
    Clock::OffsetSource offset;
};

Sources& CurrentSources() {
    static Sources sources;
    return sources;
}

DateTime SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(ticks + UnixEpochTicks, DateTimeKind::Utc);
}

TimeSpan SystemOffset(DateTime utcInstant) {
    const std::int64_t seconds = (utcInstant.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!::localtime_r(&time, &local)) return TimeSpan::Zero();
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace

DateTime Clock::UtcNow() {
    NowSource source;
    {
        Sources& sources = CurrentSources();
        std::lock_guard lock(sources.mutex);
        source = sources.now;
    }
    const DateTime now = source ? source() : SystemUtcNow();
    return DateTime(now.Ticks(), DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

TimeSpan Clock::UtcOffsetAt(DateTime utcInstant) {
    OffsetSource source;
    {
        Sources& sources = CurrentSources();
        std::lock_guard lock(sources.mutex);
        source = sources.offset;
    }
    const DateTime instant(utcInstant.Ticks(), DateTimeKind::Utc);
    return source ? source(instant) : SystemOffset(instant);
}

TimeSpan Clock::UtcOffsetAtLocal(DateTime localTime) {
    // Offsets lie within a day, so the offsets a day either side of the wall time (read as if it
    // were UTC) and at it cover every offset that can be in force there; keep those that map back.
    const std::int64_t wall = localTime.Ticks();
    const TimeSpan candidates[] = {
        UtcOffsetAt(DateTime(wall).AddTicks(-TimeSpan::TicksPerDay)),
        UtcOffsetAt(DateTime(wall)),
        UtcOffsetAt(DateTime(wall).AddTicks(TimeSpan::TicksPerDay)),
    };
    bool found = false;
    TimeSpan best;
    for (const TimeSpan candidate : candidates) {
        if (UtcOffsetAt(DateTime(wall).AddTicks(-candidate.Ticks())) != candidate) continue;
        best = found ? std::min(best, candidate) : candidate;
        found = true;
    }
    if (found) return best;
    return *std::min_element(std::begin(candidates), std::end(candidates));
}

void Clock::SetNowSource(NowSource source) {
    Sources& sources = CurrentSources();
    std::lock_guard lock(sources.mutex);
    sources.now = std::move(source);
}

void Clock::SetOffsetSource(OffsetSource source) {
    Sources& sources = CurrentSources();
    std::lock_guard lock(sources.mutex);
    sources.offset = std::move(source);
}

}  // namespace engine

// The wall clock and the local time zone, both replaceable so that tests fix "now" and the offset.
#pragma once

#include <functional>

#include "engine/DateTime.h"
#include "engine/TimeSpan.h"

namespace engine {

class Clock {
public:
    // The current instant in UTC, and the offset of local time from UTC in force at a UTC instant
    // (a function, so daylight saving can be modelled).
    using NowSource = std::function<DateTime()>;
    using OffsetSource = std::function<TimeSpan(DateTime utcInstant)>;

    static DateTime UtcNow();
    // The current local time (kind Local).
    static DateTime Now();

    // Local minus UTC at that UTC instant.
    static TimeSpan UtcOffsetAt(DateTime utcInstant);
    // The offset in force at a local wall time. Around a change of offset a wall time can occur
    // twice or not at all; both cases take the smaller offset (standard time).
    static TimeSpan UtcOffsetAtLocal(DateTime localTime);

    // Replace the system clock or zone; an empty function restores the system's.
    static void SetNowSource(NowSource source);
    static void SetOffsetSource(OffsetSource source);
};

}  // namespace engine

// A date and time as ticks of 100 ns from 0001-01-01 00:00:00, marked local, UTC or unspecified.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/TimeSpan.h"

namespace engine {

enum class DateTimeKind {
    Unspecified,  // no zone: converted as local by ToUniversalTime, as UTC by ToLocalTime
    Utc,
    Local,
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks beyond [0, MaxTicks] are held at the nearest end.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}
    // From calendar fields (proleptic Gregorian); nullopt when a field is out of its range.
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0,
                                          int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Results beyond the representable dates are held at the nearest end. The Add* forms round
    // to the nearest whole millisecond, halves away from zero.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    // The difference of the tick counts; kinds are not looked at.
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }

    // Comparisons look at the tick counts only, not at the kinds.
    constexpr bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    // Conversions with the local offset in force at that moment (Clock).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit form of the save file: a local time is stored as its UTC ticks with bit 63 set,
    // a UTC time as its ticks with bit 62 set, an unspecified one as plain ticks.
    std::int64_t ToBinary() const;
    // Reads that form back; a local time comes back local under the offset in force now for that
    // instant. nullopt for a value that holds no representable date.
    static std::optional<DateTime> FromBinary(std::int64_t value);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine

// A signed length of time in ticks of 100 ns, with whole components and fractional totals.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks((static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds) *
                 TicksPerSecond) {}

    // These round to the nearest whole millisecond, halves away from zero; a value beyond the
    // range gives the nearest end, and a value that is not a number gives zero.
    static TimeSpan FromMilliseconds(double value) { return Interval(value, 1.0); }
    static TimeSpan FromSeconds(double value) { return Interval(value, 1'000.0); }
    static TimeSpan FromMinutes(double value) { return Interval(value, 60'000.0); }
    static TimeSpan FromHours(double value) { return Interval(value, 3'600'000.0); }
    static TimeSpan FromDays(double value) { return Interval(value, 86'400'000.0); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Whole components, each with the sign of the span (so -90 s has Minutes -1, Seconds -30).
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    // Totals with fractions, as 64-bit floats.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    TimeSpan& operator+=(TimeSpan o) { _ticks += o._ticks; return *this; }
    TimeSpan& operator-=(TimeSpan o) { _ticks -= o._ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Interval(double value, double millisecondsPerUnit);

    std::int64_t _ticks = 0;
};

}  // namespace engine

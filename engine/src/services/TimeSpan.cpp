// Building time spans from fractional units.
#include "engine/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

// Converts a number of units to ticks by way of whole milliseconds, taking NaN as zero and holding
// values out of range at the outermost whole millisecond.
TimeSpan TimeSpan::Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) return Zero();
    constexpr double maxMilliseconds = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    constexpr double minMilliseconds = static_cast<double>(std::numeric_limits<std::int64_t>::min() / TicksPerMillisecond);
    // The cast below cuts towards zero, so the half makes it round: 2.6 becomes 3.1, then 3.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Compared as double, because casting one out of range is undefined.
    if (milliseconds >= maxMilliseconds) return TimeSpan(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond * TicksPerMillisecond);
    if (milliseconds <= minMilliseconds) return TimeSpan(std::numeric_limits<std::int64_t>::min() / TicksPerMillisecond * TicksPerMillisecond);
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

}  // namespace engine

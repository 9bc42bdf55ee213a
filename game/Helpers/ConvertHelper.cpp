// The two short time texts the screens show for a number of seconds.
#include "Helpers/ConvertHelper.h"

#include "engine/TimeSpan.h"

namespace {

struct Parts {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

// Rounded to the whole millisecond first, halves away from zero. A negative time reads as none:
// a countdown that ran past its end shows zero rather than signed pieces.
Parts Split(double seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    if (span < engine::TimeSpan::Zero()) return {};
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}

std::string TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string ConvertHelper::GetTimeStringWithSeconds(double seconds) {
    const Parts p = Split(seconds);
    const bool hasDays = p.Days > 0;
    std::string text;
    if (hasDays) text += std::to_string(p.Days) + ":";
    if (p.Hours > 0)
        text += (hasDays ? TwoDigits(p.Hours) : std::to_string(p.Hours)) + ":";
    else if (hasDays)
        text += "00:";
    const bool hasLarger = hasDays || p.Hours > 0;
    if (p.Minutes == 0)
        text += hasLarger ? "00" : "0";
    else
        text += hasLarger ? TwoDigits(p.Minutes) : std::to_string(p.Minutes);
    text += ":" + TwoDigits(p.Seconds);
    return text;
}

std::string ConvertHelper::GetTimeStringRoundingToHours(double seconds) {
    const Parts p = Split(seconds);
    const bool hasLarger = p.Days > 0 || p.Hours > 0;
    std::string text = std::to_string(p.Hours) + ":";
    if (p.Minutes == 0)
        text += hasLarger ? "00" : "1";
    else
        text += hasLarger ? TwoDigits(p.Minutes) : std::to_string(p.Minutes);
    return text;
}

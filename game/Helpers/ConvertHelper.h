// The two short time texts the screens show for a number of seconds.
#pragma once

#include <string>

class ConvertHelper {
public:
    ConvertHelper() = delete;

    // "0:05", "4:59", "1:00:05", "1:01:01:01": days and hours only when present, seconds always.
    static std::string GetTimeStringWithSeconds(double seconds);
    // "0:1", "0:10", "2:03": hours and minutes, days and seconds dropped; under a minute reads as one.
    static std::string GetTimeStringRoundingToHours(double seconds);
};

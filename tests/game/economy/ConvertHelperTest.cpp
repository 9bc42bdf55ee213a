// The two time texts: the written examples and the roundings at the millisecond and minute edges.
#include <gtest/gtest.h>

#include <ostream>

#include "Helpers/ConvertHelper.h"

namespace {

struct TimeTextCase {
    double Seconds;
    const char* WithSeconds;
    const char* RoundingToHours;
};

void PrintTo(const TimeTextCase& c, std::ostream* os) { *os << c.Seconds << " s"; }

class TimeTextTest : public testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeTextTest, FormatsBothTexts) {
    const TimeTextCase& c = GetParam();
    EXPECT_EQ(ConvertHelper::GetTimeStringWithSeconds(c.Seconds), c.WithSeconds) << c.Seconds;
    EXPECT_EQ(ConvertHelper::GetTimeStringRoundingToHours(c.Seconds), c.RoundingToHours) << c.Seconds;
}

INSTANTIATE_TEST_SUITE_P(
    ConvertHelper, TimeTextTest,
    testing::Values(TimeTextCase{0, "0:00", "0:1"}, TimeTextCase{5, "0:05", "0:1"}, TimeTextCase{30, "0:30", "0:1"},
                    TimeTextCase{60, "1:00", "0:1"}, TimeTextCase{75, "1:15", "0:1"}, TimeTextCase{299, "4:59", "0:4"},
                    TimeTextCase{600, "10:00", "0:10"}, TimeTextCase{3599, "59:59", "0:59"},
                    TimeTextCase{3600, "1:00:00", "1:00"}, TimeTextCase{3605, "1:00:05", "1:00"},
                    TimeTextCase{7265, "2:01:05", "2:01"}, TimeTextCase{36000 + 660, "10:11:00", "10:11"},
                    TimeTextCase{86400, "1:00:00:00", "0:00"}, TimeTextCase{90000, "1:01:00:00", "1:00"},
                    TimeTextCase{90061, "1:01:01:01", "1:01"}, TimeTextCase{93784, "1:02:03:04", "2:03"},
                    TimeTextCase{86400 * 12 + 11 * 3600 + 600 + 9, "12:11:10:09", "11:10"},
                    // Half a millisecond rounds away from zero, so these carry into the next second or minute.
                    TimeTextCase{59.9995, "1:00", "0:1"}, TimeTextCase{3599.9996, "1:00:00", "1:00"},
                    TimeTextCase{59.9994, "0:59", "0:1"}, TimeTextCase{119.4, "1:59", "0:1"},
                    // Fractions are dropped below the second after rounding.
                    TimeTextCase{5.9, "0:05", "0:1"}, TimeTextCase{3659.9, "1:00:59", "1:00"},
                    // Past the end a countdown reads as none.
                    TimeTextCase{-1, "0:00", "0:1"}, TimeTextCase{-90, "0:00", "0:1"},
                    TimeTextCase{-0.0004, "0:00", "0:1"}));

}  // namespace

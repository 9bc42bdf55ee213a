// The clock and the zone can be put in place by tests, with daylight saving modelled by the offset.
#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::SetNowSource({});
        Clock::SetOffsetSource({});
    }
};

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return *DateTime::Create(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

// A zone one hour ahead of UTC in winter and two in summer, changing at 01:00 UTC on the given days.
TimeSpan SummerZone(DateTime utc) {
    const bool summer = utc >= Utc(2024, 3, 31, 1) && utc < Utc(2024, 10, 27, 1);
    return TimeSpan(summer ? 2 : 1, 0, 0);
}

TEST_F(ClockTest, InjectedNowAndZoneGiveUtcAndLocalTime) {
    Clock::SetNowSource([] { return Utc(2024, 3, 1, 12); });
    Clock::SetOffsetSource([](DateTime) { return TimeSpan(-5, -30, 0); });
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 3, 1, 12));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    const DateTime local = Clock::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 6);
    EXPECT_EQ(local.Minute(), 30);
    EXPECT_EQ(local.ToUniversalTime(), Utc(2024, 3, 1, 12));
}

TEST_F(ClockTest, InjectedNowMovesOnlyWhenTheTestMovesIt) {
    DateTime now = Utc(2024, 5, 1, 8);
    Clock::SetNowSource([&now] { return now; });
    const DateTime before = Clock::UtcNow();
    now = now.AddSeconds(3600);
    EXPECT_EQ((Clock::UtcNow() - before).TotalSeconds(), 3600.0);
}

TEST_F(ClockTest, EmptySourcesRestoreTheSystemClock) {
    Clock::SetNowSource([] { return Utc(2000, 1, 1, 0); });
    Clock::SetNowSource({});
    EXPECT_GE(Clock::UtcNow().Year(), 2024);
}

TEST_F(ClockTest, OffsetAtLocalPicksStandardTimeAroundChanges) {
    Clock::SetOffsetSource(SummerZone);
    struct Case {
        DateTime wall;
        int hours;
    };
    const Case cases[] = {
        {*DateTime::Create(2024, 1, 10, 12, 0), 1},   // winter
        {*DateTime::Create(2024, 7, 10, 12, 0), 2},   // summer
        {*DateTime::Create(2024, 3, 31, 2, 30), 1},   // skipped by the change to summer time
        {*DateTime::Create(2024, 3, 31, 3, 30), 2},   // just after it
        {*DateTime::Create(2024, 10, 27, 2, 30), 1},  // occurs twice when summer time ends
        {*DateTime::Create(2024, 10, 27, 1, 30), 2},  // just before the repeated hour
    };
    for (const Case& c : cases) EXPECT_EQ(Clock::UtcOffsetAtLocal(c.wall), TimeSpan(c.hours, 0, 0)) << c.wall.Hour();
}

TEST_F(ClockTest, LocalAndUniversalConversionsFollowTheOffsetOfTheMoment) {
    Clock::SetOffsetSource(SummerZone);
    EXPECT_EQ(Utc(2024, 1, 10, 12).ToLocalTime().Hour(), 13);
    EXPECT_EQ(Utc(2024, 7, 10, 12).ToLocalTime().Hour(), 14);
    const DateTime summerLocal = *DateTime::Create(2024, 7, 10, 14, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.ToUniversalTime(), Utc(2024, 7, 10, 12));
    EXPECT_EQ(summerLocal.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
    const DateTime plain = *DateTime::Create(2024, 7, 10, 14, 0);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(plain.ToLocalTime().Hour(), 16);
}

}  // namespace

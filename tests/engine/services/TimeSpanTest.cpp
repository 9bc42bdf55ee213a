// Time spans: signed components, fractional totals, and building from fractional units.
#include "engine/TimeSpan.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;

// Checks a span as one signed count of ticks read in two ways: split into components, or totalled
// as a fraction of a unit. Spans are built from hours, minutes and seconds, from raw ticks, or
// from fractional units, and compared by their ticks.
TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    const TimeSpan span = TimeSpan(26, 3, 4) + TimeSpan(5 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);

    // Ninety seconds back splits into -1 minute and -30 seconds, not -2 minutes and +30.
    const TimeSpan back = -TimeSpan(0, 1, 30);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.TotalSeconds(), -90.0);
    EXPECT_EQ(TimeSpan(0, 0, -90), back);
}

TEST(TimeSpan, TotalsKeepFractions) {
    const TimeSpan span(0, 90, 0);
    EXPECT_EQ(span.TotalHours(), 1.5);
    EXPECT_EQ(span.TotalMinutes(), 90.0);
    EXPECT_EQ(span.TotalDays(), 1.5 / 24.0);
    // A single argument counts ticks: 15,000 of them, at 10,000 to the millisecond, make 1.5.
    EXPECT_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, FromUnitsRoundsToWholeMillisecondsHalvesAwayFromZero) {
    struct Case {
        TimeSpan span;
        std::int64_t milliseconds;
    };
    // 0.0004 seconds is 0.4 ms and rounds to 0; NaN also gives zero.
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(2.5), 3},    {TimeSpan::FromMilliseconds(-2.5), -3},
        {TimeSpan::FromMilliseconds(2.49), 2},   {TimeSpan::FromSeconds(1.5), 1500},
        {TimeSpan::FromSeconds(0.0004), 0},      {TimeSpan::FromMinutes(-0.5), -30'000},
        {TimeSpan::FromHours(16), 57'600'000},   {TimeSpan::FromDays(1), 86'400'000},
        {TimeSpan::FromSeconds(std::nan("")), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.milliseconds * TimeSpan::TicksPerMillisecond);
}

TEST(TimeSpan, FromUnitsBeyondTheRangeGiveTheNearestEnd) {
    const TimeSpan high = TimeSpan::FromDays(1e30);
    const TimeSpan low = TimeSpan::FromDays(-std::numeric_limits<double>::infinity());
    EXPECT_GT(high.Ticks(), std::numeric_limits<std::int64_t>::max() - TimeSpan::TicksPerMillisecond);
    EXPECT_LT(low.Ticks(), std::numeric_limits<std::int64_t>::min() + TimeSpan::TicksPerMillisecond);
    // The largest 64-bit count ends in 5807, so it is no whole number of milliseconds; the end
    // reached is the last whole one below it.
    EXPECT_EQ(high.Ticks() % TimeSpan::TicksPerMillisecond, 0);
}

TEST(TimeSpan, ArithmeticAndOrder) {
    TimeSpan span = TimeSpan(1, 0, 0);
    span -= TimeSpan(0, 0, 1);
    EXPECT_EQ(span, TimeSpan(0, 59, 59));
    span += TimeSpan(0, 0, 2);
    EXPECT_EQ(span - TimeSpan(1, 0, 0), TimeSpan(0, 0, 1));
    EXPECT_LT(TimeSpan(0, 0, 59), TimeSpan(0, 1, 0));
    EXPECT_EQ(TimeSpan::Zero().Ticks(), 0);
}

}  // namespace

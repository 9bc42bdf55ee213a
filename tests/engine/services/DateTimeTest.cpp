// Dates: calendar fields, arithmetic held within the representable range, and the 64-bit save form.
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include "engine/Clock.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Checks date creation, arithmetic and the 64-bit form against tick counts worked out by hand.
// Ticks are 100 ns steps from the start of year 1, and results are held between 0 and MaxTicks.
// Local times are saved as UTC ticks, so those tests first put a fixed zone in place through
// Zone(), which replaces the clock's shared offset source. TearDown removes it, so that no zone
// reaches the next test.
class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::SetOffsetSource({}); }
    static void Zone(TimeSpan offset) {
        Clock::SetOffsetSource([offset](DateTime) { return offset; });
    }
};

TEST_F(DateTimeTest, CreateAcceptsRealDatesOnly) {
    struct Case {
        int year, month, day, hour, minute, second;
        bool valid;
    };
    // The century rule is covered from both sides: 2000 divides by 400 and has a 29 February,
    // while 1900 divides only by 100 and has none. Hour 24 and second 60 are refused, so neither
    // an end-of-day midnight nor a leap second can be written.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, true},         {9999, 12, 31, 23, 59, 59, true}, {2024, 2, 29, 0, 0, 0, true},
        {2000, 2, 29, 0, 0, 0, true},     {1900, 2, 29, 0, 0, 0, false},    {2023, 2, 29, 0, 0, 0, false},
        {2024, 4, 31, 0, 0, 0, false},    {2024, 13, 1, 0, 0, 0, false},    {0, 1, 1, 0, 0, 0, false},
        {10000, 1, 1, 0, 0, 0, false},    {2024, 1, 1, 24, 0, 0, false},    {2024, 1, 1, 0, 60, 0, false},
        {2024, 1, 1, 0, 0, 60, false},    {2024, 1, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto date = DateTime::Create(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.has_value(), c.valid) << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
        // A refused date holds no value, so reading its fields below would be undefined.
        if (!date) continue;
        EXPECT_EQ(date->Year(), c.year);
        EXPECT_EQ(date->Month(), c.month);
        EXPECT_EQ(date->Day(), c.day);
        EXPECT_EQ(date->Hour(), c.hour);
        EXPECT_EQ(date->Minute(), c.minute);
        EXPECT_EQ(date->Second(), c.second);
    }
    EXPECT_EQ(DateTime::Create(1, 1, 1)->Ticks(), 0);
    // A second has 10,000,000 ticks, so 23:59:59 sharp lies 9,999,999 before the last tick of the
    // day.
    EXPECT_EQ(DateTime::Create(9999, 12, 31, 23, 59, 59)->Ticks(), DateTime::MaxTicks - 9'999'999);
    // 738,945 whole days of 864,000,000,000 ticks, plus half a day for noon.
    EXPECT_EQ(DateTime::Create(2024, 3, 1, 12)->Ticks(), 638448912000000000LL);
}

TEST_F(DateTimeTest, ArithmeticCrossesMonthsAndYearsAndRoundsToMilliseconds) {
    const DateTime date = *DateTime::Create(2024, 2, 28, 23, 0, 0, DateTimeKind::Local);
    // The left side is Local and the right side Unspecified, so equality has to compare the ticks
    // and leave the kind out.
    EXPECT_EQ(date.AddHours(2), *DateTime::Create(2024, 2, 29, 1));
    // 29 February 2024 lies in between, so 366 days lead to the same calendar day one year on.
    EXPECT_EQ(date.AddDays(366).Year(), 2025);
    EXPECT_EQ(date.AddDays(366).Month(), 2);
    EXPECT_EQ(date.AddDays(366).Day(), 28);
    EXPECT_EQ(date.AddHours(2).Kind(), DateTimeKind::Local) << "the kind is kept";
    EXPECT_EQ(date.AddSeconds(-90).Minute(), 58);
    EXPECT_EQ(date.AddSeconds(-90).Second(), 30);
    // Halves round away from zero: 2.5 becomes 3, and -2.5 becomes -3. Rounding to even would give
    // 2 and -2.
    EXPECT_EQ(date.AddMilliseconds(2.5).Ticks() - date.Ticks(), 3 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(date.AddMilliseconds(-2.5).Ticks() - date.Ticks(), -3 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(date.AddMilliseconds(0.4).Ticks(), date.Ticks());
    EXPECT_EQ(date.AddTicks(1).Ticks() - date.Ticks(), 1);

    EXPECT_EQ(*DateTime::Create(2024, 3, 1) - *DateTime::Create(2024, 2, 1), TimeSpan(29 * 24, 0, 0));
    EXPECT_EQ(date.Date(), *DateTime::Create(2024, 2, 28));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(23, 0, 0));
    EXPECT_LT(*DateTime::Create(2024, 2, 28), date);
}

TEST_F(DateTimeTest, ResultsBeyondTheRangeAreHeldAtTheEnds) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // A plain sum would overflow the signed 64-bit type, which is undefined in C++, so the limit
    // has to be applied before adding.
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(INT64_MAX).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, BinaryFormStoresLocalTimesAsUtcTicksWithBit63) {
    Zone(TimeSpan(1, 0, 0));
    const DateTime local = *DateTime::Create(2024, 3, 1, 13, 0, 0, DateTimeKind::Local);  // 12:00 UTC
    // The ticks of 12:00 UTC with bit 63 set, which as a signed number is INT64_MIN +
    // 638448912000000000.
    EXPECT_EQ(local.ToBinary(), -8584923124854775808LL);
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()) & (1ull << 62), 0u) << "bit 62 stays clear";
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()) & ((1ull << 62) - 1), 638448912000000000ull);

    const auto back = DateTime::FromBinary(-8584923124854775808LL);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*back, local);

    // Read under another zone the same instant shows another wall time.
    Zone(TimeSpan(-8, 0, 0));
    const auto elsewhere = DateTime::FromBinary(-8584923124854775808LL);
    ASSERT_TRUE(elsewhere);
    // 12:00 UTC less eight hours.
    EXPECT_EQ(elsewhere->Hour(), 4);
    EXPECT_EQ(elsewhere->ToUniversalTime().Ticks(), 638448912000000000LL);
}

TEST_F(DateTimeTest, BinaryFormOfUtcUnspecifiedAndEdgeValues) {
    Zone(TimeSpan(3, 0, 0));
    const DateTime utc(638448912000000000LL, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), 638448912000000000LL | (1LL << 62));
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*DateTime::FromBinary(utc.ToBinary()), utc);

    EXPECT_EQ(DateTime(638448912000000000LL).ToBinary(), 638448912000000000LL);
    EXPECT_EQ(DateTime::FromBinary(0)->Ticks(), 0);
    EXPECT_EQ(DateTime::FromBinary(0)->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));
    // Here bit 63 marks a local time. Its UTC ticks may pass MaxTicks in zones west of UTC, but
    // this value is more than a whole day beyond and is refused.
    EXPECT_FALSE(DateTime::FromBinary(INT64_MIN + DateTime::MaxTicks + TimeSpan::TicksPerDay + 1));

    // A local time whose UTC instant lies before year 1 still comes back as itself.
    const DateTime earliest(0, DateTimeKind::Local);
    // In this zone the UTC instant is three hours before tick 0. Holding it at 0 when saving would
    // bring it back as 03:00.
    const auto back = DateTime::FromBinary(earliest.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), 0);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);

    const DateTime latest(DateTime::MaxTicks, DateTimeKind::Local);
    EXPECT_EQ(*DateTime::FromBinary(latest.ToBinary()), latest);
}

TEST_F(DateTimeTest, LocalTimesAtEitherEndRoundTripInZonesOnBothSidesOfUtc) {
    for (const int hours : {-12, -8, 0, 5, 14}) {
        Zone(TimeSpan(hours, 0, 0));
        // West of UTC the latest time passes the upper end once converted: at -12 hours it lies
        // twelve hours beyond MaxTicks. East of UTC the earliest time falls below 0, and so does
        // 01:00 on the first day, which at +5 becomes -4 hours.
        for (const DateTime local : {DateTime(0, DateTimeKind::Local), DateTime(DateTime::MaxTicks, DateTimeKind::Local),
                                     DateTime(TimeSpan::TicksPerHour, DateTimeKind::Local)}) {
            const auto back = DateTime::FromBinary(local.ToBinary());
            ASSERT_TRUE(back) << hours << " h, ticks " << local.Ticks();
            EXPECT_EQ(back->Ticks(), local.Ticks()) << hours << " h";
            EXPECT_EQ(back->Kind(), DateTimeKind::Local);
        }
    }
}

}  // namespace

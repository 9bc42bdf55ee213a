// Calendar fields, zone conversions and the save file's 64-bit form of dates.
#include "engine/DateTime.h"

#include "engine/Clock.h"

namespace engine {
namespace {

// Converts ticks counted from 0001-01-01 to and from calendar fields, shifts them between UTC and
// local time, and packs them with their kind into 64 bits. The calendar helpers work in days
// relative to 1970-01-01, and this constant moves those to the tick origin. Zone offsets come from
// Clock.
constexpr std::int64_t DaysFrom0001To1970 = 719'162;
constexpr std::uint64_t LocalBit = 1ull << 63;
constexpr std::uint64_t UtcBit = 1ull << 62;
// The low 62 bits carry ticks; with neither flag above them set, the kind is Unspecified.
constexpr std::uint64_t TicksMask = UtcBit - 1;
// A local time whose UTC instant falls just before year 1 is stored wrapped below this ceiling.
constexpr std::int64_t TicksCeiling = static_cast<std::int64_t>(UtcBit);

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (eras of 400 years).
CivilDate CivilFromDays(std::int64_t z) {
    // Moves day 0 to 0000-03-01, so a leap day falls at the end of its counting year. Day 0 of
    // 1970 becomes 719468: era 4, year 369, day 306, month index 10, which is 1 January 1970.
    z += 719'468;
    // Division truncates toward zero, so negative days are shifted first to round down.
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Counts from 1 March: that date gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

CivilDate CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970); }

}  // namespace

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         DateTimeKind kind) {
    // The month is checked before DaysInMonth runs, because that indexes its table with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysFrom0001To1970;
    return DateTime(days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks(), kind);
}

int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Comparing against the remaining room avoids overflowing the sum; results past either end
    // stick at that end.
    if (ticks > MaxTicks - _ticks) return DateTime(MaxTicks, _kind);
    if (ticks < -_ticks) return DateTime(0, _kind);
    return DateTime(_ticks + ticks, _kind);
}

// An Unspecified time is read as local here, whereas ToLocalTime reads it as UTC.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks, DateTimeKind::Utc).AddTicks(-Clock::UtcOffsetAtLocal(*this).Ticks());
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks, DateTimeKind::Local).AddTicks(Clock::UtcOffsetAt(DateTime(_ticks, DateTimeKind::Utc)).Ticks());
}

std::int64_t DateTime::ToBinary() const {
    switch (_kind) {
        case DateTimeKind::Local: {
            // Subtracts directly, since AddTicks would pin an instant before year 1 to zero and
            // lose the local time.
            std::int64_t utcTicks = _ticks - Clock::UtcOffsetAtLocal(*this).Ticks();
            // Tick 0 at an offset of +1 hour is one hour negative; adding the ceiling keeps it
            // within the low 62 bits, clear of the flags.
            if (utcTicks < 0) utcTicks += TicksCeiling;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalBit);
        }
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | UtcBit);
        case DateTimeKind::Unspecified:
            break;
    }
    return _ticks;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t value) {
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & LocalBit) {
        // Undoes that wrap: values in the last day below the ceiling become negative again.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        // A local time near either end can lie up to a day beyond the range in UTC; its offset is
        // looked up at the nearest representable instant.
        if (ticks > MaxTicks + TimeSpan::TicksPerDay) return std::nullopt;
        const DateTime instant(ticks, DateTimeKind::Utc);
        // Adds to the raw ticks, so one hour below zero with a +1 hour offset returns to tick 0.
        const std::int64_t local = ticks + Clock::UtcOffsetAt(instant).Ticks();
        return DateTime(local, DateTimeKind::Local);
    }
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, bits & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine

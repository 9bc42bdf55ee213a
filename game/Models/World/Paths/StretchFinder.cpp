// Building the per-binade prefix sums, and the walk that jumps along them.
#include "Models/World/Paths/StretchFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int Mantissa = 23;
constexpr std::int64_t BinadeStart = std::int64_t{1} << Mantissa;   // 2^e in units of the binade's grid
constexpr std::int64_t Barrier = std::int64_t{1} << 24;             // more than any run can subtract
constexpr std::size_t MaxBinades = 64;
// Below this many mean stretch lengths, stepping one by one is cheaper than a jump.
constexpr double PlainWalk = 16.0;
// How many stretches either side of its guess a run's end is looked for before bisecting.
constexpr std::size_t Reach = 3;
// Buckets of the guess table per mean stretch length.
constexpr double BucketsPerMean = 2.0;

}  // namespace

StretchFinder::StretchFinder(std::vector<float> lengths) : _lengths(std::move(lengths)) {
    double total = 0.0;
    float shortest = std::numeric_limits<float>::infinity();
    for (const float length : _lengths) {
        // Anything but finite, non-negative lengths is left to the plain walk.
        if (!(length >= 0.0f) || !std::isfinite(length)) return;
        total += length;
        if (length > 0.0f) shortest = std::min(shortest, length);
    }
    // The bound behind the shortcut holds while n rounding errors of at most 2^-24 each stay well below 1/2.
    if (_lengths.size() < (std::size_t{1} << 22)) _pastEndFrom = 2.0 * total;
    if (!std::isfinite(shortest)) return;

    // A walk that does not end early stays below 2 * total, and below the lowest binade the plain walk
    // takes over: only the binades in between are built.
    const int top = std::min(std::ilogb(2.0 * total), 127);
    const double mean = total / static_cast<double>(_lengths.size());
    _lowestExponent = std::max({-126, std::ilogb(shortest), std::ilogb(PlainWalk * mean),
                                top - static_cast<int>(MaxBinades) + 1});
    for (int e = _lowestExponent; e <= top; ++e) {
        std::vector<std::int64_t> units;
        units.reserve(_lengths.size() + 1);
        units.push_back(0);
        std::vector<Tie> ties;
        for (const float length : _lengths) {
            const double scaled = std::ldexp(static_cast<double>(length), Mantissa - e);   // exact
            double rounded = std::floor(scaled);
            const double fraction = scaled - rounded;
            if (fraction > 0.5) rounded += 1.0;
            std::int64_t step = rounded >= static_cast<double>(Barrier) ? Barrier : static_cast<std::int64_t>(rounded);
            // A length halfway between two grid points rounds the remainder down to even. Right after one the
            // remainder is even, so how the next rounds is fixed: the units take it in, bar the first of a run.
            if (fraction == 0.5 && step < Barrier) {
                const std::size_t k = units.size() - 1;
                if (!ties.empty()) step += (units[k] - units[ties.back().Index + 1] + step) & 1;
                ties.push_back({static_cast<std::uint32_t>(k), static_cast<std::int64_t>(rounded)});
            }
            units.push_back(units.back() + step);
        }
        std::vector<std::uint32_t> next(_lengths.size() + 1, static_cast<std::uint32_t>(ties.size()));
        for (std::size_t k = _lengths.size(), t = ties.size(); k-- > 0;) {
            if (t > 0 && ties[t - 1].Index == k) --t;
            next[k] = static_cast<std::uint32_t>(t);
        }
        ties.push_back({static_cast<std::uint32_t>(_lengths.size()), 0});
        _binades.push_back(std::move(units));
        _nextTie.push_back(std::move(next));
        _ties.push_back(std::move(ties));
        _bucketsPerGrid.push_back(std::ldexp(1.0, e - Mantissa) * BucketsPerMean / mean);
    }
    _starts.reserve(_lengths.size() + 1);
    _starts.push_back(0.0);
    for (const float length : _lengths) _starts.push_back(_starts.back() + length);
    _bucketsPerUnit = BucketsPerMean / mean;
    const std::size_t buckets = static_cast<std::size_t>(total * _bucketsPerUnit) + 2;
    _firstPast.reserve(buckets);
    std::uint32_t k = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        const double from = static_cast<double>(b) / _bucketsPerUnit;
        while (k < _starts.size() && _starts[k] <= from) ++k;
        _firstPast.push_back(k);
    }
}

std::optional<StretchFinder::Stop> StretchFinder::Find(float dist) const {
    if (dist >= _pastEndFrom) return std::nullopt;
    const std::size_t count = _lengths.size();
    const int binades = static_cast<int>(_binades.size());
    float remainder = dist;
    std::size_t i = 0;
    while (i < count) {
        // For a positive normal float, the exponent and the significand on its binade's grid.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(remainder);
        const int e = static_cast<int>(bits >> Mantissa) - 127;
        const int binade = e - _lowestExponent;
        if (remainder > 0.0f && binade >= 0 && binade < binades && (bits >> Mantissa) != 0) {
            const std::int64_t grid = static_cast<std::int64_t>(bits & 0x7FFFFFu) | BinadeStart;
            // Runs end at least one grid step above 2^e, where rounding is still on this grid.
            const std::int64_t room = grid - BinadeStart - 1;
            if (room > 0) {
                const std::int64_t* units = _binades[static_cast<std::size_t>(binade)].data();
                // The run ends in [from, to]. Its first tie rounds by the remainder's parity, worked out here;
                // past it the walk has taken `offset` more than the units say.
                const Tie& tie = _ties[static_cast<std::size_t>(binade)][_nextTie[static_cast<std::size_t>(binade)][i]];
                std::size_t from = i, to = count;
                std::int64_t offset = 0;
                if (tie.Index < count) {
                    const std::int64_t before = units[tie.Index] - units[i];
                    const std::int64_t after = before + tie.Half + ((grid - before - tie.Half) & 1);
                    if (before > room || after > room) {
                        to = tie.Index;
                    } else {
                        from = tie.Index + 1;
                        offset = after - (units[from] - units[i]);
                    }
                }
                const std::int64_t bound = units[i] + room - offset;
                // The run's grid units track the plain sums closely, so it ends within a stretch or two of where
                // the plain sums pass the same distance. Look there, and bisect should the guess be far off.
                const double bucket = _starts[i] * _bucketsPerUnit + static_cast<double>(room) * _bucketsPerGrid[binade];
                const std::size_t past = bucket < static_cast<double>(_firstPast.size())
                                             ? _firstPast[static_cast<std::size_t>(bucket)]
                                             : count + 1;
                const std::size_t guess = std::clamp(past, from + 1, to + 1) - 1;
                // The last index in [from, to] whose units are within the bound, counted out without branches in
                // a window round the guess.
                const std::size_t first = guess > from + Reach ? guess - Reach : from;
                const std::size_t last = std::min(guess + Reach, to);
                std::size_t low = first;
                for (std::size_t k = first + 1; k <= last; ++k) low += units[k] <= bound;
                std::size_t high = to + 1;
                if (units[first] > bound || (last < to && units[last + 1] <= bound)) low = from;
                else high = low + 1;
                const std::int64_t* base = units + low;
                for (std::size_t length = high - low; length > 1;) {
                    const std::size_t half = length / 2;
                    base = base[half] <= bound ? base + half : base;
                    length -= half;
                }
                const std::size_t end = static_cast<std::size_t>(base - units);
                const std::int64_t left = grid - (units[end] - units[i] + offset);
                remainder = std::bit_cast<float>((bits & 0xFF800000u) | static_cast<std::uint32_t>(left - BinadeStart));
                i = end;
                if (i == count) return std::nullopt;
            }
        }
        remainder -= _lengths[i];
        if (remainder <= 0.0f) return Stop{i, remainder};
        ++i;
    }
    return std::nullopt;
}

// Building the per-binade prefix sums, and the walk that jumps along them.
#include "Models/World/Paths/StretchFinder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Mantissa = 23;
constexpr std::int64_t BinadeStart = std::int64_t{1} << Mantissa;   // 2^e in units of the binade's grid
constexpr std::int64_t UnitsCap = std::int64_t{1} << 24;            // more than any run can subtract
constexpr std::size_t MaxBinades = 64;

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

    // A remainder below the shortest length ends the walk at the next non-empty stretch, and a walk that
    // does not end early stays below 2 * total; only the binades in between are worth building.
    const int top = std::min(std::ilogb(2.0 * total), 127);
    _lowestExponent = std::max({-126, std::ilogb(shortest), top - static_cast<int>(MaxBinades) + 1});
    for (int e = _lowestExponent; e <= top; ++e) {
        Binade binade;
        binade.Units.reserve(_lengths.size() + 1);
        binade.Units.push_back(0);
        for (std::size_t k = 0; k < _lengths.size(); ++k) {
            const double units = std::ldexp(static_cast<double>(_lengths[k]), Mantissa - e);   // exact
            double rounded = std::floor(units);
            const double fraction = units - rounded;
            if (fraction > 0.5) rounded += 1.0;
            if (fraction == 0.5) binade.Ties.push_back(k);
            const std::int64_t step = rounded >= static_cast<double>(UnitsCap) ? UnitsCap : static_cast<std::int64_t>(rounded);
            binade.Units.push_back(binade.Units.back() + step);
        }
        _binades.push_back(std::move(binade));
    }
}

std::optional<StretchFinder::Stop> StretchFinder::Find(float dist) const {
    if (dist >= _pastEndFrom) return std::nullopt;
    const std::size_t count = _lengths.size();
    float remainder = dist;
    std::size_t i = 0;
    while (i < count) {
        const int e = std::ilogb(remainder);
        if (e >= _lowestExponent && e < _lowestExponent + static_cast<int>(_binades.size())) {
            const Binade& binade = _binades[static_cast<std::size_t>(e - _lowestExponent)];
            const auto grid = static_cast<std::int64_t>(std::ldexp(remainder, Mantissa - e));
            // Runs end at least one grid step above 2^e, where rounding is still on this grid.
            const std::int64_t room = grid - BinadeStart - 1;
            if (room > 0) {
                const auto tie = std::lower_bound(binade.Ties.begin(), binade.Ties.end(), i);
                const std::size_t limit = tie == binade.Ties.end() ? count : *tie;
                const auto first = binade.Units.begin() + static_cast<std::ptrdiff_t>(i);
                const auto last = binade.Units.begin() + static_cast<std::ptrdiff_t>(limit) + 1;
                const auto end = std::upper_bound(first, last, binade.Units[i] + room) - 1;
                const std::int64_t taken = *end - binade.Units[i];
                remainder = std::ldexp(static_cast<float>(grid - taken), e - Mantissa);
                i = static_cast<std::size_t>(end - binade.Units.begin());
                if (i == count) return std::nullopt;
            }
        }
        remainder -= _lengths[i];
        if (remainder <= 0.0f) return Stop{i, remainder};
        ++i;
    }
    return std::nullopt;
}

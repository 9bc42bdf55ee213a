// Finds the stretch of a track that holds a distance. The answer is bit for bit that of subtracting the
// stretches' lengths from the distance one by one in single precision, but found in logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class StretchFinder {
public:
    explicit StretchFinder(std::vector<float> lengths);

    struct Stop {
        std::size_t Stretch;   // the first stretch after whose subtraction the distance is no longer positive
        float Remainder;       // the distance left then (not positive)
    };

    // For a positive dist; nullopt when dist is still positive after the last stretch.
    std::optional<Stop> Find(float dist) const;

private:
    // While the remaining distance stays inside one binade [2^e, 2^(e+1)), every subtraction rounds to that
    // binade's grid, so a run of them is one subtraction of grid-rounded lengths: prefix sums find the run's
    // end by binary search. Lengths that fall exactly halfway between two grid points round by the parity
    // of the remainder and are subtracted one by one, as is each step that leaves the binade.
    struct Binade {
        std::vector<std::int64_t> Units;   // Units[k]: the first k lengths in grid units, each capped at 2^24
        std::vector<std::size_t> Ties;     // stretches whose length lies halfway between two grid points
    };

    std::vector<float> _lengths;
    std::vector<Binade> _binades;   // for the exponents _lowestExponent, _lowestExponent + 1, ...
    int _lowestExponent = 0;
    // Distances at least this large stay positive through the whole walk (rounding loses far less than half).
    double _pastEndFrom = std::numeric_limits<double>::infinity();
};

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
    // end. A length exactly halfway between two grid points rounds the remainder to even, so only the first
    // such length of a run depends on where the run starts. A length of 2^(e+1) or more bars runs; each step
    // that leaves the binade is taken on its own.
    std::vector<float> _lengths;
    // Per exponent from _lowestExponent up: [k] is the first k lengths in grid units.
    std::vector<std::vector<std::int64_t>> _binades;
    // Per binade, the lengths halfway between grid points: where, and the grid units below them; the last one
    // stands at the stretch count. _nextTie[b][k] is the first of them from stretch k on.
    struct Tie {
        std::uint32_t Index;
        std::int64_t Half;
    };
    std::vector<std::vector<Tie>> _ties;
    std::vector<std::vector<std::uint32_t>> _nextTie;
    // Where a run ends is guessed from the stretches' plain sums: _starts[k] is the sum of the first k lengths,
    // and _firstPast[b] the first k whose sum exceeds b buckets. The guess is then settled on the grid units.
    std::vector<double> _starts;
    std::vector<std::uint32_t> _firstPast;
    double _bucketsPerUnit = 0.0;
    std::vector<double> _bucketsPerGrid;   // per binade: buckets per grid unit
    int _lowestExponent = 0;
    // Distances at least this large stay positive through the whole walk (rounding loses far less than half).
    double _pastEndFrom = std::numeric_limits<double>::infinity();
};

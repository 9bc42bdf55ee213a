// Seedable random numbers (xoshiro256**), and the process-wide source the game draws from.
#pragma once

#include <array>
#include <cstdint>

#include "engine/RandomSource.h"

namespace engine {

class Random final : public RandomSource {
public:
    explicit Random(std::uint64_t seed);

    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;
    // The next raw 64 bits.
    std::uint64_t NextBits();

    // The source the game draws from: a Random seeded with 0 until SeedDefault (the app passes
    // --seed, or a seed from the system when none is given), or whatever SetDefault put in place.
    // Main thread only.
    static RandomSource& Default();
    static void SeedDefault(std::uint64_t seed);
    // Puts source in place of the seeded default (not owned; nullptr restores the seeded one).
    static void SetDefault(RandomSource* source);

private:
    std::array<std::uint64_t, 4> _state;
};

}  // namespace engine

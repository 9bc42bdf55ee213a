// xoshiro256** seeded through splitmix64, and the process-wide default source.
#include "engine/Random.h"

namespace engine {
namespace {

// Produces repeatable pseudo-random bits and turns them into floats and integers. A seed is spread
// over the four state words, NextBits advances them, and Value and both Range methods draw from
// it, so the same seed and order of calls give the same results. Default hands out one shared
// generator unless SetDefault has put another source in its place.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63: a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

Random& SeededDefault() {
    static Random random(0);
    return random;
}

RandomSource*& ReplacedDefault() {
    static RandomSource* source = nullptr;
    return source;
}

}  // namespace

Random::Random(std::uint64_t seed) {
    // Each call moves seed on, so the words differ and cannot all be zero, a state xoshiro would
    // never leave.
    for (std::uint64_t& word : _state) word = SplitMix64(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 are reachable, and every step is exact in a float.
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

// Accepts the ends in either order and clamps, since rounding can carry the sum just past an end.
float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not move on.
    if (maxExclusive <= min) return min;
    const std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased without a division on the common path.
    std::uint64_t product = (NextBits() >> 32) * width;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < width) {
        // This is 2^32 mod width. For width 6 it is 4, so low values 0 to 3 are drawn again.
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - width) % width);
        while (low < threshold) {
            product = (NextBits() >> 32) * width;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high half is an index below width: a draw of 3000000000 with width 6 gives 4, so min 10
    // returns 14.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

RandomSource& Random::Default() {
    RandomSource* replaced = ReplacedDefault();
    return replaced ? *replaced : SeededDefault();
}

// Reseeds the shared generator only; a source put in by SetDefault stays in use.
void Random::SeedDefault(std::uint64_t seed) { SeededDefault() = Random(seed); }

void Random::SetDefault(RandomSource* source) { ReplacedDefault() = source; }

}  // namespace engine

// GUID texts from a generator of their own, so that making ids never shifts the game's draws.
#include "engine/Guid.h"

#include <mutex>
#include <random>

#include "engine/Random.h"

namespace engine {
namespace {

// Builds version 4 GUID texts from two 64-bit draws of one shared generator. NewText and Seed take
// the same mutex, so the two draws of one id stay together and seeding cannot fall between them.
struct Generator {
    std::mutex mutex;
    Random random{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

}  // namespace

std::string Guid::NewText() {
    std::uint64_t high;
    std::uint64_t low;
    {
        Generator& generator = TheGenerator();
        std::lock_guard lock(generator.mutex);
        high = generator.random.NextBits();
        low = generator.random.NextBits();
    }
    // Bits 12 to 15 are the first digit of the third group, which therefore reads 4.
    high = (high & ~0xF000ull) | 0x4000ull;                           // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;      // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text.push_back('-');
        const std::uint64_t word = i < 16 ? high : low;
        // Digit 0 takes bits 60 to 63 and digit 15 bits 0 to 3; digit 16 starts again at the top
        // of low.
        text.push_back(digits[(word >> (60 - 4 * (i % 16))) & 0xF]);
    }
    return text;
}

void Guid::Seed(std::uint64_t seed) {
    Generator& generator = TheGenerator();
    std::lock_guard lock(generator.mutex);
    generator.random = Random(seed);
}

}  // namespace engine

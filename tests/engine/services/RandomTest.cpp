// Seeded random numbers: repeatable, within their bounds, and replaceable as the game's source.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include "engine/ScriptedRandom.h"

namespace {

// Compares seeded generators draw by draw, holds thousands of draws against their bounds, and
// swaps the shared default source for a scripted one and back. The draws follow from fixed seeds,
// so a passing count stays passing. The last test changes static state, which it has to undo
// itself.
TEST(Random, SameSeedSameSequence) {
    engine::Random a(7);
    engine::Random b(7);
    engine::Random c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t bits = a.NextBits();
        EXPECT_EQ(bits, b.NextBits());
        differs = differs || bits != c.NextBits();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, DrawsStayWithinTheirBounds) {
    engine::Random random(1);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const float value = random.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        const float ranged = random.Range(-2.0f, 3.0f);
        EXPECT_GE(ranged, -2.0f);
        EXPECT_LE(ranged, 3.0f);
        const int index = random.Range(0, 3);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++seen[index];
    }
    for (const int count : seen) EXPECT_GT(count, 800) << "each of three values comes up about a third of the time";
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The span here is 2^32 - 1, more than an int can hold, so a width computed as max - min in
    // int would overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

}  // namespace

namespace {

TEST(Random, DefaultCanBeReplacedAndRestored) {
    engine::Random::SeedDefault(3);
    const float seeded = engine::Random::Default().Value();

    engine::ScriptedRandom script;
    script.PushFloats({0.75f});
    engine::Random::SetDefault(&script);
    EXPECT_EQ(engine::Random::Default().Value(), 0.75f);
    // script is a local: null detaches it before it is destroyed, or the default would point at a
    // dead object.
    engine::Random::SetDefault(nullptr);

    engine::Random::SeedDefault(3);
    EXPECT_EQ(engine::Random::Default().Value(), seeded);
}

}  // namespace

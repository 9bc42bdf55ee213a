// GUID texts: version-4 shape, repeatable when seeded, independent of the game's random draws.
#include "engine/Guid.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace {

// Checks the shape of generated GUID texts, their distinctness over 200 draws, and that seeding
// repeats the sequence without touching the game's random generator.
TEST(Guid, TextIsLowerCaseVersion4WithTheStandardVariant) {
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = engine::Guid::NewText();
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, SeededSequenceRepeatsAndLeavesTheGameDrawsAlone) {
    engine::Random::SeedDefault(11);
    const float firstDraw = engine::Random::Default().Value();
    // Seeded again so that the next default draw must equal firstDraw, unless making GUIDs in
    // between uses up draws.
    engine::Random::SeedDefault(11);

    engine::Guid::Seed(42);
    const std::string a = engine::Guid::NewText();
    const std::string b = engine::Guid::NewText();
    engine::Guid::Seed(42);
    EXPECT_EQ(engine::Guid::NewText(), a);
    EXPECT_EQ(engine::Guid::NewText(), b);
    EXPECT_NE(a, b);

    EXPECT_EQ(engine::Random::Default().Value(), firstDraw);
}

}  // namespace

// Localised texts by key, and the caller's fallback wherever the table has no text.
#include "engine/Localisation.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"

namespace {

// Loads small JSON tables from a temporary folder and looks up keys, giving the caller's fallback
// where no text exists. A table is taken whole or not at all, so one bad value also loses the good
// entries beside it.
TEST(Localisation, KnownKeysGiveTheirTextAndOthersTheFallback) {
    TempFolder folder;
    folder.Write("en.json", R"({"Stations/st_01": "Harbour Gate", "Empty": "", "Umlaut": "Mühle"})");
    LogCapture log;
    const auto table = engine::Localisation::Load(folder.File("en.json"));
    EXPECT_EQ(table.Get("Stations/st_01", "st_01"), "Harbour Gate");
    EXPECT_EQ(table.Get("Empty", "fallback"), "") << "an empty text is a text";
    EXPECT_EQ(table.Get("Umlaut", ""), "Mühle");
    EXPECT_EQ(table.Get("Stations/st_02", "Old Market"), "Old Market");
    EXPECT_EQ(table.Get("stations/st_01", "x"), "x") << "keys are case-sensitive";
    EXPECT_TRUE(log.Warnings.empty());
}

TEST(Localisation, MissingOrBrokenTablesFallBackEverywhereWithOneWarning) {
    TempFolder folder;
    const std::pair<const char*, const char*> files[] = {
        {"missing.json", nullptr},
        {"cut.json", R"({"A": "a")"},
        {"list.json", R"(["A"])"},
        {"number.json", R"({"A": "a", "B": 2})"},
        {"endless.json", nullptr},
        {"deep.json", nullptr},
    };
    std::filesystem::create_symlink("/dev/zero", folder.File("endless.json"));
    // Nested 100,000 levels deep, which could exhaust the stack of a recursive parser that sets no
    // depth limit.
    folder.Write("deep.json", "{\"A\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    for (const auto& [name, text] : files) {
        // Entries without text are either prepared above or, for missing.json, deliberately
        // absent.
        if (text) folder.Write(name, text);
        // Created inside the loop so that each file's warnings are counted from zero.
        LogCapture log;
        const auto table = engine::Localisation::Load(folder.File(name));
        EXPECT_EQ(table.Get("A", "fallback"), "fallback") << name;
        EXPECT_EQ(log.Warnings.size(), 1u) << name;
    }
    EXPECT_EQ(engine::Localisation().Get("A", "plain"), "plain");
}

}  // namespace

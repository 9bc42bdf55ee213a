// The shipped looks cover every location, and a malformed look is one line naming the file and the member.
#include "World/Look/LocationLooks.h"

#include <gtest/gtest.h>

#include "Configs/GameConfigs.h"
#include "Helpers/HexColor.h"
#include "engine/services/TempFolder.h"

namespace {

// The shipped file is only read. The malformed looks further down are written to a temporary
// folder.
const std::string LooksFile = std::string(TUBELINE_CONTENT_DIR) + "/world/Looks.json";

TEST(LocationLooks, ShippedFileHasALookForEveryConfiguredLocation) {
    const auto looks = LocationLooks::Load(LooksFile);
    ASSERT_TRUE(looks) << looks.Error;
    const auto configs = GameConfigs::Load(GameConfigs::DefaultFolder());
    ASSERT_TRUE(configs) << configs.Error;
    // This goes one way: each configured location needs a look, while a look for a location that
    // is not configured would go unnoticed here.
    for (const auto& location : configs->Locations.LocationConfigs) {
        const LocationLookSettings* look = looks->Find(location.Id);
        ASSERT_NE(look, nullptr) << location.Id;
        EXPECT_GE(look->GroundColors.size(), 2u);
        EXPECT_LT(look->WaterColor.a, 1.0f) << location.Id << ": water one cannot see into";
    }
    EXPECT_EQ(looks->Find("loc_99"), nullptr);
}

TEST(LocationLooks, HexColoursReadAsBytes) {
    struct Case {
        std::string Text;
        std::optional<engine::Color> Expected;
    };
    // Each pair of digits is one byte, in either case: ff is 255, 80 is 128, and a fourth pair is
    // the alpha, 40 being 64. A missing "#", a wrong number of digits or a letter beyond f gives
    // no colour at all.
    const Case cases[] = {
        {"#ff8000", engine::Color::FromBytes(255, 128, 0)},
        {"#FF800040", engine::Color::FromBytes(255, 128, 0, 64)},
        {"ff8000", std::nullopt},
        {"#ff80", std::nullopt},
        {"#ff800", std::nullopt},
        {"#gg8000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseHexColor(c.Text), c.Expected);
    }
}

// A valid look as JSON text, with the first occurrence of one piece swapped for another:
// Look("0.002", "-1") makes the fog density -1. An empty replace leaves the text whole, and an
// empty with cuts the piece out. The piece must occur in the text, otherwise find gives npos and
// std::string::replace throws.
std::string Look(const std::string& replace, const std::string& with) {
    std::string look = R"({"LocationId": "loc_01", "SkyColor": "#3f7fc4", "HorizonColor": "#cfe4f2", "FogColor": "#c9dcea",
        "FogDensity": 0.002, "AmbientColor": "#6e7888", "GroundColors": ["#d9c98f", "#5f9a43"], "Relief": 14,
        "WaterColor": "#2b7fa8b0", "ScenerySeed": 7, "Scenery": [{"Kind": "Pine", "Count": 3}]})";
    if (!replace.empty()) look.replace(look.find(replace), replace.size(), with);
    return look;
}

TEST(LocationLooks, MalformedLooksNameTheFileAndTheMember) {
    struct Case {
        std::string Json;
        std::string Error;  // after the file's path
    };
    // An empty Error marks the look that must load, which shows that the base text is valid and
    // that each refusal comes from its one change. For a repeated location the second entry is
    // named, Looks[1], as the first was fine when it was read.
    const Case cases[] = {
        {"{\"Looks\": [" + Look("", "") + "]}", ""},
        {"{\"Looks\": [" + Look("\"Relief\": 14,", "") + "]}", ": Looks[0].Relief: missing member"},
        {"{\"Looks\": [" + Look("\"#3f7fc4\"", "\"blue\"") + "]}",
         ": Looks[0].SkyColor: expected a colour like \"#4a90c8\", not \"blue\""},
        {"{\"Looks\": [" + Look("\"#5f9a43\"", "\"#5f9a4\"") + "]}",
         ": Looks[0].GroundColors[1]: expected a colour like \"#4a90c8\", not \"#5f9a4\""},
        {"{\"Looks\": [" + Look(", \"#5f9a43\"", "") + "]}", ": Looks[0].GroundColors: expected at least two colours"},
        {"{\"Looks\": [" + Look("\"Pine\"", "\"Palm\"") + "]}",
         ": Looks[0].Scenery[0].Kind: \"Palm\" is not one of Pine, Tree, Rock, House"},
        {"{\"Looks\": [" + Look("\"Count\": 3", "\"Count\": -1") + "]}", ": Looks[0].Scenery[0].Count: expected 0 to 2000"},
        {"{\"Looks\": [" + Look("0.002", "-1") + "]}", ": Looks[0].FogDensity: must not be negative"},
        {"{\"Looks\": [" + Look("", "") + ", " + Look("", "") + "]}", ": Looks[1].LocationId: \"loc_01\" is used twice"},
        {"{\"Looks\": 3}", ": Looks: expected an array"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // Each case overwrites the same file, so Load sees only the current text.
        folder.Write("Looks.json", c.Json);
        const auto looks = LocationLooks::Load(folder.File("Looks.json"));
        if (c.Error.empty()) {
            ASSERT_TRUE(looks) << looks.Error;
            ASSERT_NE(looks->Find("loc_01"), nullptr);
            EXPECT_EQ(looks->Find("loc_01")->Scenery.size(), 1u);
        } else {
            EXPECT_FALSE(looks);
            // The whole text is compared, so a second line or further reasons would fail.
            EXPECT_EQ(looks.Error, folder.File("Looks.json") + c.Error);
        }
    }
    // Nothing was ever written under this name. There is no member to name, so the reason follows
    // the path directly.
    const auto missing = LocationLooks::Load(folder.File("None.json"));
    EXPECT_EQ(missing.Error, folder.File("None.json") + ": missing file");
}

}  // namespace

// JSON records keep member order and values, and reading names the bad member.
#include "engine/Json.h"

#include <bit>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

// Checks the engine's JSON layer from both ends: records are written and compared as exact text,
// and texts are read and compared as values or exact error strings. ENGINE_RECORD lists the
// members that ToJson and FromJson walk, while ParseJson turns text into the tree FromJson reads.
// The two signal success in opposite ways: ParseJson gives a value, FromJson gives an empty error,
// so a good read is checked with ASSERT_FALSE or EXPECT_FALSE. Where a ParseJson result is
// dereferenced at once, the literal has to stay valid JSON.
enum class Kind { First = 0, Second = 1 };

struct Inner {
    std::string Name;
    float Ratio = 0.0f;
    // The order of this list is the order of the keys in the written text, which the dump
    // comparison below depends on.
    ENGINE_RECORD(Inner, Name, Ratio)
};

// Holds one member for each kind of conversion: bool, 64-bit integer, enum, list of nested records
// and text.
struct Outer {
    bool Flag = false;
    std::int64_t When = 0;
    Kind Type = Kind::First;
    std::vector<Inner> Items;
    std::string Empty;
    ENGINE_RECORD(Outer, Flag, When, Type, Items, Empty)
};

TEST(JsonRecord, WritesMembersInDeclaredOrderAndReadsThemBack) {
    // The large integer is odd and far beyond 2^53, where doubles are 1024 apart, so a detour
    // through a double would change it.
    Outer o{true, -8584923124854775807LL, Kind::Second, {{"a", 0.025f}, {"b", 1.0f}}, ""};
    const engine::Json j = engine::ToJson(o);
    // The enum is written as its number, and 0.025f as the short 0.025 rather than the longer
    // digits of the float widened to a double.
    EXPECT_EQ(j.dump(),
              R"({"Flag":true,"When":-8584923124854775807,"Type":1,"Items":[{"Name":"a","Ratio":0.025},{"Name":"b","Ratio":1.0}],"Empty":""})");

    Outer back;
    // The indented form is read back here, so whitespace between tokens is covered too.
    ASSERT_FALSE(engine::FromJson(*engine::ParseJson(j.dump(4)), back, engine::JsonRead::Strict));
    EXPECT_TRUE(back.Flag);
    EXPECT_EQ(back.When, o.When);
    EXPECT_EQ(back.Type, Kind::Second);
    ASSERT_EQ(back.Items.size(), 2u);
    EXPECT_EQ(back.Items[0].Ratio, 0.025f);
    EXPECT_EQ(back.Empty, "");
}

TEST(JsonRecord, StrictReadingNamesTheMissingOrMistypedMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A null error marks a text that must be read. In the fourth row the first item's whole-number
    // Ratio has to be accepted, or the path would name Items[0]; in the last, 1e300 fits a double,
    // so it parses and fails only on the way into a float.
    const Case cases[] = {
        {R"({"Flag":true,"When":0,"Type":0,"Items":[],"Empty":""})", nullptr},
        {R"({"Flag":true,"When":0,"Type":0,"Items":[]})", "Empty: missing member"},
        {R"({"Flag":1,"When":0,"Type":0,"Items":[],"Empty":""})", "Flag: expected true or false"},
        {R"({"Flag":true,"When":0,"Type":0,"Items":[{"Name":"x","Ratio":1},{"Name":"y"}],"Empty":""})",
         "Items[1].Ratio: missing member"},
        {R"({"Flag":true,"When":0,"Type":0,"Items":[{"Name":3,"Ratio":1}],"Empty":""})",
         "Items[0].Name: expected a text"},
        {R"({"Flag":true,"When":0,"Type":0,"Items":[{"Name":"x","Ratio":1e300}],"Empty":""})",
         "Items[0].Ratio: number out of range"},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps values from an earlier row out of the next.
        Outer o;
        const auto error = engine::FromJson(*engine::ParseJson(c.text), o, engine::JsonRead::Strict);
        if (c.error) {
            ASSERT_TRUE(error) << c.text;
            EXPECT_EQ(*error, c.error);
        } else {
            EXPECT_FALSE(error) << *error;
        }
    }
}

TEST(JsonRecord, LenientReadingKeepsDefaultsForMissingMembers) {
    Outer o;
    // Seven differs from the member's own default of 0, so the check below proves that an absent
    // member keeps what the record already held. Leaving out the mode argument selects this
    // lenient reading.
    o.When = 7;
    EXPECT_FALSE(engine::FromJson(*engine::ParseJson(R"({"Flag":true})"), o));
    EXPECT_TRUE(o.Flag);
    EXPECT_EQ(o.When, 7);
}

TEST(JsonRecord, TextThatIsNotJsonIsRefused) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson("{not json", &error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the message free.
    EXPECT_EQ(error.rfind("not JSON (line 1, column 3: syntax error", 0), 0u) << error;
}

TEST(JsonParse, NumbersBeyondADoubleAreRefusedNamingTheirMember) {
    struct Case {
        std::string Text;
        std::string Error;
    };
    // The largest double is about 1.797e308, so 2e308 is just beyond it. A number at the top level
    // has no path, and its message starts without one.
    const std::vector<Case> cases = {
        {"1e400", "number 1e400 is out of range"},
        {R"({"Volume":-1e400})", "Volume: number -1e400 is out of range"},
        {R"({"Items":[{"Name":"x"},{"Ratio":1e999}]})", "Items[1].Ratio: number 1e999 is out of range"},
        {R"({"Unknown":[[0,[1,2e308]]]})", "Unknown[0][1][1]: number 2e308 is out of range"},
        // A member name from the file is quoted when it could break the line or the path.
        {R"({"Line\nbreak":{"a.b":1e400}})", R"("Line\nbreak"."a.b": number 1e400 is out of range)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ParseJson(c.Text, &error)) << c.Text;
        EXPECT_EQ(error, c.Error);
    }
    // Only overflow is refused: 1e-400 is too small for a double but still parses.
    EXPECT_TRUE(engine::ParseJson(R"({"Small":1e-400,"Large":1.7e308})"));
}

TEST(JsonParse, NestingDeeperThanTheLimitIsRefusedBeforeItIsBuilt) {
    // The object is the first level, so depth 3 gives two arrays inside it. Depth must be at least
    // 1, since depth - 1 is unsigned.
    const auto nested = [](std::size_t depth) { return "{\"Unknown\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}"; };
    EXPECT_TRUE(engine::ParseJson(nested(engine::MaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(engine::ParseJson(nested(engine::MaxJsonDepth + 1), &error));
    EXPECT_EQ(error.rfind("Unknown", 0), 0u) << error;
    // The 256 is spelled out, so this text has to follow MaxJsonDepth if that changes.
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    EXPECT_FALSE(engine::ParseJson(nested(100000)));
    EXPECT_FALSE(engine::ParseJson(std::string(1000000, '[')));
}

TEST(JsonParse, DuplicateMembersKeepTheLastValueInTheFirstPlace) {
    const auto json = engine::ParseJson(R"({"A":1,"B":2,"A":3})");
    ASSERT_TRUE(json);
    // A stays ahead of B but carries 3, the value from its second appearance.
    EXPECT_EQ(json->dump(), R"({"A":3,"B":2})");
}

struct FloatRecord {
    float Value = 0.0f;
    ENGINE_RECORD(FloatRecord, Value)
};

TEST(JsonRecord, EveryFiniteFloatWrittenReadsBackBitForBit) {
    using Limits = std::numeric_limits<float>;
    // These are the edges of the type: both extremes, the smallest normal and subnormal values,
    // both zeros, and 16777217, which a float can only hold as 16777216.
    std::vector<float> values = {Limits::max(), -Limits::max(), Limits::min(), -Limits::min(), Limits::denorm_min(),
                                 -Limits::denorm_min(), 0.0f, -0.0f, 0.025f, 1.0f / 3.0f, 16777217.0f, 3.4028233e38f,
                                 std::nextafter(Limits::min(), 0.0f)};
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(15);
    while (values.size() < 20000) {
        // Random bit patterns reach all magnitudes, which a uniform range of values would not.
        // Infinities and NaNs are skipped because JSON has no number for them.
        const std::uint32_t bits = random();
        const float value = std::bit_cast<float>(bits);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const float value : values) {
        const std::string text = engine::ToJson(FloatRecord{value}).dump(4);
        // Starting from 12 exposes a read that reports success without storing anything.
        FloatRecord back{12.0f};
        const auto parsed = engine::ParseJson(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_FALSE(engine::FromJson(*parsed, back, engine::JsonRead::Strict)) << text;
        // Bits are compared because == treats 0.0 and -0.0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.Value), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(JsonRecord, NumbersReadAsTheFloatTheyRoundToAndBeyondAreRefused) {
    struct Case {
        const char* Text;
        std::optional<float> Value;
    };
    // The limit is the midpoint between the largest float and 2^128, about 3.40282357e38. So
    // 3.40282356e38 still rounds down to the largest float, while 3.4028236e38 lies past the
    // midpoint and is refused. At the small end 1e-50 simply rounds to zero.
    const Case cases[] = {
        {R"({"Value":3.4028235e38})", std::numeric_limits<float>::max()},  // what older saves hold for the largest float
        {R"({"Value":-3.40282356e38})", -std::numeric_limits<float>::max()},
        {R"({"Value":3.4028236e38})", std::nullopt},
        {R"({"Value":1e39})", std::nullopt},
        {R"({"Value":1e-50})", 0.0f},
    };
    for (const Case& c : cases) {
        FloatRecord record;
        const auto error = engine::FromJson(*engine::ParseJson(c.Text), record, engine::JsonRead::Strict);
        if (c.Value) {
            EXPECT_FALSE(error) << c.Text;
            EXPECT_EQ(record.Value, *c.Value) << c.Text;
        } else {
            ASSERT_TRUE(error) << c.Text;
            EXPECT_EQ(*error, "Value: number out of range");
        }
    }
}

TEST(JsonRecord, AnEnumBeyondItsIntegerTypeIsRefused) {
    Outer o;
    // 4294967296 is 2^32, which would wrap to 0 in the enum's 32-bit int and pass for Kind::First.
    const auto error = engine::FromJson(*engine::ParseJson(R"({"Type":4294967296})"), o);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Type: integer out of range");
}

}  // namespace

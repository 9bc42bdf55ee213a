// JSON records keep member order and values, and reading names the bad member.
#include "engine/Json.h"

#include <gtest/gtest.h>

namespace {

enum class Kind { First = 0, Second = 1 };

struct Inner {
    std::string Name;
    float Ratio = 0.0f;
    ENGINE_RECORD(Inner, Name, Ratio)
};

struct Outer {
    bool Flag = false;
    std::int64_t When = 0;
    Kind Type = Kind::First;
    std::vector<Inner> Items;
    std::string Empty;
    ENGINE_RECORD(Outer, Flag, When, Type, Items, Empty)
};

TEST(JsonRecord, WritesMembersInDeclaredOrderAndReadsThemBack) {
    Outer o{true, -8584923124854775807LL, Kind::Second, {{"a", 0.025f}, {"b", 1.0f}}, ""};
    const engine::Json j = engine::ToJson(o);
    EXPECT_EQ(j.dump(),
              R"({"Flag":true,"When":-8584923124854775807,"Type":1,"Items":[{"Name":"a","Ratio":0.025},{"Name":"b","Ratio":1.0}],"Empty":""})");

    Outer back;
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
    o.When = 7;
    EXPECT_FALSE(engine::FromJson(*engine::ParseJson(R"({"Flag":true})"), o));
    EXPECT_TRUE(o.Flag);
    EXPECT_EQ(o.When, 7);
}

TEST(JsonRecord, TextThatIsNotJsonIsRefused) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson("{not json", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

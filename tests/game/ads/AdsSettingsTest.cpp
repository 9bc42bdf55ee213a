// The advert settings file: the shipped key's shape, and one warning without the key for bad files.
#include "Ads/AdsSettings.h"

#include <gtest/gtest.h>

#include "game/shell/TestFolder.h"

namespace {

// Reads the advert key through AdsSettings::ReadAppKey, first from the default path and then from
// bad files, each in its own test folder. A good file gives a 48-character key and logs nothing; a
// bad one gives no key and a single log line with the path and the reason.
TEST(AdsSettings, ShippedFileHoldsAKeyOfTheRightShape) {
    shell_test::LogCapture log;
    const auto key = AdsSettings::ReadAppKey(AdsSettings::DefaultSettingsPath());
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 48u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AdsSettings, BadFilesGiveOneWarningNamingTheFileButNeverTheKey) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* reason;
    };
    // The last key has the full 48 characters and fails only for its capital letters, yet it
    // shares the reason text of the 16-character one.
    const std::vector<Case> cases = {
        {"missing", nullptr, "missing"},
        {"not json", "{\"AppKey\": ", "not a JSON object"},
        {"no key", "{\"Key\": \"abc\"}", "AppKey: missing text"},
        {"key not text", "{\"AppKey\": 12}", "AppKey: missing text"},
        {"short key", "{\"AppKey\": \"0123456789abcdef\"}", "AppKey: not 48"},
        {"upper-case key", "{\"AppKey\": \"0123456789ABCDEF0123456789abcdef0123456789abcdef\"}", "AppKey: not 48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell_test::TestFolder folder;
        const std::string path = folder.File("ads.json");
        if (c.text) shell_test::WriteText(path, c.text);
        shell_test::LogCapture log;
        EXPECT_FALSE(AdsSettings::ReadAppKey(path));
        const auto lines = log.Lines();
        // Asserted, not expected, because the checks below index the first line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos);
        // Both malformed keys begin with these digits, so finding them in the line would mean the
        // key's value had been logged.
        EXPECT_EQ(lines[0].find("0123456789"), std::string::npos);
    }
}

}  // namespace

// The SDK provider: activation options, the first-launch preference, events as JSON lines, the key kept secret.
#include "Analytics/MetricsAnalyticsProvider.h"

#include <thread>

#include <gtest/gtest.h>

#include "Analytics/GameAnalytics.h"
#include "Analytics/LocalAnalyticsSdk.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "game/shell/TestFolder.h"

namespace {

constexpr const char* Key = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

// Members are built in the order written, so folder has to come first: the paths given to prefs
// and sdk point into it.
struct MetricsProvider : ::testing::Test {
    shell_test::TestFolder folder;
    std::string settings = folder.File("analytics.json");
    engine::Prefs prefs{folder.File("prefs.json")};
    LocalAnalyticsSdk sdk{folder.File("events.jsonl")};

    void SetUp() override { shell_test::WriteText(settings, std::string(R"({"ApiKey": ")") + Key + "\"}"); }
    std::vector<std::string> Lines() const { return shell_test::ReadLines(folder.File("events.jsonl")); }
};

TEST_F(MetricsProvider, ActivationSetsTheOptionsAndOnlyTheFirstLaunchIsNotAnUpdate) {
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    EXPECT_TRUE(sdk.IsActivated());
    EXPECT_TRUE(prefs.HasKey("FirstTimeLaunch"));
    // The fallback 5 differs from the stored 0, so a 0 can only come from a value that was really
    // saved.
    EXPECT_EQ(prefs.GetInt("FirstTimeLaunch", 5), 0);

    // A second Prefs on the same file plays the next run. The first one is still alive, so
    // activation must have written the mark out itself rather than leaving it to a destructor.
    engine::Prefs laterRun{folder.File("prefs.json")};
    LocalAnalyticsSdk laterSdk{folder.File("events.jsonl")};
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, laterRun, laterSdk));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"({"activation":{"crash_reporting":false,"session_timeout":10,"location_tracking":false,"logs":false,"first_activation_as_update":false,"data_sending":true}})");
    EXPECT_NE(lines[1].find(R"("first_activation_as_update":true)"), std::string::npos);
}

TEST_F(MetricsProvider, IsFirstLaunchIsTrueOnlyOnceInTheDevicesLife) {
    EXPECT_TRUE(MetricsAnalyticsProvider::IsFirstLaunch(prefs));
    EXPECT_FALSE(MetricsAnalyticsProvider::IsFirstLaunch(prefs));
    engine::Prefs reread{folder.File("prefs.json")};
    EXPECT_FALSE(MetricsAnalyticsProvider::IsFirstLaunch(reread));
}

TEST_F(MetricsProvider, EventsAreAppendedAsCompactJsonLinesAndAdvertsBecomeAdEvents) {
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    // Construction alone hooks the provider into GameAnalytics, so the static calls below reach
    // it.
    MetricsAnalyticsProvider provider(&sdk);
    shell_test::LogCapture log;

    GameAnalytics::OnRewardedStart("rv_diamonds");
    GameAnalytics::OnInterstitialEnd("i_route_end");
    GameAnalytics::OnEvent("route_start");
    // The enum goes out as its number, here 2, while strings stay quoted, and the parameters keep
    // the order in which they are listed.
    GameAnalytics::OnEvent("train_upgrade", AnalyticsData{{"train", std::string("T1")},
                                                          {"upgrade", TrainParameterType::Acceleration},
                                                          {"level", std::string("50%")}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], R"({"event":"ad_start","params":{"is_inter":false,"placement":"rv_diamonds"}})");
    EXPECT_EQ(lines[2], R"({"event":"ad_finish","params":{"is_inter":true,"placement":"i_route_end"}})");
    EXPECT_EQ(lines[3], R"({"event":"route_start"})");
    EXPECT_EQ(lines[4], R"({"event":"train_upgrade","params":{"train":"T1","upgrade":2,"level":"50%"}})");
    // The provider's own ad events reach neither the log nor other providers.
    EXPECT_EQ(log.All().find("ad_start"), std::string::npos);
}

TEST_F(MetricsProvider, ProviderLeavesTheHubWhenItGoesAway) {
    {
        MetricsAnalyticsProvider provider(&sdk);
    }
    // The id is free again: a new provider takes it, and a third is refused while it lives.
    MetricsAnalyticsProvider again(&sdk);
    // Construction does not fail on a taken id, it just leaves this object unhooked; the explicit
    // HookProvider call then shows the refusal as false.
    MetricsAnalyticsProvider third(&sdk);
    EXPECT_FALSE(GameAnalytics::HookProvider(MetricsAnalyticsProvider::providerId, &third));
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    GameAnalytics::OnEvent("route_start");
    EXPECT_EQ(Lines().size(), 2u);  // one provider reported it, not two
}

TEST_F(MetricsProvider, TheApiKeyNeverReachesTheLogOrTheEventsFile) {
    // Capture starts before activation, the step that reads the key, so a line logged there is
    // caught too.
    shell_test::LogCapture log;
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    MetricsAnalyticsProvider provider(&sdk);
    GameAnalytics::OnEvent("buy_carriage", AnalyticsData{{"train", std::string("T1")}});
    for (const std::string& line : Lines()) EXPECT_EQ(line.find(Key), std::string::npos);
    EXPECT_EQ(log.All().find(Key), std::string::npos);
}

TEST_F(MetricsProvider, BadKeySettingsLeaveAnalyticsOffWithOneWarningThatHidesTheValue) {
    const std::vector<std::string> bad = {
        R"({"ApiKey": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})",  // upper case
        R"({"ApiKey": "0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d"})",      // no hyphens
        R"({"ApiKey": "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4"})",   // one short
        R"({"ApiKey": 12})",
        R"({"Other": "x"})",
        "not json",
    };
    // The index gives each round its own preferences file. With a shared one, FirstTimeLaunch
    // would already be there from the round before and the check on it would prove nothing.
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const std::string& text = bad[i];
        shell_test::WriteText(settings, text);
        shell_test::LogCapture log;
        LocalAnalyticsSdk off{folder.File("off.jsonl")};
        engine::Prefs fresh{folder.File("prefs" + std::to_string(i) + ".json")};
        EXPECT_FALSE(MetricsAnalyticsProvider::Activate(settings, fresh, off)) << text;
        EXPECT_FALSE(off.IsActivated());
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        // The first eight digits are searched for because the hyphenless and shortened values do
        // not contain the whole Key.
        EXPECT_EQ(log.All().find("0a1b2c3d"), std::string::npos) << text;
        // The app has run even with analytics off: a later run is not a first launch.
        EXPECT_TRUE(fresh.HasKey("FirstTimeLaunch")) << text;
        // Calls the SDK directly, past any provider: without activation the event is dropped and
        // no line is written.
        off.ReportEvent("route_start");
        EXPECT_TRUE(shell_test::ReadLines(folder.File("off.jsonl")).empty());
    }
    // A settings file that is gone counts as bad settings too. prefs is untouched up to here, so
    // the mark must come from this failed call.
    std::filesystem::remove(settings);
    EXPECT_FALSE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    EXPECT_TRUE(prefs.HasKey("FirstTimeLaunch"));
}

TEST_F(MetricsProvider, AdvertCallsFromSeveralThreadsWriteWholeLines) {
    ASSERT_TRUE(MetricsAnalyticsProvider::Activate(settings, prefs, sdk));
    MetricsAnalyticsProvider provider(&sdk);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&provider] {
            // Calls the provider itself rather than the hub, so the provider and the SDK below it
            // have to cope with the parallel callers.
            for (int i = 0; i < 25; ++i) provider.OnRewardedEnd("rv_speed_buff");
        });
    for (auto& thread : threads) thread.join();
    const auto lines = Lines();
    // 4 threads of 25 calls give 100 events, and the activation line makes 101.
    ASSERT_EQ(lines.size(), 101u);
    // Identical events make the thread order irrelevant, while a line torn or mixed with another
    // would differ from the expected text.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], R"({"event":"ad_finish","params":{"is_inter":false,"placement":"rv_speed_buff"}})");
}

// Needs no fixture settings: it activates with the real settings file, but preferences and events
// still go to a test folder.
TEST(ShippedAnalyticsSettings, HoldAKeyOfTheCanonicalShape) {
    shell_test::TestFolder folder;
    engine::Prefs prefs{folder.File("prefs.json")};
    LocalAnalyticsSdk sdk{folder.File("events.jsonl")};
    EXPECT_TRUE(MetricsAnalyticsProvider::Activate(MetricsAnalyticsProvider::DefaultSettingsPath(), prefs, sdk));
}

}  // namespace

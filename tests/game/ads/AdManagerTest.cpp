// The dummy ad manager: its log lines, and the rewarded video simulated on a worker thread.
#include "Ads/AdManager.h"

#include <gtest/gtest.h>

#include "game/ads/AdsTestSupport.h"
#include "game/shell/TestFolder.h"

namespace {

using namespace ads_test;
using Texts = std::vector<std::string>;

// Checks a manager that shows no real advert: simple calls just leave a log line, while a rewarded
// video runs on a worker that mutes, sleeps, pays, sleeps again, then unmutes and closes. A
// GatedSleep parks the worker at each sleep, so the tests can look at the recorders between steps.
// The analytics and event recorders hook into static state and unhook when destroyed, which keeps
// one test's reports out of the next.
TEST(AdsDummyManager, DummyOperationsOnlyLogTheirNames) {
    AdManager ads([] { return 12.5f; });
    struct Case {
        const char* line;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"Dummy AdManager: ShowBanner", [&] { ads.ShowBanner(); }},
        {"Dummy AdManager: HideBanner", [&] { ads.HideBanner(); }},
        {"Dummy AdManager: ShowInterstitial", [&] { ads.ShowInterstitial("i_menu"); }},
        {"Dummy AdManager: LoadInter", [&] { ads.LoadInter(); }},
        {"Dummy AdManager: LoadRewardedVideo", [&] { ads.LoadRewardedVideo(); }},
        {"Dummy AdManager: IsRewardedVideoLoaded", [&] { EXPECT_TRUE(ads.IsRewardedVideoLoaded()); }},
        {"Dummy AdManager: Init", [&] { ads.TraceDummyMessage("Init"); }},
    };
    AnalyticsRecorder analytics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh capture for each case lets the comparison with a one-line list prove that the
        // call logged nothing else.
        shell_test::LogCapture log;
        c.call();
        EXPECT_EQ(log.Lines(), (Texts{c.line}));
    }
    EXPECT_TRUE(analytics.Reports().empty());

    // Without a mute callback these do nothing; with none of the others set, nothing else happens.
    shell_test::LogCapture log;
    ads.MuteSounds();
    ads.TurnBackSounds();
    ads.OnApplicationPause(true);
    ads.PauseOnVideo(true);
    EXPECT_EQ(ads.GetVersionString(), "");
    ads.Init();
    EXPECT_EQ(ads.LastAdTime(), 0.0f);
    // The clock given to the constructor stays at 12.5 and the last advert time is 0, so the
    // difference is 12.5.
    EXPECT_EQ(ads.GetTimeSinceLastAd(), 12.5f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AdsDummyManager, SimulatedRewardedVideoSilencesPaysThenRestoresAndCloses) {
    // Declared before the manager so that it is destroyed after it: the worker calls back into
    // this object through the captured pointer.
    GatedSleep sleep;
    AdManager ads({}, sleep.Fn());
    MuteRecorder mute;
    ads.toggleMute = mute.Fn();
    AnalyticsRecorder analytics;
    StaticEventCounter events;
    shell_test::LogCapture log;

    ads.ShowRewardedVideo("rv_speed_buff");
    EXPECT_EQ(analytics.Reports(), (Texts{"rv_start:rv_speed_buff"}));
    ASSERT_TRUE(ads.TestThread().joinable());
    EXPECT_NE(ads.TestThread().get_id(), std::this_thread::get_id());

    sleep.WaitArrived(1);  // silenced, waiting out the first second
    EXPECT_EQ(mute.Requests(), (Texts{"off"}));
    EXPECT_EQ(events.rewarded, 0);

    // Sleep number n returns once n releases have been made, so this first release ends sleep 1
    // and leaves sleep 2 waiting for another.
    sleep.Release();
    sleep.WaitArrived(2);  // paid, waiting out the second second
    EXPECT_EQ(events.rewarded, 1);
    EXPECT_EQ(events.closed, 0);
    EXPECT_EQ(analytics.Reports(), (Texts{"rv_start:rv_speed_buff", "rv_end:rv_speed_buff"}));
    EXPECT_EQ(mute.Requests(), (Texts{"off"}));

    sleep.Release();
    // The join makes the closing steps visible to the checks below, and it has to come before the
    // recorders declared after the manager go out of scope.
    ads.TestThread().join();
    EXPECT_EQ(mute.Requests(), (Texts{"off", "on"}));
    EXPECT_EQ(events.rewarded, 1);
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(sleep.Durations(), (std::vector<long long>{1000, 1000}));

    const std::string all = log.All();
    const auto at = [&](const char* text) { return all.find(text); };
    EXPECT_LT(at("Dummy AdManager: ShowRewardedVideo"), at("Dummy AdManager: IsRewardedVideoLoaded"));
    EXPECT_LT(at("Dummy AdManager: IsRewardedVideoLoaded"), at("Rewarded Video test started"));
    EXPECT_LT(at("Rewarded Video test started"), at("Rewarded Video test finished"));
}

TEST(AdsDummyManager, SimulationWithoutAPlacementTextReportsNoPlacementAndWithoutMuteCallbackStillRuns) {
    GatedSleep sleep;
    AdManager ads({}, sleep.Fn());
    AnalyticsRecorder analytics;
    StaticEventCounter events;
    // The simulation runs on the test's own thread here, so both sleeps need their releases in
    // advance; otherwise the call would never return.
    sleep.Release();
    sleep.Release();
    // The argument holds an int instead of text, so the placement in the report is empty. There is
    // no rv_start report because ShowRewardedVideo, which is bypassed here, makes it.
    ads.TestRewardedVideo(std::any(42));
    EXPECT_EQ(analytics.Reports(), (Texts{"rv_end:"}));
    EXPECT_EQ(events.rewarded, 1);
    EXPECT_EQ(events.closed, 1);
}

TEST(AdsDummyManager, SecondRewardedVideoWhileTheFirstRunsKeepsBoth) {
    GatedSleep sleep;
    StaticEventCounter events;
    {
        AdManager ads({}, sleep.Fn());
        ads.ShowRewardedVideo("rv_diamonds");
        sleep.WaitArrived(1);
        ads.ShowRewardedVideo("rv_diamonds");  // replacing a running thread must not end the process
        sleep.WaitArrived(2);
        // Two workers with two sleeps each need four releases, all given before the scope ends,
        // since the manager's destructor would otherwise wait for workers that cannot wake.
        for (int i = 0; i < 4; ++i) sleep.Release();
    }  // the manager waits for both workers
    EXPECT_EQ(events.rewarded, 2);
    EXPECT_EQ(events.closed, 2);
}

}  // namespace

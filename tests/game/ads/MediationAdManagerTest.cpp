// The mediation ad manager against the scriptable SDK: Init, show rules, callbacks, caching.
#include "Ads/MediationAdManager.h"

#include <gtest/gtest.h>

#include "Ads/LocalAdNetwork.h"
#include "game/ads/AdsTestSupport.h"
#include "game/ads/FakeAdsSdk.h"
#include "game/shell/TestFolder.h"

namespace {

using namespace ads_test;
using Texts = std::vector<std::string>;

// Checks what the mediation ad manager asks of the SDK and what it does with the SDK's callbacks.
// A test sets the fake's answers, calls the manager and reads the recorded calls, then fires
// callbacks, mostly from another thread, and looks at the mute requests, analytics reports, static
// events and log lines that follow. Event counters and recorders are created just before the
// action, so setup does not count. One test uses the local network instead, because there the key
// itself is judged.
const std::string Key = "00112233445566778899aabbccddeeff0011223344556677";

// A manager over a fake SDK with a settings file of its own, initialised and with mute recorded.
struct Fixture {
    // The manager gets the path first; the file has to be there by the time Init runs.
    Fixture() : ads(sdk, folder.File("ads.json")) {
        shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"" + Key + "\"}");
        ads.Init();
        ads.toggleMute = mute.Fn();
    }
    // The folder and the SDK come before the manager, which is built from them and must be
    // destroyed before them.
    shell_test::TestFolder folder;
    FakeAdsSdk sdk;
    MediationAdManager ads;
    MuteRecorder mute;
};

// Keeps the calls that do not start with the prefix; rfind with position 0 compares the start
// only.
Texts Without(const Texts& calls, const std::string& prefix) {
    Texts out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) != 0) out.push_back(c);
    return out;
}

TEST(AdsMediationManager, InitSetsUpTheSdkAddsEveryHandlerAndInitialisesWithTheKeyForInterAndRewarded) {
    shell_test::TestFolder folder;
    shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"" + Key + "\"}");
    FakeAdsSdk sdk;
    MediationAdManager ads(sdk, folder.File("ads.json"));
    // Switched on beforehand to prove that Init switches it off.
    ads.testMode = true;
    shell_test::LogCapture log;
    ads.Init();
    EXPECT_FALSE(ads.testMode);
    // The whole list is compared, so the order counts too: the settings come first, then the four
    // listeners, and Initialize last, when the handlers are in place to hear its result.
    EXPECT_EQ(sdk.Calls(), (Texts{"SetLogLevel:0", "SetLocationTracking:off", "SetMuteVideosIfCallsMuted:on",
                                  "SetChildDirectedTreatment:off", "AddBannerCallbacks", "AddInterstitialCallbacks",
                                  "AddRewardedVideoCallbacks", "AddInitializationCallbacks",
                                  "Initialize:" + std::to_string(AdKind::Interstitial | AdKind::RewardedVideo)}));
    EXPECT_EQ(sdk.LastAppKey(), Key);
    EXPECT_EQ(log.All().find(Key), std::string::npos);
    EXPECT_EQ(ads.LastAdTime(), 0.0f);
}

TEST(AdsMediationManager, KeyOfTheWrongShapeWarnsOnceWithoutItAndLeavesAdvertsUnavailable) {
    shell_test::TestFolder folder;
    // 40 good characters and 3 that are not hexadecimal make 43, wrong in both length and content.
    const std::string badKey = Key.substr(0, 40) + "XYZ";
    shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"" + badKey + "\"}");
    // The fake accepts any key; the local network is the one that refuses it and reports the
    // error.
    LocalAdNetwork network({}, LocalAdNetwork::TimeMode::Stepped);
    MediationAdManager ads(network, folder.File("ads.json"));
    shell_test::LogCapture log;
    ads.Init();
    network.AdvanceTime(std::chrono::seconds(5));
    network.WaitIdle();
    const Texts lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("AppKey") != std::string::npos; }), 1);
    // Looks for the good part alone, so a log line that held the key without its ending would be
    // caught as well.
    EXPECT_EQ(log.All().find(badKey.substr(0, 40)), std::string::npos);
    EXPECT_NE(log.All().find("Ads: SDK initialised, errors: application key refused"), std::string::npos);
    EXPECT_FALSE(ads.IsRewardedVideoLoaded());
    AnalyticsRecorder analytics;
    ads.ShowRewardedVideo("rv_diamonds");
    EXPECT_TRUE(analytics.Reports().empty());
}

TEST(AdsMediationManager, InitialisationReportIsLogged) {
    struct Case {
        std::optional<Texts> errors;
        const char* line;
    };
    // No list of errors is written as N/A, while a list is joined with a comma and a space.
    const std::vector<Case> cases = {
        {std::nullopt, "Ads: SDK initialised, errors: N/A"},
        {Texts{"no network", "timeout"}, "Ads: SDK initialised, errors: no network, timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Fixture f;
        // Starts after the fixture, whose Init may log lines of its own.
        shell_test::LogCapture log;
        FakeAdsSdk::OnOtherThread([&] { f.sdk.InitializationFinished(c.errors); });
        // The version and the network names are the fake's fixed answers. It names two rewarded
        // networks, so the separator shows.
        EXPECT_EQ(log.Lines(), (Texts{c.line, "Ads: native SDK version: fake-9.9",
                                      "Ads: rewarded video networks: fake_rv_a, fake_rv_b",
                                      "Ads: interstitial networks: fake_inter"}));
    }
}

TEST(AdsMediationManager, RewardedVideoIsShownOnlyWhenLoadedAndAllowed) {
    struct Case {
        const char* name;
        bool loaded;
        bool refused;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"loaded and allowed", true, false, true},
        {"not loaded", false, false, false},
        {"placement refused", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.loaded) f.sdk.Loaded.insert(AdKind::RewardedVideo);
        if (c.refused) f.sdk.Refused.insert("rv_route_end");
        AnalyticsRecorder analytics;
        StaticEventCounter events;
        f.ads.ShowRewardedVideo("rv_route_end");
        // Without the settings and the listener calls, what is left is Initialize and any Show, so
        // the last entry tells whether an advert was requested.
        const Texts shows = Without(Without(f.sdk.Calls(), "Set"), "Add");
        if (c.shown) {
            EXPECT_EQ(shows.back(), "Show:2:rv_route_end");
            EXPECT_EQ(analytics.Reports(), (Texts{"rv_start:rv_route_end"}));
            EXPECT_EQ(f.ads.LastRVPlacement(), "rv_route_end");
        } else {
            EXPECT_EQ(shows.back().rfind("Initialize", 0), 0u);
            EXPECT_TRUE(analytics.Reports().empty());
            // A show that was held back must not leave its placement behind, since later reports
            // take their name from it.
            EXPECT_EQ(f.ads.LastRVPlacement(), "");
        }
        // Asking for an advert does not touch the sound; that waits for the SDK's shown callback.
        EXPECT_TRUE(f.mute.Requests().empty());
        EXPECT_EQ(events.rewarded + events.closed, 0);
    }
}

TEST(AdsMediationManager, RewardedCallbacksFromOtherThreadsMutePayReportAndClose) {
    Fixture f;
    f.sdk.Loaded.insert(AdKind::RewardedVideo);
    AnalyticsRecorder analytics;
    StaticEventCounter events;
    shell_test::LogCapture log;
    f.ads.ShowRewardedVideo("rv_add_carriage");

    FakeAdsSdk::OnOtherThread([&] { f.sdk.RewardedShown(); });
    EXPECT_EQ(f.mute.Requests(), (Texts{"off"}));
    // Amount and currency differ from the fake's defaults of 1 and coins, so the log check below
    // proves that they were passed through.
    FakeAdsSdk::OnOtherThread([&] { f.sdk.RewardedFinished(5, "gems"); });
    // The reward and the rv_end report come with the finish, before the advert is closed; the
    // closed event and the sound wait for the close.
    EXPECT_EQ(events.rewarded, 1);
    EXPECT_EQ(events.closed, 0);
    EXPECT_EQ(analytics.Reports(), (Texts{"rv_start:rv_add_carriage", "rv_end:rv_add_carriage"}));
    FakeAdsSdk::OnOtherThread([&] { f.sdk.RewardedClosed(true); });
    EXPECT_EQ(f.mute.Requests(), (Texts{"off", "on"}));
    EXPECT_EQ(events.closed, 1);
    EXPECT_NE(log.All().find("amount: 5, currency: gems"), std::string::npos);
    EXPECT_NE(log.All().find("closed, finished: true"), std::string::npos);
}

TEST(AdsMediationManager, TestModeUsesTheSimulationInsteadOfTheSdk) {
    shell_test::TestFolder folder;
    FakeAdsSdk sdk;
    GatedSleep sleep;
    // The sleep function is handed in, so the simulated advert waits on the test and not on real
    // time.
    MediationAdManager ads(sdk, folder.File("ads.json"), {}, sleep.Fn());
    ads.Init();
    // Has to follow Init, which turns test mode off.
    ads.testMode = true;
    EXPECT_TRUE(ads.IsRewardedVideoLoaded());  // though the SDK has nothing loaded
    StaticEventCounter events;
    // Both releases are given ahead of the show, so that the simulation's thread can run to its
    // end.
    sleep.Release();
    sleep.Release();
    ads.ShowRewardedVideo("rv_speed_buff");
    // The counters are read only after the thread has finished.
    ads.TestThread().join();
    EXPECT_EQ(events.rewarded, 1);
    EXPECT_EQ(events.closed, 1);
    // Equal sizes mean that filtering out Show removed nothing, so the SDK was not asked to show.
    EXPECT_EQ(Without(sdk.Calls(), "Show").size(), sdk.Calls().size());
}

TEST(AdsMediationManager, InterstitialIsShownOnlyWhenLoadedAllowedAndNotPrecache) {
    struct Case {
        const char* name;
        bool loaded;
        bool refused;
        bool precache;
        bool shown;
    };
    // Each refusing row changes one answer from the first row, so a failure points to the rule
    // that broke. A precache advert is turned down even though it is loaded and its placement is
    // allowed.
    const std::vector<Case> cases = {
        {"shown", true, false, false, true},
        {"not loaded", false, false, false, false},
        {"placement refused", true, true, false, false},
        {"precache advert", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.loaded) f.sdk.Loaded.insert(AdKind::Interstitial);
        if (c.refused) f.sdk.Refused.insert("i_restart");
        f.sdk.Precache = c.precache;
        AnalyticsRecorder analytics;
        f.ads.ShowInterstitial("i_restart");
        // Compares two truth values, so it fails both for a missing show and for one that should
        // not have happened.
        EXPECT_EQ(f.sdk.Calls().back() == "Show:1:i_restart", c.shown);
        EXPECT_EQ(analytics.Reports(), c.shown ? Texts{"it_start:i_restart"} : Texts{});
        EXPECT_EQ(f.ads.LastInterPlacement(), c.shown ? "i_restart" : "");
    }
}

TEST(AdsMediationManager, InterstitialCloseRestoresSoundReportsItsPlacementAndRaisesNoClosedEvent) {
    Fixture f;
    f.sdk.Loaded.insert(AdKind::Interstitial);
    AnalyticsRecorder analytics;
    StaticEventCounter events;
    f.ads.ShowInterstitial("i_route_end");
    FakeAdsSdk::OnOtherThread([&] { f.sdk.InterstitialShown(); });
    EXPECT_EQ(f.mute.Requests(), (Texts{"off"}));
    FakeAdsSdk::OnOtherThread([&] { f.sdk.InterstitialClosed(); });
    EXPECT_EQ(f.mute.Requests(), (Texts{"off", "on"}));
    // An interstitial has no finish, so its end is reported at the close, under the placement
    // given to ShowInterstitial.
    EXPECT_EQ(analytics.Reports(), (Texts{"it_start:i_route_end", "it_end:i_route_end"}));
    // The static closed event belongs to rewarded videos; whoever waits for one must not be woken
    // by an interstitial.
    EXPECT_EQ(events.closed, 0);
    EXPECT_EQ(events.rewarded, 0);
}

TEST(AdsMediationManager, CachingAsksTheSdkOnlyForUnloadedInterOrRewardedWithoutAutoCache) {
    struct Case {
        const char* name;
        AdKind kind;
        bool loaded;
        bool autoCache;
        const char* cacheCall;  // nullptr: none
        const char* logLine;    // nullptr: none
    };
    // A request goes out for an interstitial or rewarded video that is not loaded and has auto
    // caching off. Banner, Mrec and None are passed over silently, while a code that is no single
    // kind is logged. Kinds are single bits, so 3 is interstitial 1 and rewarded 2 together and is
    // not accepted as either.
    const std::vector<Case> cases = {
        {"inter, auto caching off", AdKind::Interstitial, false, false, "Cache:1", "Ads: Trigger Inter caching"},
        {"rewarded, auto caching off", AdKind::RewardedVideo, false, false, "Cache:2", "Ads: Trigger RV caching"},
        {"rewarded, auto caching on", AdKind::RewardedVideo, false, true, nullptr, nullptr},
        {"rewarded already loaded", AdKind::RewardedVideo, true, false, nullptr, nullptr},
        {"banner", AdKind::Banner, false, false, nullptr, nullptr},
        {"further kind", AdKind::Mrec, false, false, nullptr, nullptr},
        {"no kind", AdKind::None, false, false, nullptr, nullptr},
        {"no kind of the SDK", static_cast<AdKind>(64), false, false, nullptr, "Ads: no ad kind has the code 64"},
        {"two kinds at once", static_cast<AdKind>(3), false, false, nullptr, "Ads: no ad kind has the code 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.loaded) f.sdk.Loaded.insert(c.kind);
        if (!c.autoCache) f.sdk.AutoCacheOff.insert(c.kind);
        // Counted after Init, so that the difference is what CacheAdKind alone added.
        const std::size_t before = f.sdk.Calls().size();
        shell_test::LogCapture log;
        f.ads.CacheAdKind(c.kind);
        const Texts calls = f.sdk.Calls();
        EXPECT_EQ(calls.size(), before + (c.cacheCall ? 1 : 0));
        if (c.cacheCall) {
            EXPECT_EQ(calls.back(), c.cacheCall);
        }
        EXPECT_EQ(log.Lines(), c.logLine ? Texts{c.logLine} : Texts{});
    }
    Fixture f;
    f.sdk.AutoCacheOff = {AdKind::Interstitial, AdKind::RewardedVideo};
    f.ads.LoadInter();
    f.ads.LoadRewardedVideo();
    const Texts calls = f.sdk.Calls();
    // The two named loaders lead to the same SDK requests, in the order they were called.
    EXPECT_EQ(Texts(calls.end() - 2, calls.end()), (Texts{"Cache:1", "Cache:2"}));
}

TEST(AdsMediationManager, BannerCallsAndLoadedCallbacksOnlyLog) {
    Fixture f;
    shell_test::LogCapture log;
    f.ads.ShowBanner();
    f.ads.HideBanner();
    const Texts calls = f.sdk.Calls();
    // The banner is shown without a placement, so its text ends after the kind number 4.
    EXPECT_EQ(Texts(calls.end() - 2, calls.end()), (Texts{"Show:4", "HideBanner"}));
    FakeAdsSdk::OnOtherThread([&] {
        f.sdk.BannerLoaded(true);
        f.sdk.InterstitialLoaded(false);
        f.sdk.RewardedLoaded(false);
    });
    // 2.5 is the fake's default Ecpm, fetched by the manager while it handles the callback.
    EXPECT_EQ(log.Lines(), (Texts{"Ads: Banner: on", "Ads: Banner: off", "Ads: Banner loaded, precache: true, predicted eCPM: 2.5",
                                  "Ads: Interstitial loaded, precache: false, predicted eCPM: 2.5",
                                  "Ads: Rewarded video loaded, precache: false, predicted eCPM: 2.5"}));
    EXPECT_TRUE(f.mute.Requests().empty());
}

TEST(AdsMediationManager, EveryInitialisedManagerHandlesEachCallbackWithItsOwnPlacement) {
    shell_test::TestFolder folder;
    FakeAdsSdk sdk;
    sdk.Loaded.insert(AdKind::RewardedVideo);
    // No settings file is written in this folder; the fake's callbacks do not depend on a key.
    MediationAdManager first(sdk, folder.File("ads.json"));
    first.Init();
    AnalyticsRecorder analytics;
    StaticEventCounter events;
    {
        // Lives only in this block, so that its destructor runs before the last callback.
        MediationAdManager later(sdk, folder.File("ads.json"));
        later.Init();
        first.ShowRewardedVideo("rv_diamonds");
        FakeAdsSdk::OnOtherThread([&] { sdk.RewardedFinished(); });
        FakeAdsSdk::OnOtherThread([&] { sdk.RewardedClosed(true); });
        // The events are static and both managers handle the same callback, so each is raised
        // twice.
        EXPECT_EQ(events.rewarded, 2);
        EXPECT_EQ(events.closed, 2);
        // The later manager has shown nothing, so it reports the end with an empty placement and
        // does not borrow the first one's.
        EXPECT_EQ(analytics.Reports(), (Texts{"rv_start:rv_diamonds", "rv_end:rv_diamonds", "rv_end:"}));
    }
    // A manager that is gone is out of the SDK's lists.
    FakeAdsSdk::OnOtherThread([&] { sdk.RewardedClosed(true); });
    // Two from the block and one more from the manager that is left; a listener still registered
    // would have made it four.
    EXPECT_EQ(events.closed, 3);
}

}  // namespace

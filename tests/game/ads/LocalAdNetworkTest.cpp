// The local advert network: initialisation by key, delayed loads, scripted plays, the player's close.
#include "Ads/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include "game/ads/RecordingAdListener.h"

namespace {

using Ms = std::chrono::milliseconds;
using ads_test::RecordingAdListener;
using Events = std::vector<std::string>;

// Drives the local advert network through loads, plays, refusals and closes, and compares the
// callbacks it sends with exact lists of events. Time moves only when a test moves it, so each
// event carries a predictable stamp in milliseconds. Most tests load at 500, clear the events,
// show an advert and run the clock past the reload. Callbacks arrive on the network's own thread,
// so a test waits for it to be idle before reading what was heard.
const std::string ValidKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
constexpr AdKinds InterAndRewarded = AdKind::Interstitial | AdKind::RewardedVideo;

// A stepped network with one listener on every list, stamping each callback with the network time.
struct Fixture {
    // The listener's clock reads the network through this, which works because the network is
    // declared, and so built, first.
    explicit Fixture(LocalAdNetworkScript script = {})
        : network(std::move(script), LocalAdNetwork::TimeMode::Stepped),
          listener([this] { return std::to_string(network.Now().count()); }) {
        network.AddBannerCallbacks(&listener);
        network.AddInterstitialCallbacks(&listener);
        network.AddRewardedVideoCallbacks(&listener);
        network.AddInitializationCallbacks(&listener);
    }
    // Members are destroyed in reverse order, the listener before the network, so its pointers
    // must leave the network's lists here.
    ~Fixture() { network.RemoveCallbacks(&listener); }

    // Moves time in 100 ms steps, letting every callback due at each step arrive before the next.
    void Run(Ms total) {
        // Work already asked for, such as an Initialize or a Show, is finished at the current time
        // before the clock moves.
        network.WaitIdle();
        // A total that is not a multiple of 100 is rounded up: Run(Ms{250}) moves 300 ms.
        for (Ms t{0}; t < total; t += Ms{100}) {
            network.AdvanceTime(Ms{100});
            network.WaitIdle();
        }
    }

    LocalAdNetwork network;
    RecordingAdListener listener;
};

// Lengths and close times count from the moment the advert is shown. With no closeAt the advert
// stays until CloseAdvert is called.
LocalAdNetworkScript Script(Ms rewardedLength, std::optional<Ms> closeAt) {
    LocalAdNetworkScript script;
    script.LoadDelay = Ms{500};
    script.RewardedLength = rewardedLength;
    script.CloseAt = closeAt;
    script.RewardCurrency = "coins";
    return script;
}

TEST(AdsLocalNetwork, InitialisedKindsLoadAfterTheDelayAndCallBackOnTheWorkerThread) {
    Fixture f(Script(Ms{3000}, Ms{3500}));
    f.network.Initialize(ValidKey, InterAndRewarded);
    f.network.WaitIdle();
    EXPECT_EQ(f.listener.Events(), (Events{"0 init"}));
    EXPECT_FALSE(f.network.IsLoaded(AdKind::RewardedVideo));

    f.Run(Ms{400});
    EXPECT_FALSE(f.network.IsLoaded(AdKind::Interstitial));
    // 400 ms were not enough; these 100 ms reach the load delay of 500 exactly.
    f.Run(Ms{100});
    EXPECT_EQ(f.listener.Events(), (Events{"0 init", "500 inter loaded", "500 rv loaded"}));
    EXPECT_TRUE(f.network.IsLoaded(AdKind::Interstitial));
    EXPECT_TRUE(f.network.IsLoaded(AdKind::RewardedVideo));
    EXPECT_FALSE(f.network.IsLoaded(AdKind::Banner));  // not asked for at initialisation
    EXPECT_TRUE(f.network.CanShow(AdKind::RewardedVideo, "rv_diamonds"));
    EXPECT_EQ(f.network.GetNetworks(AdKind::RewardedVideo), (std::vector<std::string>{"local"}));
    EXPECT_TRUE(f.network.GetNetworks(AdKind::Banner).empty());
    EXPECT_GT(f.network.GetPredictedEcpm(AdKind::RewardedVideo), 0.0);

    const auto threads = f.listener.Threads();
    for (const auto& id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        // Each callback is compared with the first, so together with the check above all of them
        // came from one thread that is not the test's.
        EXPECT_EQ(id, threads.front());
    }
}

TEST(AdsLocalNetwork, KeyOfTheWrongShapeIsRefusedAndNothingEverLoads) {
    // A valid key is 48 lower-case hexadecimal digits; each entry breaks that shape in its own
    // way.
    const std::vector<std::string> keys = {
        "",
        ValidKey.substr(1),                               // 47 characters
        ValidKey + "0",                                   // 49
        "0123456789ABCDEF0123456789abcdef0123456789abcdef",  // upper case
        "0123456789abcdeg0123456789abcdef0123456789abcdef",  // not hex
    };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(LocalAdNetwork::IsValidAppKey(key));
        Fixture f(Script(Ms{3000}, Ms{3500}));
        f.network.Initialize(key, InterAndRewarded);
        // An explicit request must not load anything either, not just the loads that follow
        // initialisation.
        f.network.Cache(AdKind::RewardedVideo);
        // Four times the load delay, so a load that was wrongly started would have reported by
        // now.
        f.Run(Ms{2000});
        // Copied before the Show below, whose failure may add an event of its own.
        const Events events = f.listener.Events();
        ASSERT_EQ(events.size(), 1u);
        // rfind with position 0 matches at the start only, so this is a test for the prefix.
        EXPECT_EQ(events[0].rfind("0 init errors:", 0), 0u);
        // An empty text is found in any string, so the check that the key is not repeated needs a
        // key with characters.
        if (!key.empty()) {
            EXPECT_EQ(events[0].find(key), std::string::npos);
        }
        EXPECT_FALSE(f.network.IsLoaded(AdKind::RewardedVideo));
        EXPECT_FALSE(f.network.CanShow(AdKind::RewardedVideo, "rv_diamonds"));
        EXPECT_FALSE(f.network.Show(AdKind::RewardedVideo, "rv_diamonds"));
    }
    EXPECT_TRUE(LocalAdNetwork::IsValidAppKey(ValidKey));
}

TEST(AdsLocalNetwork, ScriptedRewardedPlays) {
    struct Case {
        const char* name;
        Ms length;
        std::optional<Ms> closeAt;
        Events events;  // after the loads, with the time each arrived
    };
    // The advert is shown at 500. In the first case it finishes at 500 + 3000 = 3500, closes at
    // 500 + 3500 = 4000 and the next one is loaded 500 ms later, at 4500. A close before the full
    // length gives no reward, and when both fall on the same moment the reward comes first.
    const std::vector<Case> cases = {
        {"played to the end", Ms{3000}, Ms{3500},
         {"500 rv shown", "3500 rv finished 1 coins", "4000 rv closed finished", "4500 rv loaded"}},
        {"closed before finished", Ms{3000}, Ms{1000}, {"500 rv shown", "1500 rv closed unfinished", "2000 rv loaded"}},
        {"finished and closed at once", Ms{1000}, Ms{1000},
         {"500 rv shown", "1500 rv finished 1 coins", "1500 rv closed finished", "2000 rv loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(Script(c.length, c.closeAt));
        // Joining with None turns a single kind into the AdKinds that Initialize takes, without
        // adding another kind.
        f.network.Initialize(ValidKey, AdKind::RewardedVideo | AdKind::None);
        f.Run(Ms{500});
        f.listener.Clear();

        ASSERT_TRUE(f.network.Show(AdKind::RewardedVideo, "rv_route_end"));
        EXPECT_FALSE(f.network.IsLoaded(AdKind::RewardedVideo));  // the loaded one is in use
        EXPECT_FALSE(f.network.Show(AdKind::RewardedVideo, "rv_route_end"));
        // Takes the clock to 5500, past the latest expected event at 4500.
        f.Run(Ms{5000});
        Events expected = c.events;
        // The second Show fails at once, while the clock still stands at 500, so its event comes
        // right after the first one's "shown".
        expected.insert(expected.begin() + 1, "500 rv show failed");
        EXPECT_EQ(f.listener.Events(), expected);
        EXPECT_TRUE(f.network.IsLoaded(AdKind::RewardedVideo));
        EXPECT_FALSE(f.network.Showing());
    }
}

TEST(AdsLocalNetwork, PlayerClosesTheAdvertWithItsOwnCountdown) {
    for (const bool waitForEnd : {false, true}) {
        SCOPED_TRACE(waitForEnd);
        Fixture f(Script(Ms{2000}, std::nullopt));
        f.network.Initialize(ValidKey, InterAndRewarded);
        f.Run(Ms{500});
        f.listener.Clear();

        ASSERT_TRUE(f.network.Show(AdKind::RewardedVideo, "rv_add_carriage"));
        f.Run(Ms{600});
        auto showing = f.network.Showing();
        ASSERT_TRUE(showing);
        EXPECT_EQ(showing->Kind, AdKind::RewardedVideo);
        EXPECT_EQ(showing->Placement, "rv_add_carriage");
        // 600 ms of the 2000 have been played.
        EXPECT_EQ(showing->Remaining, Ms{1400});

        if (waitForEnd) {
            f.Run(Ms{3000});  // an advert without a scripted close stays on screen
            ASSERT_TRUE(f.network.Showing());
            // 3600 ms have passed since the show, more than the length, and the remaining time
            // stops at zero instead of going negative.
            EXPECT_EQ(f.network.Showing()->Remaining, Ms{0});
        }
        f.network.CloseAdvert();
        f.network.CloseAdvert();  // a second press changes nothing
        // Lets the network's thread deal with both presses before the state is read.
        f.network.WaitIdle();
        EXPECT_FALSE(f.network.Showing());
        f.Run(Ms{3000});
        // The close is stamped with the time of the press: 500 + 600 = 1100 when closed early, or
        // 500 + 600 + 3000 = 4100 after waiting. The reload follows 500 ms later. The reward at
        // 2500 does not wait for the close.
        const Events expected = waitForEnd
            ? Events{"500 rv shown", "2500 rv finished 1 coins", "4100 rv closed finished", "4600 rv loaded"}
            : Events{"500 rv shown", "1100 rv closed unfinished", "1600 rv loaded"};
        EXPECT_EQ(f.listener.Events(), expected);
    }
}

TEST(AdsLocalNetwork, WithoutFillEveryLoadFailsAndShowsFail) {
    LocalAdNetworkScript script = Script(Ms{3000}, Ms{3500});
    script.Fill = false;
    Fixture f(script);
    f.network.Initialize(ValidKey, InterAndRewarded);
    f.Run(Ms{500});
    EXPECT_EQ(f.listener.Events(), (Events{"0 init", "500 inter failed to load", "500 rv failed to load"}));
    EXPECT_FALSE(f.network.IsLoaded(AdKind::Interstitial));
    EXPECT_FALSE(f.network.Show(AdKind::Interstitial, "i_menu"));
    // Show returns its answer at once, but the failure event comes from the other thread.
    f.network.WaitIdle();
    EXPECT_EQ(f.listener.Events().back(), "500 inter show failed");

    // A cache request tries again; with fill back the advert loads.
    script.Fill = true;
    // The fixture took its script by value, so changing the local one has no effect until it is
    // handed over.
    f.network.SetScript(script);
    f.network.Cache(AdKind::Interstitial);
    f.Run(Ms{500});
    // The request is made at 500 and takes the usual delay, hence 1000.
    EXPECT_EQ(f.listener.Events().back(), "1000 inter loaded");
}

TEST(AdsLocalNetwork, RefusedPlacementCannotBeShownAndInterstitialsCloseWithoutReward) {
    LocalAdNetworkScript script = Script(Ms{3000}, Ms{2500});
    script.InterstitialLength = Ms{2000};
    script.RefusedPlacements = {"i_restart"};
    Fixture f(script);
    f.network.Initialize(ValidKey, InterAndRewarded);
    f.Run(Ms{500});
    f.listener.Clear();

    EXPECT_FALSE(f.network.CanShow(AdKind::Interstitial, "i_restart"));
    EXPECT_TRUE(f.network.CanShow(AdKind::Interstitial, "i_menu"));
    EXPECT_FALSE(f.network.Show(AdKind::Interstitial, "i_restart"));
    EXPECT_TRUE(f.network.Show(AdKind::Interstitial, "i_menu"));
    // Shown at 500 and closed 2500 ms later at 3000, the interstitial is loaded again at 3500,
    // exactly where this run ends. Its length of 2000 passes at 2500 without a finished event.
    f.Run(Ms{3000});
    EXPECT_EQ(f.listener.Events(), (Events{"500 inter show failed", "500 inter shown", "3000 inter closed", "3500 inter loaded"}));
    EXPECT_TRUE(f.network.IsLoaded(AdKind::RewardedVideo));  // the other kind is untouched
}

TEST(AdsLocalNetwork, RemovedListenerHearsNothingMoreAndAutoCacheOffNeedsACacheCall) {
    Fixture f(Script(Ms{1000}, Ms{1000}));
    // Built without a clock, so its events carry no time.
    RecordingAdListener other;
    f.network.AddRewardedVideoCallbacks(&other);
    // Set before Initialize, so that the first load is held back too.
    f.network.SetAutoCache(AdKind::RewardedVideo, false);
    EXPECT_FALSE(f.network.IsAutoCacheEnabled(AdKind::RewardedVideo));
    f.network.Initialize(ValidKey, AdKind::RewardedVideo | AdKind::None);
    f.Run(Ms{1000});
    EXPECT_TRUE(other.Events().empty());
    f.network.Cache(AdKind::RewardedVideo);
    f.Run(Ms{500});
    EXPECT_EQ(other.Events(), (Events{"rv loaded"}));

    // This listener is destroyed before the fixture's network, so it has to be taken out by the
    // test itself.
    f.network.RemoveCallbacks(&other);
    ASSERT_TRUE(f.network.Show(AdKind::RewardedVideo, "rv_speed_buff"));
    // Shown at 1500, the advert finishes and closes at 2500. The run goes on to 3500, beyond 3000,
    // where an automatic reload would have arrived.
    f.Run(Ms{2000});
    EXPECT_EQ(other.Events(), (Events{"rv loaded"}));
    EXPECT_EQ(f.listener.Events().back(), "2500 rv closed finished");
    EXPECT_FALSE(f.network.IsLoaded(AdKind::RewardedVideo));  // no automatic reload
}

}  // namespace

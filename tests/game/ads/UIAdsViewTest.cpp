// The advert overlay: the way out after five seconds, the reward on the main thread, hiding on close,
// with the dummy, the local network and the scriptable SDK, in real time whatever the time scale.
#include "UI/UIAdsView.h"

#include <gtest/gtest.h>

#include "Ads/LocalAdNetwork.h"
#include "Ads/MediationAdManager.h"
#include "engine/core/Probe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTestSupport.h"
#include "game/ads/FakeAdsSdk.h"
#include "game/shell/TestFolder.h"
#include "Scenes/SharedPanels.h"

namespace {

using namespace ads_test;
using Texts = std::vector<std::string>;

// An engine with 20 ms frames and a closed overlay with its loading and continue parts.
struct Overlay {
    // The parts are wired while the root is still active; it is then switched off and one frame is
    // run, so a test begins with a closed overlay and its first Show is a real opening.
    explicit Overlay(float timeScale) {
        t.engine.Time().SetTimeScale(timeScale);
        engine::GameObject& root = t.Scene().CreateGameObject("AdsView");
        loading = &root.CreateChild("Loading");
        continueButton = &root.CreateChild("Continue");
        view = &root.AddComponent<UIAdsView>();
        view->loadingUI = loading;
        view->continueUI = continueButton;
        root.SetActive(false);
        t.engine.Tick();
    }
    bool Open() const { return view->IsActiveAndEnabled(); }
    double Now() { return t.engine.Time().RealtimeSinceStartupAsDouble(); }
    // Runs frames until the overlay has ticked n more times or is closed.
    void RunTicks(int n) {
        // The target counts on from the present tick: after Show, which has already run tick 1,
        // RunTicks(49) stops at tick 50. The cap on frames keeps an overlay that is open but no
        // longer ticking from hanging the test.
        const int target = view->TicksSinceOpened() + n;
        for (int frames = 0; Open() && view->TicksSinceOpened() < target && frames < 100000; ++frames) t.engine.Tick();
    }
    OnRewardedVideoRewardedEvent Reward() {
        // The action looks at the overlay at the moment of paying, which lets a test tell a reward
        // paid before the hide from one paid after it. It captures this, so the Overlay has to
        // outlive it.
        return [this] { rewards.push_back(Open() ? "paid while open" : "paid while closed"); };
    }

    enginetest::TestEngine t{0.02};
    engine::GameObject* loading = nullptr;
    engine::GameObject* continueButton = nullptr;
    UIAdsView* view = nullptr;
    Texts rewards;
};

// Notes (after the overlay's own handler) that the closed event was raised, and wakes a stepped sleep.
struct ClosedNotifier {
    explicit ClosedNotifier(SteppedSleep& s) : sleep(s) { AdManager::onRewardedVideoClosedCallback.Add(this, &ClosedNotifier::OnClosed); }
    // The event is static and outlives this object, so a handler left behind would be called on a
    // destroyed one.
    ~ClosedNotifier() { AdManager::onRewardedVideoClosedCallback.Remove(this, &ClosedNotifier::OnClosed); }
    void OnClosed() {
        // Set before Notify, so that a waiter woken by it finds its condition already true.
        closed = true;
        sleep.Notify();
    }
    SteppedSleep& sleep;
    // Atomic because the thread that raises the event writes it while the test's frame loop reads
    // it.
    std::atomic<bool> closed{false};
};

// At scale 0 scaled time stands still, so a wait counted in it would never end. The tests that
// loop over both values expect the same results from each.
const std::vector<float> TimeScales = {1.0f, 0.0f};

// Calls Tick by hand without running engine frames, so the result depends on the number of ticks
// alone and not on time. The final comparison is exact: the delay has to end at 0, not at a small
// negative remainder.
TEST(UIAdsView, CountdownReachesZeroOnlyOnTheFiftyFirstTick) {
    Overlay o(1.0f);
    o.view->Show({});
    ASSERT_EQ(o.view->TicksSinceOpened(), 1);  // the first tick runs at once
    while (o.view->TicksSinceOpened() < 50) o.view->Tick();
    EXPECT_GT(o.view->ContinueDelay(), 0.0f);
    EXPECT_TRUE(o.loading->ActiveSelf());
    EXPECT_FALSE(o.continueButton->ActiveSelf());
    o.view->Tick();
    EXPECT_EQ(o.view->ContinueDelay(), 0.0f);
    EXPECT_FALSE(o.loading->ActiveSelf());
    EXPECT_TRUE(o.continueButton->ActiveSelf());
}

TEST(UIAdsView, WithoutAnAdvertTheWayOutComesAfterFiveSecondsAndNoReward) {
    for (float scale : TimeScales) {
        SCOPED_TRACE(scale);
        Overlay o(scale);
        FakeAdsSdk sdk;
        shell_test::TestFolder folder;
        MediationAdManager ads(sdk, folder.File("ads.json"));
        ads.Init();
        ads.ShowRewardedVideo("rv_diamonds");  // nothing loaded: nothing happens
        // Starts only here, so that anything logged by Init or by the request without an advert
        // stays out of the exact comparison below.
        shell_test::LogCapture log;
        const double opened = o.Now();
        o.view->Show(o.Reward());
        EXPECT_TRUE(o.Open());
        EXPECT_TRUE(o.loading->ActiveSelf());
        EXPECT_FALSE(o.continueButton->ActiveSelf());

        o.RunTicks(49);  // 50 ticks in all
        EXPECT_FALSE(o.continueButton->ActiveSelf());
        o.RunTicks(1);
        EXPECT_TRUE(o.continueButton->ActiveSelf());
        EXPECT_FALSE(o.loading->ActiveSelf());
        // The way out shows on tick 51, and tick 1 ran inside Show, so 50 waits lie between: 5.0 s
        // in all, or 0.1 s each. Each wait may overrun by up to one 0.02 s frame, which puts the
        // upper bound at 6.0 s. Now() is real time, so this holds at scale 0 too.
        EXPECT_GE(o.Now() - opened, 5.0);
        EXPECT_LT(o.Now() - opened, 5.0 + 50 * 0.02 + 1e-9);  // each tick waits at most a frame more
        EXPECT_EQ(log.Lines(), (Texts{"Activating continue UI"}));

        o.RunTicks(20);
        EXPECT_TRUE(o.Open());  // the player still has to press continue
        o.view->OnContinue();
        EXPECT_FALSE(o.Open());
        o.t.engine.RunFrames(10);
        EXPECT_TRUE(o.rewards.empty());
        // Closing has to take the overlay's handlers off the static events; one left behind would
        // still be called in later tests of the same process.
        EXPECT_EQ(AdManager::onRewardedVideoClosedCallback.Count(), 0u);
        EXPECT_EQ(AdManager::onRewardedVideoRewardedEventCallback.Count(), 0u);
    }
}

TEST(UIAdsView, DummyPaysAboutOneSecondAfterTheRequestAndClosesAboutTwoSecondsAfter) {
    for (float scale : TimeScales) {
        SCOPED_TRACE(scale);
        Overlay o(scale);
        SteppedSleep sleep;
        AdManager ads({}, sleep.Fn());
        MuteRecorder mute;
        ads.toggleMute = mute.Fn();
        const double requested = o.Now();
        sleep.Advance(0.0, [] { return true; });

        ads.ShowRewardedVideo("rv_speed_buff");
        o.view->Show(o.Reward());
        // Built after Show, so that its handler is added after the overlay's own. When it wakes
        // the sleep, the overlay has already been told of the close.
        ClosedNotifier closed(sleep);
        sleep.WaitFirstSleep();

        double paidAt = -1, closedAt = -1;
        // 500 frames of 0.02 s give the advert 10 s to close. The -1 means "not seen yet", so a
        // reward or close that never comes fails the range checks below.
        for (int frame = 0; frame < 500 && closedAt < 0; ++frame) {
            o.t.engine.Tick();
            // The frame runs first and the sleep clock is then moved to the same moment, counted
            // from the request. What the dummy raises in this step is therefore acted on by the
            // overlay in a later frame.
            sleep.Advance(o.Now() - requested, [&] { return closed.closed.load(); });
            if (paidAt < 0 && !o.rewards.empty()) paidAt = o.Now() - requested;
            if (!o.Open()) closedAt = o.Now() - requested;
            // Checked on each frame: the sound is off from the request on, and "on" may appear
            // only together with the closed event, not at the reward a second earlier.
            EXPECT_EQ(mute.Requests(), (closed.closed ? Texts{"off", "on"} : Texts{"off"}));
        }
        // Joined before the last look at the mute requests, so that nothing the thread does can
        // come after it.
        ads.TestThread().join();
        // The overlay acts only on its ticks, about 0.1 s apart plus up to a 0.02 s frame, and
        // sees the dummy's events a frame late. That makes roughly 0.14 s of delay at worst, just
        // inside the 0.15 s allowed.
        EXPECT_NEAR(paidAt, 1.0, 0.15);
        EXPECT_NEAR(closedAt, 2.0, 0.15);
        EXPECT_EQ(o.rewards, (Texts{"paid while open"}));
        EXPECT_EQ(mute.Requests(), (Texts{"off", "on"}));
    }
}

TEST(UIAdsView, LocalNetworkAdvertPaysOnTheMainThreadThenHides) {
    struct Case {
        const char* name;
        std::optional<LocalAdNetworkScript::Ms> closeAt;
        Texts rewards;
    };
    using Ms = LocalAdNetworkScript::Ms;
    // The advert is 1000 ms long. Closing at 1500 comes after the reward and closing at 400 before
    // it, so only the first pays. At 1000 both fall on the same moment, and the reward must still
    // be paid before the overlay hides.
    const std::vector<Case> cases = {
        {"watched to the end", Ms{1500}, {"paid while open"}},
        {"closed before the end", Ms{400}, {}},
        {"finished and closed together", Ms{1000}, {"paid while open"}},
    };
    for (float scale : TimeScales) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (scale == 0.0f ? " paused" : ""));
            Overlay o(scale);
            LocalAdNetworkScript script;
            script.LoadDelay = Ms{100};
            script.RewardedLength = Ms{1000};
            script.CloseAt = c.closeAt;
            LocalAdNetwork network(script, LocalAdNetwork::TimeMode::Stepped);
            shell_test::TestFolder folder;
            shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"00112233445566778899aabbccddeeff0011223344556677\"}");
            MediationAdManager ads(network, folder.File("ads.json"));
            ads.Init();
            MuteRecorder mute;
            ads.toggleMute = mute.Fn();
            // Network time moves only by hand: exactly the 100 ms of LoadDelay pass here, which
            // must be enough for the advert to count as loaded.
            network.AdvanceTime(Ms{100});
            network.WaitIdle();
            ASSERT_TRUE(ads.IsRewardedVideoLoaded());

            AnalyticsRecorder analytics;
            ads.ShowRewardedVideo("rv_route_end");
            o.view->Show(o.Reward());
            const std::thread::id main = std::this_thread::get_id();
            std::thread::id paidOn;
            // A second Show on the open overlay replaces the action, so this one, which also notes
            // its thread, is the one that pays. If both ran, rewards would hold two entries.
            o.view->Show([&] {
                paidOn = std::this_thread::get_id();
                o.rewards.push_back(o.Open() ? "paid while open" : "paid while closed");
            });
            // Network time and engine frames both advance by 20 ms a round, so the two clocks keep
            // pace. 200 rounds make 4 s, well past the latest close at 1500 ms.
            for (int frame = 0; frame < 200 && o.Open(); ++frame) {
                network.AdvanceTime(Ms{20});
                network.WaitIdle();
                o.t.engine.Tick();
            }
            EXPECT_FALSE(o.Open());
            EXPECT_EQ(o.rewards, c.rewards);
            // Without a reward paidOn keeps its default value, which stands for no thread, and the
            // comparison would fail.
            if (!c.rewards.empty()) {
                EXPECT_EQ(paidOn, main);
            }
            EXPECT_EQ(mute.Requests(), (Texts{"off", "on"}));
            // The end report belongs to the reward, not to the close: an advert closed at 400 ms
            // reports only its start.
            const Texts reports = c.rewards.empty() ? Texts{"rv_start:rv_route_end"}
                                                    : Texts{"rv_start:rv_route_end", "rv_end:rv_route_end"};
            EXPECT_EQ(analytics.Reports(), reports);
        }
    }
}

TEST(UIAdsView, CallbackOrderAgainstTheTicks) {
    struct Case {
        const char* name;
        std::function<void(FakeAdsSdk&)> beforeTick;  // on other threads, between two ticks
        std::function<void(FakeAdsSdk&)> afterTick;   // after that tick
        Texts rewards;
        Texts log;
    };
    // Each row places the SDK callbacks around a single tick. In the first both events are waiting
    // when the tick comes, and it has to pay before it hides. In the second that tick has already
    // closed the overlay, so the late reward finds nobody to pay. In the third two rewards before
    // one tick count as one, and the close follows on a later tick.
    const std::vector<Case> cases = {
        {"finished and closed within one tick: pay, then hide",
         [](FakeAdsSdk& sdk) {
             FakeAdsSdk::OnOtherThread([&] { sdk.RewardedFinished(); });
             FakeAdsSdk::OnOtherThread([&] { sdk.RewardedClosed(true); });
         },
         {}, {"paid while open"}, {"Rewarding player", "Hiding continue UI for rewarded video"}},
        {"closed before finished: hidden, nothing paid",
         [](FakeAdsSdk& sdk) { FakeAdsSdk::OnOtherThread([&] { sdk.RewardedClosed(false); }); },
         [](FakeAdsSdk& sdk) { FakeAdsSdk::OnOtherThread([&] { sdk.RewardedFinished(); }); },
         {}, {"Hiding continue UI for rewarded video"}},
        {"two rewarded events before a tick pay once",
         [](FakeAdsSdk& sdk) {
             FakeAdsSdk::OnOtherThread([&] { sdk.RewardedFinished(); });
             FakeAdsSdk::OnOtherThread([&] { sdk.RewardedFinished(); });
         },
         [](FakeAdsSdk& sdk) { FakeAdsSdk::OnOtherThread([&] { sdk.RewardedClosed(true); }); },
         {"paid while open"}, {"Rewarding player", "Hiding continue UI for rewarded video"}},
    };
    for (float scale : TimeScales) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (scale == 0.0f ? " paused" : ""));
            Overlay o(scale);
            FakeAdsSdk sdk;
            shell_test::TestFolder folder;
            MediationAdManager ads(sdk, folder.File("ads.json"));
            ads.Init();
            // Marked as loaded by hand, so that the request below finds an advert to show.
            sdk.Loaded.insert(AdKind::RewardedVideo);
            ads.ShowRewardedVideo("rv_add_carriage");
            o.view->Show(o.Reward());
            o.RunTicks(3);
            shell_test::LogCapture log;
            c.beforeTick(sdk);
            o.RunTicks(1);
            // The first row leaves this function empty, and calling an empty std::function throws.
            if (c.afterTick) c.afterTick(sdk);
            o.RunTicks(5);
            // RunTicks returns at once when the overlay is closed, so these frames are run without
            // it; a late payment or a reopening would show up here.
            o.t.engine.RunFrames(30);
            EXPECT_FALSE(o.Open());
            EXPECT_EQ(o.rewards, c.rewards);
            Texts lines;
            // rfind(prefix, 0) finds a match only at position 0, so it is a starts-with test.
            // Lines with these two prefixes are dropped and the rest are compared in order.
            for (const auto& l : log.Lines())
                if (l.rfind("Ads:", 0) != 0 && l.rfind("[Analytics]", 0) != 0) lines.push_back(l);
            EXPECT_EQ(lines, c.log);
        }
    }
}

TEST(UIAdsView, ShowOnAnOpenOverlayOnlyReplacesTheAction) {
    for (float scale : TimeScales) {
        SCOPED_TRACE(scale);
        Overlay o(scale);
        Texts paid;
        o.view->Show([&] { paid.push_back("first"); });
        o.RunTicks(10);
        const float left = o.view->ContinueDelay();
        const int ticks = o.view->TicksSinceOpened();
        // Raising the event only marks the reward as pending. The next tick pays it with whatever
        // action is set by then, so "second" gets a reward that was earned while "first" was in
        // place.
        AdManager::onRewardedVideoRewardedEventCallback.Invoke();
        o.view->Show([&] { paid.push_back("second"); });
        // Exact equality is right for this float, because no tick runs between the two readings.
        EXPECT_EQ(o.view->ContinueDelay(), left);
        EXPECT_EQ(o.view->TicksSinceOpened(), ticks);
        EXPECT_TRUE(o.view->IsRewardedPending());  // the flag survives the second Show
        o.RunTicks(1);
        EXPECT_EQ(paid, (Texts{"second"}));
        EXPECT_TRUE(o.Open());

        // Reopened after closing, the countdown and flags start afresh.
        AdManager::onRewardedVideoRewardedEventCallback.Invoke();
        // Closes with a reward still pending. It must be dropped, or the ticks after reopening
        // would pay it to "third".
        o.view->Hide();
        AdManager::onRewardedVideoClosedCallback.Invoke();  // no handler while closed
        o.view->Show([&] { paid.push_back("third"); });
        EXPECT_FALSE(o.view->IsRewardedPending());
        EXPECT_FALSE(o.view->IsHidePending());
        // Show runs the first tick at once, so one delay is already taken off the full countdown.
        EXPECT_FLOAT_EQ(o.view->ContinueDelay(), UIAdsView::continueDelaySec - UIAdsView::delay);
        o.RunTicks(5);
        EXPECT_EQ(paid, (Texts{"second"}));
        EXPECT_TRUE(o.Open());
    }
}

TEST(UIAdsView, BuiltOverlayBlocksTheScreenAndItsContinueButtonClosesIt) {
    engine::HeadlessPlatform platform{{1280.0f, 720.0f}};
    engine::Engine engine{platform, engine::EngineSettings{0.02}};
    engine::UiSystem ui{engine};
    // The scene's builder does nothing, so the canvas made below is all the UI there is to take a
    // press.
    engine.Scenes().Register("Menu", [](engine::Scene&) {});
    engine.Scenes().LoadScene("Menu");
    engine::GameObject& canvas = engine.Scenes().ActiveScene().CreateGameObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().Stretch();
    canvas.AddComponent<engine::Canvas>();
    UIAdsView& view = SharedPanels::BuildAdsOverlay(canvas);
    engine.Tick();
    EXPECT_FALSE(view.IsActiveAndEnabled());
    EXPECT_FALSE(ui.IsPointerOverUi({100.0f, 100.0f}));

    view.Show({});
    engine.Tick();
    EXPECT_TRUE(ui.IsPointerOverUi({100.0f, 100.0f}));  // the backdrop takes presses meant for the screen
    // Press and release are queued one at a time with a frame after each, so the UI handles them
    // in separate frames.
    const auto click = [&](engine::Vector2 p) {
        for (auto type : {engine::InputEventType::MouseButtonDown, engine::InputEventType::MouseButtonUp}) {
            engine::InputEvent e;
            e.Type = type;
            e.Position = p;
            platform.Queue(e);
            engine.Tick();
        }
    };
    // Read while the button is still inactive; the same point serves for the early click that must
    // do nothing and for the later one that closes the overlay.
    const engine::UiRect r = view.continueUI->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 centre = (r.Min + r.Max) * 0.5f;
    click(centre);  // not shown yet: nothing to press
    EXPECT_TRUE(view.IsActiveAndEnabled());
    // 400 frames of 0.02 s are 8 s, more than the 6 s the countdown can take at most. The ASSERT
    // then stops the test if the button never came.
    for (int frame = 0; frame < 400 && !view.continueUI->ActiveSelf(); ++frame) engine.Tick();
    ASSERT_TRUE(view.continueUI->ActiveSelf());
    EXPECT_FALSE(view.loadingUI->ActiveSelf());
    click(centre);
    EXPECT_FALSE(view.IsActiveAndEnabled());

    // Escape is the continue button once it shows, and nothing before.
    const auto escape = [&] {
        for (auto type : {engine::InputEventType::KeyDown, engine::InputEventType::KeyUp}) {
            engine::InputEvent e;
            e.Type = type;
            e.Key = engine::KeyCode::Escape;
            platform.Queue(e);
            engine.Tick();
        }
    };
    view.Show({});
    engine.Tick();
    // Reopening has started a new countdown and hidden the button again, so this Escape must leave
    // the overlay open.
    escape();
    EXPECT_TRUE(view.IsActiveAndEnabled());
    for (int frame = 0; frame < 400 && !view.continueUI->ActiveSelf(); ++frame) engine.Tick();
    escape();
    EXPECT_FALSE(view.IsActiveAndEnabled());
}

}  // namespace

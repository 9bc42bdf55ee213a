// Callbacks from many threads against the main loop opening, ticking and closing overlays; meant
// to run under the thread sanitizer as well.
#include <gtest/gtest.h>

#include "Ads/LocalAdNetwork.h"
#include "Ads/MediationAdManager.h"
#include "UI/UIAdsView.h"
#include "engine/core/Probe.h"
#include "game/ads/FakeAdsSdk.h"
#include "game/shell/TestFolder.h"

namespace {

using ads_test::FakeAdsSdk;

// Runs a real engine loop with an adverts overlay against callbacks raised on other threads. Loop
// builds the overlay inactive, so the first pass of a test opens it. One test hammers a fake SDK
// from eight threads, the other uses the local network with zero delays. Thread timing varies, so
// rewards are checked against upper bounds, and exact totals are used only where the calls made
// fix them.
struct Loop {
    Loop() {
        engine::GameObject& root = t.Scene().CreateGameObject("AdsView");
        view = &root.AddComponent<UIAdsView>();
        view->loadingUI = &root.CreateChild("Loading");
        view->continueUI = &root.CreateChild("Continue");
        root.SetActive(false);
    }
    enginetest::TestEngine t{0.05};
    UIAdsView* view = nullptr;
};

TEST(AdsThreadStress, CallbacksFromManyThreadsWhileOverlaysOpenTickAndClose) {
    constexpr int threadCount = 8;
    constexpr int rounds = 300;
    Loop loop;
    FakeAdsSdk sdk;
    shell_test::TestFolder folder;
    MediationAdManager ads(sdk, folder.File("ads.json"));
    ads.Init();
    std::atomic<int> muteRequests{0};
    ads.toggleMute = [&](bool) { ++muteRequests; };

    // The plain ints belong to the main loop, so the reward callback must run on its thread;
    // counters that the workers change are atomic.
    int rewards = 0;
    int ticksOpen = 0;
    std::atomic<int> finishedSent{0};
    std::atomic<int> running{threadCount};
    std::vector<std::thread> threads;
    for (int n = 0; n < threadCount; ++n) {
        threads.emplace_back([&, n] {
            for (int i = 0; i < rounds; ++i) {
                sdk.RewardedShown();
                sdk.RewardedFinished();
                ++finishedSent;
                // Adding n staggers the closes: thread 0 closes in rounds 0, 7, 14 and thread 1 in
                // rounds 6, 13, 20.
                if ((i + n) % 7 == 0) sdk.RewardedClosed(true);
            }
            --running;
        });
    }
    int frames = 0;
    // Runs at least 50 frames even if the workers finish early, so the overlay still opens and
    // hides several times.
    while (running > 0 || frames < 50) {
        if (!loop.view->IsActiveAndEnabled()) loop.view->Show([&] { ++rewards; });
        const int before = loop.view->TicksSinceOpened();
        loop.t.engine.Tick();
        // Clamped at zero so that a tick count that falls during the tick takes nothing off the
        // total.
        ticksOpen += std::max(0, loop.view->TicksSinceOpened() - before);
        if (frames % 11 == 0) loop.view->Hide();  // handlers come and go while threads raise
        ++frames;
    }
    for (auto& thread : threads) thread.join();

    EXPECT_LE(rewards, finishedSent.load());
    EXPECT_LE(rewards, ticksOpen + frames);  // at most one reward a tick
    int closes = 0;
    for (int n = 0; n < threadCount; ++n)
        for (int i = 0; i < rounds; ++i) closes += (i + n) % 7 == 0;
    // Each shown and each closed callback asks for one mute change, and finished asks for none: 8
    // * 300 = 2400 shown plus 343 closes gives 2743.
    EXPECT_EQ(muteRequests, threadCount * rounds + closes);
    // Hiding must detach the overlay's handler, so a count above zero would mean some open and
    // hide cycle left one behind.
    loop.view->Hide();
    EXPECT_EQ(AdManager::onRewardedVideoClosedCallback.Count(), 0u);
}

TEST(AdsThreadStress, LocalNetworkInRealTimeAgainstTheMainLoop) {
    LocalAdNetworkScript script;
    script.LoadDelay = std::chrono::milliseconds(0);
    script.RewardedLength = std::chrono::milliseconds(0);
    script.CloseAt = std::chrono::milliseconds(0);
    LocalAdNetwork network(script);
    shell_test::TestFolder folder;
    shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"00112233445566778899aabbccddeeff0011223344556677\"}");
    MediationAdManager ads(network, folder.File("ads.json"));
    ads.Init();
    std::atomic<int> muteRequests{0};
    ads.toggleMute = [&](bool) { ++muteRequests; };
    Loop loop;
    int rewards = 0;
    int shows = 0;
    for (int frame = 0; frame < 400; ++frame) {
        if (ads.IsRewardedVideoLoaded() && !loop.view->IsActiveAndEnabled()) {
            ads.ShowRewardedVideo("rv_diamonds");
            loop.view->Show([&] { ++rewards; });
            ++shows;
            // Every third show is closed at once, so an early close competes with the advert's own
            // ending.
            if (shows % 3 == 0) network.CloseAdvert();
        }
        loop.t.engine.Tick();
        // Waiting only on every fifth frame leaves the frames between to overlap with the
        // network's work.
        if (frame % 5 == 0) network.WaitIdle();
    }
    network.WaitIdle();
    // The network is idle by now, so these frames let the overlay handle whatever arrived after
    // the last tick.
    loop.t.engine.RunFrames(10);
    EXPECT_GT(shows, 0);
    EXPECT_LE(rewards, shows);
    // A show may ask for at most two changes, one to silence and one to restore the sound.
    EXPECT_LE(muteRequests, 2 * shows);
}

}  // namespace

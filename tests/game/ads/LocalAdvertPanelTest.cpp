// The local network's advert panel in a running engine: countdown, the close button by a real click,
// and the headless setup that plays adverts on the frame clock.
#include "Ads/LocalAdvertPanel.h"

#include <gtest/gtest.h>

#include "Ads/LocalAds.h"
#include "Ads/MediationAdManager.h"
#include "UI/UIAdsView.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsTestSupport.h"
#include "game/ads/RecordingAdListener.h"
#include "game/shell/TestFolder.h"

namespace {

using Ms = std::chrono::milliseconds;
using Texts = std::vector<std::string>;
// Checks the panel that presents the local network's adverts, first as plain countdown texts, then
// inside a headless engine, and last through the whole local setup with an ad manager and the
// reward overlay. In the panel fixture time is moved by hand: the network advances, its callbacks
// are waited for, then the engine runs a frame in which the panel catches up. The last test leaves
// time to the engine's frames. What a frame showed can be read only after a tick.
const std::string Key = "00112233445566778899aabbccddeeff0011223344556677";

std::string KeyFile(const shell_test::TestFolder& folder) {
    shell_test::WriteText(folder.File("ads.json"), "{\"AppKey\": \"" + Key + "\"}");
    return folder.File("ads.json");
}

// A window-sized headless engine with the UI system, a stepped network whose adverts wait for the
// player's close, and the panel among the survivors.
struct PanelFixture {
    // The constructor ends with both adverts loaded, since its single step of 100 ms equals the
    // load delay, so a test can show one straight away. The listener is on the rewarded list
    // alone, so the interstitial's load leaves no event.
    PanelFixture() : network(Script(), LocalAdNetwork::TimeMode::Stepped), listener() {
        ui.SetDefaultFont(engine::Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf"));
        engine.Scenes().Register("Menu", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Menu");
        panel = &LocalAdvertPanel::Build(engine.Scenes().SurvivorScene().CreateGameObject("LocalAdverts"), network);
        network.AddRewardedVideoCallbacks(&listener);
        network.Initialize(Key, AdKind::RewardedVideo | AdKind::Interstitial);
        Step(Ms{100});
    }
    ~PanelFixture() { network.RemoveCallbacks(&listener); }
    // Static, because it is called in the initialiser list, before the network exists. The reward
    // currency keeps its default, which is why the expected event reads "1 reward".
    static LocalAdNetworkScript Script() {
        LocalAdNetworkScript s;
        s.LoadDelay = Ms{100};
        s.RewardedLength = Ms{2000};
        s.CloseAt.reset();
        return s;
    }
    // The order matters: the frame comes last so that the panel sees the state after the
    // callbacks. A step of zero moves no time but still delivers a Show and runs a frame.
    void Step(Ms step) {
        network.AdvanceTime(step);
        network.WaitIdle();
        engine.Tick();
    }
    // Press and release go in separate frames, and the final wait lets the network finish handling
    // the close that the button asked for.
    void Click(engine::Vector2 p) {
        for (auto type : {engine::InputEventType::MouseButtonDown, engine::InputEventType::MouseButtonUp}) {
            engine::InputEvent e;
            e.Type = type;
            e.Position = p;
            platform.Queue(e);
            engine.Tick();
        }
        network.WaitIdle();
    }
    // Taken from the laid-out rectangle, so the click lands where the button really is on screen.
    engine::Vector2 CloseButtonCentre() const {
        const engine::UiRect r = panel->CloseButton()->GameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        return (r.Min + r.Max) * 0.5f;
    }
    // Looks for the exact text among the drawing commands of the last frame, which shows that it
    // was drawn and not merely set on a component.
    bool Drawn(const std::string& text) const {
        for (const auto& c : engine.LastFrame().Ui)
            if (c.Type == engine::UiDrawCommand::Kind::Text && c.Label.Text == text) return true;
        return false;
    }

    // The declaration order is needed: the engine is built on the platform and the UI system on
    // the engine.
    engine::HeadlessPlatform platform{{1280.0f, 720.0f}};
    engine::Engine engine{platform, engine::EngineSettings{1.0 / 50.0}};
    engine::UiSystem ui{engine};
    LocalAdNetwork network;
    ads_test::RecordingAdListener listener;
    LocalAdvertPanel* panel = nullptr;
};

TEST(AdsLocalAdvertPanel, CountdownTexts) {
    struct Case {
        bool rewarded;
        long long remaining;
        const char* text;
    };
    // Part seconds are rounded up: 1001 ms gives 2 s, 1000 ms gives 1 s, and even 1 ms still reads
    // 1 s. The text without a number is kept for exactly zero.
    const std::vector<Case> cases = {
        {true, 2000, "Reward in 2 s"}, {true, 1001, "Reward in 2 s"}, {true, 1000, "Reward in 1 s"},
        {true, 1, "Reward in 1 s"},    {true, 0, "Reward earned - close the advert"},
        {false, 1500, "Advert ends in 2 s"}, {false, 0, "Close the advert"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalAdvertPanel::CountdownText(c.rewarded, c.remaining), c.text);
}

TEST(AdsLocalAdvertPanel, ShowsTheAdvertWithItsCountdownUntilThePlayerClosesIt) {
    for (const bool waitForEnd : {true, false}) {
        SCOPED_TRACE(waitForEnd);
        PanelFixture f;
        EXPECT_FALSE(f.panel->Panel()->ActiveSelf());
        ASSERT_TRUE(f.network.Show(AdKind::RewardedVideo, "rv_diamonds"));
        f.Step(Ms{0});
        EXPECT_TRUE(f.panel->Panel()->ActiveSelf());
        // The panel came on during the previous frame, so one more is run before looking at what
        // was drawn.
        f.engine.Tick();
        EXPECT_TRUE(f.Drawn("Rewarded advert"));
        EXPECT_TRUE(f.Drawn("Reward in 2 s"));
        // 2000 - 1200 leaves 800 ms, rounded up to 1 s.
        f.Step(Ms{1200});
        EXPECT_EQ(f.panel->Countdown()->GetText(), "Reward in 1 s");
        if (waitForEnd) {
            // Brings the advert to exactly its 2000 ms; the long step after it shows that time
            // alone does not close it.
            f.Step(Ms{800});
            f.Step(Ms{5000});
            EXPECT_TRUE(f.panel->Panel()->ActiveSelf());  // it waits for the player
            EXPECT_EQ(f.panel->Countdown()->GetText(), "Reward earned - close the advert");
        }
        f.Click(f.CloseButtonCentre());
        // Click waits for the network after its last frame, so the panel needs another frame to
        // notice the close.
        f.engine.Tick();
        EXPECT_FALSE(f.panel->Panel()->ActiveSelf());
        EXPECT_FALSE(f.Drawn("Rewarded advert"));
        const Texts expected = waitForEnd ? Texts{"rv loaded", "rv shown", "rv finished 1 reward", "rv closed finished"}
                                          : Texts{"rv loaded", "rv shown", "rv closed unfinished"};
        EXPECT_EQ(f.listener.Events(), expected);
    }
}

TEST(AdsLocalAdvertPanel, HeadlessSetupPlaysAdvertsOnTheFrameClockAndPaysThroughTheOverlay) {
    shell_test::TestFolder folder;
    LocalAdNetworkScript script;
    script.LoadDelay = Ms{200};
    script.RewardedLength = Ms{1000};
    script.CloseAt = Ms{1200};
    // Declared outside the block, like the platform, so both outlive the engine that uses them.
    LocalAds ads(true, script);
    engine::HeadlessPlatform platform{{1280.0f, 720.0f}};
    {
        engine::Engine engine{platform, engine::EngineSettings{1.0 / 50.0}};
        engine.Scenes().Register("Menu", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Menu");
        ads.Install(engine);
        std::unique_ptr<AdManager> manager = ads.CreateAdManager(engine, KeyFile(folder));
        manager->Init();
        ads_test::MuteRecorder mute;
        manager->toggleMute = mute.Fn();
        AdManager& adManager = *manager;

        engine::GameObject& overlay = engine.Scenes().ActiveScene().CreateGameObject("AdsView");
        UIAdsView& view = overlay.AddComponent<UIAdsView>();
        overlay.SetActive(false);
        int rewards = 0;
        // At 1/50 s a frame, 20 frames are twice the load delay of 200 ms.
        for (int frame = 0; frame < 20; ++frame) {  // 0.4 s: the load is done
            engine.Tick();
            ads.Network().WaitIdle();
        }
        ASSERT_TRUE(adManager.IsRewardedVideoLoaded());
        adManager.ShowRewardedVideo("rv_speed_buff");
        view.Show([&] { ++rewards; });
        bool panelSeen = false;
        // The advert closes after 1.2 s, about 60 frames. The limit of 200 makes a view that stays
        // open fail the test instead of hanging it.
        for (int frame = 0; frame < 200 && view.IsActiveAndEnabled(); ++frame) {
            engine.Tick();
            ads.Network().WaitIdle();
            // Remembered across frames, because the panel is gone again by the time the loop ends.
            panelSeen = panelSeen || ads.Panel()->Panel()->ActiveSelf();
        }
        EXPECT_TRUE(panelSeen);
        EXPECT_FALSE(view.IsActiveAndEnabled());
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(mute.Requests(), (Texts{"off", "on"}));
        // Gives the panel a frame to follow the last state of the network.
        engine.Tick();
        EXPECT_FALSE(ads.Panel()->Panel()->ActiveSelf());
        // Destroys the manager while the recorder behind its toggleMute, the engine and the
        // network are all still alive.
        manager.reset();
    }
}

}  // namespace

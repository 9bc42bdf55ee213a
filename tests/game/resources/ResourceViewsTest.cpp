// The counters and the not-enough window in the scenes that show them.
#include "UI/ResourcesPanelView.h"

#include <gtest/gtest.h>

#include "Scenes/GameScenes.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "engine/GameObject.h"
#include "game/shell/BootstrapFixture.h"

namespace {

// Starts the whole game through the shared fixture and checks what the views show against the
// balances in the main controller. The helpers search the active scene on each call, because
// loading a scene replaces the views and an older pointer would no longer be valid. Each test
// calls StartGame and lets two frames pass before it looks for a view.
struct ResourceViews : ::testing::Test, shell_test::BootstrapFixture {
    ResourcesPanelView* Panel() const { return Engine->Scenes().ActiveScene().FindObjectOfType<ResourcesPanelView>(); }
    // The argument true makes the search include inactive objects; the window starts inactive and
    // would otherwise not be found.
    NoEnoughResourcesWindowView* Window() const {
        return Engine->Scenes().ActiveScene().FindObjectOfType<NoEnoughResourcesWindowView>(true);
    }
    std::string Gold() const { return Panel()->GoldCountText->GetText(); }
    std::string Diamonds() const { return Panel()->DiamondsCountText->GetText(); }
    ::ResourcesController& Resources() const { return *MainController::ResourcesController; }
};

TEST_F(ResourceViews, CountersShowTheBalancesAndRefreshOnlyTheCurrencyThatChanged) {
    StartGame();
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Gold(), std::to_string(Configs.Resources.InitialGoldCount));
    EXPECT_EQ(Diamonds(), std::to_string(Configs.Resources.InitialDiamondsCount));

    // A marker that no balance could produce. If the diamond change also rewrote the gold counter,
    // the marker would be gone.
    Panel()->GoldCountText->SetText("stale");
    Resources().AddResource(ResourceType::Diamond, 12);
    EXPECT_EQ(Diamonds(), std::to_string(Configs.Resources.InitialDiamondsCount + 12));
    EXPECT_EQ(Gold(), "stale");
}

TEST_F(ResourceViews, EveryScreenHasCountersThatStopListeningWhenTheirSceneGoes) {
    StartGame();
    Frames(2);
    // Taken with one panel alive and used as the baseline; a panel that kept listening after its
    // scene had gone would raise the count by one with each load.
    const std::size_t listeners = Resources().OnResourceUpdated.Count();
    for (const char* scene : {GameScenes::TrainsChanger, GameScenes::World, GameScenes::MainMenu}) {
        Engine->Scenes().LoadScene(scene);
        Frames(2);
        ASSERT_EQ(ActiveScene(), scene);
        ASSERT_NE(Panel(), nullptr) << scene;
        ASSERT_NE(Window(), nullptr) << scene;
        // One scene's counters listen at a time: the old ones left with their scene.
        EXPECT_EQ(Resources().OnResourceUpdated.Count(), listeners) << scene;
        // An equal count alone does not show who is listening, so a real change must also reach
        // the counter of the new scene.
        Resources().AddResource(ResourceType::Gold, -10);
        EXPECT_EQ(Gold(), std::to_string(Resources().GetResourceCount(ResourceType::Gold))) << scene;
    }
}

TEST_F(ResourceViews, NotEnoughWindowNamesTheMissingCurrencyAndSendsToTheShop) {
    StartGame();
    Frames(2);
    NoEnoughResourcesWindowView* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->GameObject().ActiveSelf());
    int shopOpened = 0;
    // Replaces the action that opens the shop with a counter, so the test needs no shop window.
    window->ShowShopWindow = [&shopOpened] { ++shopOpened; };
    const std::int32_t gold = Resources().GetResourceCount(ResourceType::Gold);

    struct Case {
        ResourceType type;
        const char* text;
        std::shared_ptr<const engine::Sprite> icon;
    };
    for (const Case& c : {Case{ResourceType::Diamond, "DIAMONDS.", window->DiamondsIcon},
                          Case{ResourceType::Gold, "GOLD.", window->GoldIcon}}) {
        window->Show(c.type);
        EXPECT_TRUE(window->GameObject().ActiveSelf());
        EXPECT_EQ(window->ResourceNameText->GetText(), c.text);
        EXPECT_EQ(window->ResourceImage->GetSprite(), c.icon);
        // Buying more must both hide the window and call the shop action, so each case begins with
        // the window hidden again.
        window->BuyMoreDown();
        EXPECT_FALSE(window->GameObject().ActiveSelf());
    }
    EXPECT_EQ(shopOpened, 2);
    // Naming a currency and going to the shop must not take any of it.
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Gold), gold);
}

}  // namespace

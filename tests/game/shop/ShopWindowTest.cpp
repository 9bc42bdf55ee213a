// The shop in the running game: its offers, the advert's countdown, the marker on the shop button
// across restarts and scenes, and gold bought with diamonds.
#include "UI/Shop/ShopWindowView.h"

#include <gtest/gtest.h>

#include "Scenes/GameScenes.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/Shop/BuyDiamondsByAdsPanelView.h"
#include "UI/Shop/BuyGoldByDiamondsPanelVew.h"
#include "UI/Shop/NoticePanelView.h"
#include "UI/UIAdsView.h"
#include "game/shop/ScriptedAdsFixture.h"

namespace {

// Plays the shop by clicks in the running menu and follows the effects in the balances, the views
// and the save. An advert takes two steps: the click only records the placement asked for, and
// FinishRewardedVideo then reports the reward and runs the frames in which it is paid. Two kinds
// of time are at work. The clock's hour stands still unless a test moves it, which matters across
// a restart, while a countdown in the running game goes down with the frames.
constexpr const char* Panel = "MainMenu/ShopWindow/Window/Frame/Body/";

struct Shop : ::testing::Test, shop_test::ScriptedAdsFixture {
    // Inactive objects are searched too, so the window is found while the shop is closed. The
    // result is dereferenced unchecked, so the menu has to be the active scene.
    ShopWindowView& Window() const { return *Find<ShopWindowView>(); }
    BuyDiamondsByAdsPanelView& AdvertPanel() const { return *Find<BuyDiamondsByAdsPanelView>(); }
    NoticePanelView& Notice() const { return *Window().NoticePanelView; }
    bool MarkerShown() const { return Window().ExclamationPointObject->ActiveSelf(); }
    // True once the shop has been opened while the advert offer was waiting, and false again when
    // the next wait ends.
    bool SavedShopSeen() const { return ReadSave()["GeneralSettingsData"]["IsOpenShopWindowWithOutGetDiamondsByAds"].get<bool>(); }
    // This and CountsDown each look at both the button and the timer, so a panel showing both or
    // neither satisfies neither of them.
    bool OffersAdvert() const { return AdvertPanel().BuyButtonObject->ActiveSelf() && !AdvertPanel().TimerText->Enabled(); }
    bool CountsDown() const { return !AdvertPanel().BuyButtonObject->ActiveSelf() && AdvertPanel().TimerText->Enabled(); }
    std::int32_t Balance(ResourceType type) const { return MainController::ResourcesController->GetResourceCount(type); }
    void OpenShop() { Click("MainMenu/SafeArea/ShopButton"); }
    void WatchAdvertForDiamonds() {
        Click(std::string(Panel) + "BuyDiamondsByAdsPanel/BuyButton");
        FinishRewardedVideo();
    }
};

TEST_F(Shop, OffersReadTheirAmountsAndPricesFromTheConfiguration) {
    StartGame();
    Frames(2);
    OpenShop();
    ASSERT_TRUE(Window().IsShown());
    EXPECT_EQ(AdvertPanel().ValuePurchaseText->GetText(),
              "+" + std::to_string(Configs.GeneralSettings.DiamondsByAds.ValuePurchase) + " DIAMONDS");
    const auto& offers = Configs.GeneralSettings.GoldByDiamonds;
    ASSERT_FALSE(offers.empty());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // Panels are numbered from 1 and offers from 0, so offer 0 belongs to
        // BuyGoldByDiamondsPanel1.
        auto* panel = Object(Panel + ("BuyGoldByDiamondsPanel" + std::to_string(i + 1))).GetComponent<BuyGoldByDiamondsPanelVew>();
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->ValuePurchaseText->GetText(), "+" + std::to_string(offers[i].ValuePurchase) + " GOLD") << i;
        EXPECT_EQ(panel->CostBuyText->GetText(), std::to_string(offers[i].CostBuyValue)) << i;
    }
    EXPECT_TRUE(OffersAdvert());
    EXPECT_FALSE(Notice().GameObject().ActiveSelf());
}

TEST_F(Shop, AdvertRewardTurnsTheButtonIntoTheCountdownUntilTheWaitEnds) {
    // Shortened before the start, so that the whole wait fits into a few simulated seconds.
    Content.Configs.GeneralSettings.UpdateTimeGetDiamondsByAdsInSeconds = 3;
    StartGame();
    Frames(2);
    OpenShop();
    const std::int32_t diamonds = Balance(ResourceType::Diamond);
    Click(std::string(Panel) + "BuyDiamondsByAdsPanel/BuyButton");
    EXPECT_EQ(RewardedPlacements, std::vector<std::string>{"rv_diamonds"});
    ASSERT_TRUE(Find<UIAdsView>()->GameObject().ActiveSelf());
    EXPECT_TRUE(OffersAdvert()) << "nothing is paid before the advert reports its reward";

    FinishRewardedVideo();
    EXPECT_EQ(Balance(ResourceType::Diamond), diamonds + Configs.GeneralSettings.DiamondsByAds.ValuePurchase);
    EXPECT_TRUE(CountsDown());
    EXPECT_EQ(AdvertPanel().TimerText->GetText(), "0:03");
    ASSERT_TRUE(Notice().GameObject().ActiveSelf());
    EXPECT_EQ(Notice().ResourceCountText->GetText(), std::to_string(Configs.GeneralSettings.DiamondsByAds.ValuePurchase));
    EXPECT_TRUE(Notice().DiamondImage->Enabled());
    EXPECT_FALSE(Notice().GoldImage->Enabled());
    // The time of the reward has to be in the save, since a restarted game can work out the rest
    // of the wait only from there.
    EXPECT_NE(ReadSave()["GeneralSettingsData"]["LastTimeGetDiamondsByAds"].get<std::int64_t>(), 0);

    // After 2.1 s the notice has closed by itself while the 3 s wait still runs; the further 1.0 s
    // below makes 3.1 s and takes it past its end.
    RunFor(2.1);
    EXPECT_FALSE(Notice().GameObject().ActiveSelf());
    EXPECT_TRUE(CountsDown());
    RunFor(1.0);
    // The wait ended with the shop open: the offer is back and the marker tells of it.
    EXPECT_TRUE(OffersAdvert());
    EXPECT_TRUE(MarkerShown());
    EXPECT_FALSE(SavedShopSeen());
}

TEST_F(Shop, OpeningSwitchesTheMarkerOffAndItStaysOffAcrossRestartsUntilTheNextWaitEnds) {
    StartGame();
    Frames(2);
    EXPECT_TRUE(MarkerShown()) << "a first start has the advert offer waiting";
    OpenShop();
    EXPECT_FALSE(MarkerShown());
    EXPECT_TRUE(SavedShopSeen());
    WatchAdvertForDiamonds();
    Click("MainMenu/ShopWindow/Window/Frame/TitleBar/CloseButton");
    EXPECT_FALSE(Window().IsShown());

    // Moves only the clock, as if the game had been closed for ten minutes.
    SetNow(Now.AddSeconds(600.0));
    Restart();
    EXPECT_FALSE(MarkerShown());
    EXPECT_TRUE(MainController::GeneralSettingsController->DiamondsByAdsExecuted);

    // Back half a second before the wait ends: it ends while playing, and the marker comes back.
    SetNow(Now.AddSeconds(Configs.GeneralSettings.UpdateTimeGetDiamondsByAdsInSeconds - 600.0 - 0.5));
    // The two shifts add up to 600 + (wait - 600 - 0.5), so the game comes back half a second
    // short of the full wait, with the marker still off.
    Restart();
    EXPECT_FALSE(MarkerShown());
    RunFor(1.1);
    EXPECT_TRUE(MarkerShown());
    EXPECT_FALSE(SavedShopSeen());
    // The marker has to come from the save this time, because the wait ended in the run before.
    Restart();
    EXPECT_TRUE(MarkerShown());
}

TEST_F(Shop, TheWaitEndingInASceneWithoutTheMenuShopStillBringsTheMarkerBack) {
    Content.Configs.GeneralSettings.UpdateTimeGetDiamondsByAdsInSeconds = 2;
    StartGame();
    Frames(2);
    OpenShop();
    WatchAdvertForDiamonds();
    Engine->Scenes().LoadScene(GameScenes::World);
    Frames(2);
    ASSERT_EQ(ActiveScene(), GameScenes::World);
    // The menu's window has gone; what listens now only clears the stored flag.
    EXPECT_EQ(MainController::GeneralSettingsController->GetDiamondsByAdsTimerFinished.Count(), 1u);
    // Outlasts the 2 s wait while no shop window exists to notice its end.
    RunFor(2.5);
    EXPECT_FALSE(MainController::GeneralSettingsController->DiamondsByAdsExecuted);
    EXPECT_FALSE(SavedShopSeen());
    // The new menu's window was not there when the wait ended, so it can only learn of it from the
    // stored flag.
    Engine->Scenes().LoadScene(GameScenes::MainMenu);
    Frames(2);
    EXPECT_TRUE(MarkerShown());
}

TEST_F(Shop, GoldSellsForExactlyItsDiamondPriceAndAShortPressChangesNothing) {
    StartGame();
    Frames(2);
    const GeneralSettingsConfig::GoldByDiamondsOffer offer = Configs.GeneralSettings.GoldByDiamonds[0];
    ResourcesController& resources = *MainController::ResourcesController;
    // Adds the difference between price and balance, so the diamonds match the price exactly. The
    // first press has to leave 0, and the second then finds nothing to pay with.
    resources.AddResource(ResourceType::Diamond, offer.CostBuyValue - Balance(ResourceType::Diamond));
    const std::int32_t gold = Balance(ResourceType::Gold);
    OpenShop();
    const std::string button = std::string(Panel) + "BuyGoldByDiamondsPanel1/BuyButton";

    Click(button);
    EXPECT_EQ(Balance(ResourceType::Diamond), 0);
    EXPECT_EQ(Balance(ResourceType::Gold), gold + offer.ValuePurchase);
    EXPECT_EQ(ReadSave()["ResourceDatas"][0]["Count"].get<std::int32_t>(), gold + offer.ValuePurchase);
    ASSERT_TRUE(Notice().GameObject().ActiveSelf());
    EXPECT_EQ(Notice().ResourceCountText->GetText(), std::to_string(offer.ValuePurchase));
    EXPECT_TRUE(Notice().GoldImage->Enabled());
    EXPECT_FALSE(Notice().DiamondImage->Enabled());

    // The notice of the first purchase has to be gone, or the check below could not tell whether
    // the failed press had opened one.
    RunFor(2.1);
    // The whole text is kept, so a change to any part of the save by the failed press would show.
    const std::string saved = *engine::Files::ReadAllText(Folder.File("PlayerData.json"));
    Click(button);
    EXPECT_EQ(Balance(ResourceType::Gold), gold + offer.ValuePurchase);
    EXPECT_EQ(Balance(ResourceType::Diamond), 0);
    EXPECT_FALSE(Notice().GameObject().ActiveSelf());
    EXPECT_EQ(*engine::Files::ReadAllText(Folder.File("PlayerData.json")), saved);
}

TEST_F(Shop, NotEnoughWindowsBuyMoreButtonOpensTheShop) {
    StartGame();
    Frames(2);
    // Opened directly instead of by a purchase that fails, since only the way from its button to
    // the shop is of interest.
    Find<NoEnoughResourcesWindowView>()->Show(ResourceType::Gold);
    Click("MainMenu/NoEnoughResourcesWindow/Frame/Body/BuyMoreButton");
    EXPECT_TRUE(Window().IsShown());
    EXPECT_FALSE(Find<NoEnoughResourcesWindowView>()->GameObject().ActiveSelf());
}

}  // namespace

// The shop as a player sees it, on a wide and on a phone-tall window: every offer on screen, its
// amount and price drawn, the advert offer's button green and the gold offers' light.
#include <gtest/gtest.h>

#include "Scenes/SharedPanels.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

class ShopScreen : public ::testing::TestWithParam<WindowSize> {};

TEST_P(ShopScreen, ShowsEveryOfferWithItsAmountAndPrice) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("shop-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    game.Engine().Scenes().FindObjectOfType<ShopWindowView>(true)->Show();
    game.Frames(2);
    const Image shot = game.Shot("open");
    ASSERT_TRUE(shot.Valid());
    const engine::UiRect screen{{0.0f, 0.0f}, {static_cast<float>(shot.Width), static_cast<float>(shot.Height)}};

    const std::string panel = "MainMenu/ShopWindow/Window/Panel";
    EXPECT_TRUE(Inside(game.Rect(panel), screen)) << "the window fits the screen";
    EXPECT_GT(MarkedPixels(shot, game.Rect(panel + "/Title")), 20) << "SHOP is written";

    const std::string advert = panel + "/BuyDiamondsByAdsPanel";
    EXPECT_LT(Distance(MainColor(shot, game.Rect(advert + "/BuyButton")), SharedPanels::StartColor), 0.1f);
    EXPECT_GT(MarkedPixels(shot, game.Rect(advert + "/ValuePurchaseText")), 20);
    EXPECT_LT(Distance(MainColor(shot, game.Rect(advert + "/Icon")), SharedPanels::DiamondColor), 0.1f);
    for (int i = 1; i <= 3; ++i) {
        const std::string offer = panel + "/BuyGoldByDiamondsPanel" + std::to_string(i);
        EXPECT_TRUE(Inside(game.Rect(offer), game.Rect(panel))) << offer;
        EXPECT_GT(MarkedPixels(shot, game.Rect(offer + "/ValuePurchaseText")), 20) << offer;
        EXPECT_LT(Distance(MainColor(shot, game.Rect(offer + "/Icon")), SharedPanels::GoldColor), 0.1f) << offer;
        EXPECT_LT(Distance(MainColor(shot, game.Rect(offer + "/BuyButton")), SharedPanels::ButtonColor), 0.1f) << offer;
        EXPECT_GT(MarkedPixels(shot, game.Rect(offer + "/BuyButton/Label")), 10) << offer << ": the price";
    }
    // The menu behind is dimmed: its start button is far from its own green.
    EXPECT_GT(Distance(MainColor(shot, game.Rect("MainMenu/StartButton")), SharedPanels::StartColor), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreen,
                         ::testing::Values(WindowSize{"wide", 1280, 720}, WindowSize{"tall", 330, 715}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

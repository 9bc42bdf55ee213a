// The shop as a player sees it, on a wide and on a phone-tall window: every offer on screen, its
// amount and price drawn, the advert offer's button green and the gold offers' light.
#include <gtest/gtest.h>

#include "UI/Kit/Palette.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

// Opens the shop over the main menu at two window sizes and measures the screenshot inside the
// rectangles that the UI objects report. Places come from game.Rect and colours from the picture,
// so a widget has to be both laid out and drawn to pass. The shot of the closed menu must come
// first, since its start button is the reference for the dimming check at the end.
class ShopScreen : public ::testing::TestWithParam<WindowSize> {};

TEST_P(ShopScreen, ShowsEveryOfferWithItsAmountAndPrice) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("shop-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    const std::string start = "MainMenu/SafeArea/StartButton";
    const engine::Color startBefore = MainColor(game.Shot("closed"), game.Rect(start));
    game.Engine().Scenes().FindObjectOfType<ShopWindowView>(true)->Show();
    game.Frames(2);
    const Image shot = game.Shot("open");
    // Stops the test here, because the checks below read pixels and an empty image has none.
    ASSERT_TRUE(shot.Valid());
    const engine::UiRect screen{{0.0f, 0.0f}, {static_cast<float>(shot.Width), static_cast<float>(shot.Height)}};

    const std::string panel = "MainMenu/ShopWindow/Window/Frame";
    EXPECT_TRUE(Inside(game.Rect(panel), screen)) << "the window fits the screen";
    EXPECT_GT(MarkedPixels(shot, game.Rect(panel + "/TitleBar/Title")), 20) << "SHOP is written";

    const std::string advert = panel + "/Body/BuyDiamondsByAdsPanel";
    // Distance is the largest difference in a single channel, so 0.15 bounds red, green and blue
    // each on its own.
    EXPECT_LT(Distance(MainColor(shot, game.Rect(advert + "/BuyButton")), Palette::Go), 0.15f);
    EXPECT_GT(MarkedPixels(shot, game.Rect(advert + "/ValuePurchaseText")), 20);
    EXPECT_GT(MarkedPixels(shot, game.Rect(advert + "/Icon")), 100) << "the diamond";
    for (int i = 1; i <= 3; ++i) {
        const std::string offer = panel + "/Body/BuyGoldByDiamondsPanel" + std::to_string(i);
        EXPECT_TRUE(Inside(game.Rect(offer), game.Rect(panel))) << offer;
        EXPECT_GT(MarkedPixels(shot, game.Rect(offer + "/ValuePurchaseText")), 20) << offer;
        EXPECT_GT(MarkedPixels(shot, game.Rect(offer + "/Icon")), 100) << offer << ": the gold";
        EXPECT_LT(Distance(MainColor(shot, game.Rect(offer + "/BuyButton")), Palette::Neutral), 0.15f) << offer;
        EXPECT_GT(MarkedPixels(shot, game.Rect(offer + "/BuyButton/Label")), 10) << offer << ": the price";
    }
    // The menu behind is dimmed.
    const engine::Color startBehind = MainColor(shot, game.Rect(start));
    // Brightness is compared as the sum of the channels: a button that summed to 1.5 with the shop
    // closed must now come out below 0.9.
    EXPECT_LT(startBehind.r + startBehind.g + startBehind.b, (startBefore.r + startBefore.g + startBefore.b) * 0.6f);
}

// The generated name ends the test's name, as in ".../wide", so it has to be made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreen,
                         ::testing::Values(WindowSize{"wide", 1280, 720}, WindowSize{"tall", 330, 715}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

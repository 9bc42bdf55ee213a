// The garage as a player sees it: the current train with its rows and carriage panel, a train for
// sale with its lock and price, and a locked one with its hint.
#include <gtest/gtest.h>

#include "Scenes/GameScenes.h"
#include "Scenes/SharedPanels.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

constexpr const char* Panel = "TrainsChanger/TrainPanel/";
constexpr const char* Purchase = "TrainsChanger/TrainPanel/UpdatingTrain/";
constexpr const char* Carriages = "TrainsChanger/TrainPanel/UpdatingTrain/BuyCarriagePanel/";

class GarageScreen : public ::testing::TestWithParam<WindowSize> {};

TEST_P(GarageScreen, ShowsTheTrainsRowsAndPurchaseAreaForABoughtAndAnUnboughtTrain) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("garage-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    game.Engine().Scenes().LoadScene(GameScenes::TrainsChanger);
    game.Frames(3);
    TrainsChangerView& screen = *game.Engine().Scenes().FindObjectOfType<TrainsChangerView>();

    const Image bought = game.Shot("bought");
    ASSERT_TRUE(bought.Valid());
    const engine::UiRect window{{0.0f, 0.0f}, {static_cast<float>(bought.Width), static_cast<float>(bought.Height)}};
    EXPECT_TRUE(Inside(game.Rect("TrainsChanger/TrainPanel"), window));
    for (const char* row : {"SpeedInfo", "IncomeInfo", "AccelerationInfo", "BrakingForceInfo"}) {
        const std::string path = std::string(Panel) + "TrainInfo/" + row;
        EXPECT_GT(MarkedPixels(bought, game.Rect(path + "/TitleText")), 20) << row;
        EXPECT_GT(MarkedPixels(bought, game.Rect(path + "/ValueText")), 10) << row;
        EXPECT_GT(MarkedPixels(bought, game.Rect(path + "/Slider")), 5) << row << ": the bar's fill";
    }
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Panel) + "TrainInfo/SpeedInfo/UpgradeButton")),
                       SharedPanels::StartColor), 0.1f);
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Purchase) + "TrainSelectedText")), 50);
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Carriages) + "BuyCarriageWithAdsButton")),
                       SharedPanels::StartColor), 0.1f);
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Carriages) + "BuyCarriageByGoldButton")),
                       SharedPanels::ButtonColor), 0.1f);
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Carriages) + "BuyCarriageByGoldButton/Label")), 10);
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Carriages) + "Caption")), 20);

    screen.ShowTrain(1);
    game.Frames(2);
    const Image forSale = game.Shot("for-sale");
    const engine::UiRect buy = game.Rect(std::string(Purchase) + "BuyTrainButton");
    EXPECT_LT(Distance(MainColor(forSale, buy), SharedPanels::StartColor), 0.1f);
    EXPECT_GT(MarkedPixels(forSale, game.Rect(std::string(Purchase) + "BuyTrainButton/Label")), 20) << "the price";
    EXPECT_GT(MainColor(forSale, game.Rect("TrainsChanger/LockImage")).r, 0.8f) << "the lock";
    // Where the carriage panel was, the purchase area's background shows now.
    EXPECT_GT(Distance(MainColor(forSale, game.Rect(std::string(Carriages) + "BuyCarriageWithAdsButton")),
                       SharedPanels::StartColor), 0.3f);
    EXPECT_GT(Distance(MainColor(forSale, game.Rect(std::string(Panel) + "TrainInfo/SpeedInfo/UpgradeButton")),
                       SharedPanels::StartColor), 0.3f) << "no upgrades for a train not bought";

    screen.ShowTrain(4);
    game.Frames(2);
    const Image locked = game.Shot("locked");
    EXPECT_GT(MarkedPixels(locked, game.Rect("TrainsChanger/TrainPanel/UpdatingTrain/OpenNMoreLocationsToUnlockText")), 100) << "the hint";
    EXPECT_GT(Distance(MainColor(locked, buy), SharedPanels::StartColor), 0.3f) << "no price for a locked train";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GarageScreen,
                         ::testing::Values(WindowSize{"wide", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

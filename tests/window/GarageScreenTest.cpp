// The garage as a player sees it: the current train with its rows and carriage panel, a train for
// sale with its lock and price, and a locked one with its hint.
#include <gtest/gtest.h>

#include "Scenes/GameScenes.h"
#include "CarriageView.h"
#include "UI/Kit/Palette.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "UI/UIAdsView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

// These prefixes end in a slash so that a child's name can be appended directly; the panel's own
// path needs the slash taken off.
constexpr const char* Rows = "TrainsChanger/TrainInfo/";
constexpr const char* Purchase = "TrainsChanger/UpdatingTrain/";
constexpr const char* Carriages = "TrainsChanger/UpdatingTrain/BuyCarriagePanel/";

// Holds no game of its own: the tests build their GameScreen from GetParam(), and put the size's
// name in the game's name so that the wide and tall runs keep separate data folders and
// screenshots.
class GarageScreen : public ::testing::TestWithParam<WindowSize> {};

// Walks one garage through three states, taking a shot of each: the bought train, train 1 for sale
// and train 4 locked. Rectangles come from the live scene and colours from the shots, so a shot
// has to be taken before the scene moves on.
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
    const engine::UiRect rows = game.Rect("TrainsChanger/TrainInfo");
    // Drops the trailing slash, leaving "TrainsChanger/UpdatingTrain", the panel itself.
    const engine::UiRect purchase = game.Rect(std::string(Purchase).substr(0, std::string(Purchase).size() - 1));
    EXPECT_TRUE(Inside(rows, window));
    EXPECT_TRUE(Inside(purchase, window));
    EXPECT_FALSE(Overlap(rows, purchase));
    EXPECT_FALSE(Overlap(game.Rect("TrainsChanger/TrainArea"), rows)) << "the train's area is above the panels";
    for (const char* row : {"SpeedInfo", "IncomeInfo", "AccelerationInfo", "BrakingForceInfo"}) {
        const std::string path = std::string(Rows) + row;
        EXPECT_GT(MarkedPixels(bought, game.Rect(path + "/TitleText")), 20) << row;
        EXPECT_GT(MarkedPixels(bought, game.Rect(path + "/ValueText")), 10) << row;
        // The main colour is used because it ignores small marks over the bar. A fill too narrow
        // to have inner pixels would read as black, not gold.
        EXPECT_LT(Distance(MainColor(bought, game.Rect(path + "/Slider/Track/Fill")), Palette::Gold), 0.15f) << row;
    }
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Rows) + "SpeedInfo/UpgradeButton")), Palette::Go), 0.15f);
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Purchase) + "TrainSelectedText")), 50);
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Carriages) + "BuyCarriageWithAdsButton")), Palette::Go), 0.15f);
    EXPECT_LT(Distance(MainColor(bought, game.Rect(std::string(Carriages) + "BuyCarriageByGoldButton")), Palette::Neutral),
              0.15f);
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Carriages) + "BuyCarriageByGoldButton/Label")), 10) << "the price";
    EXPECT_GT(MarkedPixels(bought, game.Rect(std::string(Carriages) + "Caption")), 20);

    // The train stands in its area, the locomotive in the middle third, and it is drawn: much more of
    // the area differs from the floor and sky with it than without it.
    const engine::UiRect area = game.Rect("TrainsChanger/TrainArea");
    const engine::Camera& camera = *game.Engine().Scenes().FindObjectOfType<engine::Camera>();
    const std::vector<CarriageView*> carriages = game.Engine().Scenes().FindObjectsOfType<CarriageView>();
    // An assertion that stops the test, because carriages[0] is read next. That first entry is
    // taken to be the locomotive.
    ASSERT_EQ(carriages.size(), 2u);
    const engine::Vector3 head = camera.WorldToScreenPoint(carriages[0]->Transform().Position());
    EXPECT_TRUE(area.Contains({head.x, head.y}));
    // The bounds of the middle third: for an area from 100 to 1000 across, the locomotive has to
    // stand between 400 and 700.
    EXPECT_GT(head.x, area.Min.x + area.Size().x / 3.0f);
    EXPECT_LT(head.x, area.Max.x - area.Size().x / 3.0f);
    engine::GameObject& train = game.Object("DisplayTrack/Train");
    train.SetActive(false);
    // A shot shows the last drawn frame, so one must run after the train is hidden or the picture
    // would still hold it.
    game.Frames(1);
    // Floor, sky and whatever else stands in the area are counted here, so that the subtraction
    // below leaves the train's own share.
    const int withoutTrain = MarkedPixels(game.Shot("no-train"), area);
    train.SetActive(true);
    // The train has to add more than 4% of the area: 7200 pixels for an area of 600 by 300. A
    // share, unlike a fixed count, suits both window sizes.
    EXPECT_GT(MarkedPixels(bought, area) - withoutTrain, static_cast<int>(area.Size().x * area.Size().y * 0.04f));

    screen.ShowTrain(1);
    game.Frames(2);
    const Image forSale = game.Shot("for-sale");
    // This rectangle is used again for the locked train, where the same pixels must no longer show
    // the button's colour.
    const engine::UiRect buy = game.Rect(std::string(Purchase) + "BuyTrainButton");
    EXPECT_LT(Distance(MainColor(forSale, buy), Palette::Go), 0.15f);
    EXPECT_GT(MarkedPixels(forSale, game.Rect(std::string(Purchase) + "BuyTrainButton/Label")), 20) << "the price";
    EXPECT_GT(MarkedPixels(forSale, game.Rect("TrainsChanger/TrainArea/LockImage")), 100) << "the lock";
    // Where the carriage panel was, the purchase area's background shows now.
    EXPECT_GT(Distance(MainColor(forSale, game.Rect(std::string(Carriages) + "BuyCarriageWithAdsButton")), Palette::Go), 0.3f);
    EXPECT_GT(Distance(MainColor(forSale, game.Rect(std::string(Rows) + "SpeedInfo/UpgradeButton")), Palette::Go), 0.3f)
        << "no upgrades for a train not bought";

    screen.ShowTrain(4);
    game.Frames(2);
    const Image locked = game.Shot("locked");
    EXPECT_GT(MarkedPixels(locked, game.Rect(std::string(Purchase) + "OpenNMoreLocationsToUnlockText")), 100) << "the hint";
    EXPECT_GT(Distance(MainColor(locked, buy), Palette::Go), 0.3f) << "no price for a locked train";
}

// Compares the same garage before and after the overlay opens, so the dimming is measured against
// the screen itself and not against a fixed colour.
TEST_P(GarageScreen, AdvertOverlayDimsTheScreenAndShowsItsMarkInTheMiddle) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("garage-advert-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    game.Engine().Scenes().LoadScene(GameScenes::TrainsChanger);
    game.Frames(3);
    const Image before = game.Shot("before");
    game.Engine().Scenes().FindObjectOfType<TrainsChangerView>()->AdsView->Show({});
    game.Frames(2);
    const Image waiting = game.Shot("waiting");
    ASSERT_TRUE(waiting.Valid());
    const engine::UiRect window{{0.0f, 0.0f}, {static_cast<float>(waiting.Width), static_cast<float>(waiting.Height)}};
    const engine::UiRect frame = game.Rect("TrainsChanger/AdsView/Frame");
    EXPECT_TRUE(Inside(frame, window));
    EXPECT_GT(MarkedPixels(waiting, game.Rect("TrainsChanger/AdsView/Frame/AdvertIcon")), 100) << "the advert mark";
    EXPECT_GT(MarkedPixels(waiting, game.Rect("TrainsChanger/AdsView/Frame/Loading")), 20) << "the waiting dots";
    // Outside the window the garage shows through, darker.
    const engine::Color under = before.At(4, waiting.Height / 2), over = waiting.At(4, waiting.Height / 2);
    // The three channels together must fall below 60% of what they were: a sum of 1.5 has to drop
    // under 0.9. The probe is four pixels from the left edge, so the advert frame must not reach
    // that far.
    EXPECT_LT(over.r + over.g + over.b, (under.r + under.g + under.b) * 0.6f);
}

// Runs both tests at both sizes; the last argument names the runs "wide" and "tall" in place of
// numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, GarageScreen,
                         ::testing::Values(WindowSize{"wide", 1280, 720}, WindowSize{"tall", 330, 715}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

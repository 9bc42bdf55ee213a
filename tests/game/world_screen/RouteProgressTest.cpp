// The displays along the route and the windows that close it: the progress bar's marks, the stopping gauge,
// the gold flash, the route-complete window's rows and its tripled reward, the ways out.
#include "game/world_screen/WorldScreenFixture.h"

#include <algorithm>

#include "UI/World/RouteEndRewardItem.h"
#include "UI/World/ScorePanelView.h"
#include "UI/World/UIProgressBar.h"
#include "UI/World/UIProgressBarIcon.h"
#include "UI/World/UITrainStop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/TestFolder.h"

namespace {

using namespace world_screen_test;

constexpr const char* Bar = "WorldScreen/SafeArea/ProgressBar";
constexpr const char* Rows = "WorldScreen/RouteCompleteWindow/Frame/Body/RewardPanel/";

struct NormalizeCase {
    std::vector<double> Distances;
    std::vector<double> Shares;
};

TEST(ProgressBarShares, EachStationsShareOfTheRouteAndNoneOfAnEmptyOne) {
    const std::vector<NormalizeCase> cases{
        {{300.0, 100.0}, {0.0, 0.75, 1.0}},
        {{0.0, 0.0}, {0.0, 0.0, 0.0}},  // a route of no length: every mark at the start, no division by zero
        {{}, {0.0}},
    };
    for (const NormalizeCase& c : cases) {
        double total = 0.0;
        for (const double d : c.Distances) total += d;
        EXPECT_EQ(UIProgressBar::NormalizeDistances(c.Distances, total), c.Shares);
    }
    EXPECT_EQ(UIProgressBar::Fraction(5.0, 0.0), 0.0);
}

struct RouteProgress : WorldScreen {
    UIProgressBar& ProgressBar() const { return *View().ProgressBar; }
    engine::Color MarkColor(std::size_t i) const {
        return ProgressBar().icons[i]->GameObject().GetComponent<engine::Image>()->GetColor();
    }
    bool FX(std::size_t i) const { return ProgressBar().icons[i]->FX->ActiveSelf(); }
};


TEST_F(RouteProgress, OneMarkPerStationByItsShareOfTheRouteColouredWhenTheTrainStops) {
    OpenWorld("st_04", "st_03");
    const std::vector<double>& distances = Train().GetAllDistances();
    ASSERT_EQ(distances.size(), 3u);
    ASSERT_EQ(ProgressBar().icons.size(), 4u);
    const float width = Object(Bar).GetComponent<engine::RectTransform>()->Size().x;
    double covered = 0.0, total = distances[0] + distances[1] + distances[2];
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) covered += distances[i - 1];
        // The share is a double, so the sum is too; only the position is single.
        EXPECT_EQ(ProgressBar().icons[i]->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition.x,
                  static_cast<float>(-width / 2.0f + width * (covered / total)))
            << i;
    }
    View().SpeedSlider->SetValue(1.0f);
    RunFor(3.0);
    const double fraction = Train().GetProgress() / total;
    ASSERT_GT(fraction, 0.0);
    EXPECT_EQ(ProgressBar().trainIcon->GameObject().GetComponent<engine::RectTransform>()->AnchoredPosition.x,
              static_cast<float>(width * fraction - width / 2.0f));
    EXPECT_EQ(ProgressBar().progressbarFill->FillAmount(), static_cast<float>(fraction));
    EXPECT_TRUE(MarkColor(0) == UIProgressBar::GoodStopColor);
    EXPECT_FALSE(MarkColor(1) == UIProgressBar::GoodStopColor);

    Audio.Sounds.clear();
    View().MarkStationVisit(1, true);
    View().MarkStationVisit(2, false);
    View().MarkStationVisit(-1, true);
    View().MarkStationVisit(4, true);
    EXPECT_TRUE(MarkColor(1) == UIProgressBar::GoodStopColor);
    EXPECT_TRUE(FX(1));
    EXPECT_TRUE(MarkColor(2) == UIProgressBar::BadStopColor);
    EXPECT_FALSE(FX(2));
    EXPECT_EQ(Audio.Sounds, std::vector<std::string>{"Reward"});
    // Made once, on the first frame.
    Frames(3);
    EXPECT_EQ(Object(std::string(Bar) + "/Icons").GetComponentsInChildren<UIProgressBarIcon>().size(), 4u);
}

TEST_F(RouteProgress, MarksMadeElsewhereThanUnderTheBarOrWithoutATemplateAreMadeOnce) {
    StartGame();
    Frames(1);
    MainController::Instance->WorldLoadingSettings = WorldLoadingSettings(std::string("st_04"), std::string("st_03"));
    Engine->Scenes().LoadScene(GameScenes::World);
    // Before the bar's first frame: its marks go to a root outside it.
    engine::GameObject& elsewhere = Object("WorldScreen/SafeArea").CreateChild("Elsewhere");
    elsewhere.AddComponent<engine::RectTransform>();
    ProgressBar().iconsRoot = &elsewhere;
    Frames(4);
    EXPECT_EQ(elsewhere.GetComponentsInChildren<UIProgressBarIcon>().size(), 4u);
    EXPECT_EQ(ProgressBar().icons.size(), 4u);

    // A bar whose mark template is missing (here: switched off) copies nothing, and says so once.
    shell_test::LogCapture log;
    Engine->Scenes().LoadScene(GameScenes::World);
    Object(std::string(Bar) + "/StationMark").SetActive(false);
    Frames(3);
    EXPECT_TRUE(ProgressBar().icons.empty());
    int warnings = 0;
    for (const std::string& line : log.Lines()) warnings += line.find("has no station mark") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(RouteProgress, TheGaugeNeedleMovesRightThroughTheStationAndTheGaugeGoesAfterIt) {
    OpenWorld("st_04", "st_03");
    View().SpeedSlider->SetValue(1.0f);
    UITrainStop& gauge = *View().TrainStop;
    ASSERT_TRUE(RunUntil([&] { return Train().GetStationIndex() == 0 && gauge.GameObject().ActiveSelf(); }));
    EXPECT_EQ(gauge.mark, static_cast<float>(Train().GetAllDistances()[0]));
    std::vector<float> needle;
    float expected = 0.0f;
    RunUntil([&] {
        if (!gauge.GameObject().ActiveSelf()) return true;
        needle.push_back(gauge.trainGauge->GetComponent<engine::RectTransform>()->AnchoredPosition.x);
        expected = (Train().GetProgress() - gauge.mark) * gauge.factor;
        return false;
    });
    ASSERT_GE(needle.size(), 3u);
    EXPECT_TRUE(std::is_sorted(needle.begin(), needle.end()));
    // Left of the gauge's origin before the station's position along the route, right of it after.
    EXPECT_LT(needle.front(), 0.0f);
    EXPECT_EQ(needle.back(), expected);
    EXPECT_FALSE(gauge.GameObject().ActiveSelf());
    // The stop point the needle aims at is the origin.
    EXPECT_EQ(Object(std::string(Hud) + "TrainStop/StopPoint").GetComponent<engine::RectTransform>()->AnchoredPosition.x,
              0.0f);
}

TEST_F(RouteProgress, TwoQuickFlashesShowTheSecondAmountAndHideWhenTheFirstEnds) {
    OpenWorld();
    ScorePanelView& score = *View().ScorePanelView;
    View().ShowScorePanel(30);
    RunFor(1.0);
    View().ShowScorePanel(45);
    EXPECT_EQ(score.GoldText->GetText(), "45");
    RunFor(score.DurationShowing - 1.0 + 0.05);
    EXPECT_FALSE(score.GameObject().ActiveSelf());
}

struct RowsCase {
    const char* Name;
    std::int32_t Station, Task, Diamonds;
    bool IsTask;
    // Gold, diamonds and check of the station, task and total rows; whether the task row and the buttons show.
    std::vector<std::string> Rows;
    bool TaskRow, Again, Advert;
};

class RouteCompleteRows : public WorldScreenGame, public ::testing::TestWithParam<RowsCase> {
public:
    std::string Row(const char* name) const {
        const RouteEndRewardItem& item = *Object(std::string(Rows) + name).GetComponent<RouteEndRewardItem>();
        return item.goldText->GetText() + (item.diamondsPanel->ActiveSelf() ? " " + item.diamondsText->GetText() : "") +
               (item.check->ActiveSelf() ? " check" : "");
    }
};

TEST_P(RouteCompleteRows, StationTaskAndTotalRowsAndTheButtonsOfTheReward) {
    const RowsCase& c = GetParam();
    OpenWorld();
    View().ShowRouteCompleteWindow(c.Station, c.Task, c.Diamonds, c.IsTask);
    EXPECT_EQ((std::vector<std::string>{Row("StationReward"), Row("TaskReward"), Row("TotalReward")}), c.Rows);
    EXPECT_EQ(Shows(std::string(Rows) + "TaskReward"), c.TaskRow);
    EXPECT_EQ(Shows("WorldScreen/RouteCompleteWindow/Frame/Body/AgainButton"), c.Again);
    EXPECT_EQ(Shows("WorldScreen/RouteCompleteWindow/Frame/Body/ShowAdsButton"), c.Advert);
    // MENU stands beside AGAIN, or alone in the middle.
    const auto middle = [this](const std::string& path) {
        return Object("WorldScreen/RouteCompleteWindow/Frame/Body" + path).GetComponent<engine::RectTransform>()->ScreenRect().Center().x;
    };
    EXPECT_EQ(std::fabs(middle("/MenuButton") - middle("")) < 0.5f, !c.Again);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteCompleteRows,
    ::testing::Values(RowsCase{"Task", 30, 500, 2, true, {"30 check", "500 2 check", "530 2"}, true, false, true},
                      RowsCase{"FreeDrive", 60, 0, 0, false, {"60 check", "0 check", "60"}, false, true, true},
                      // Passed through the finish of a free drive: nothing to triple.
                      RowsCase{"NothingEarned", 0, 0, 0, false, {"0", "0 check", "0"}, false, true, false}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.Name); });

TEST_F(RouteProgress, TheRewardAdvertPaysTheRouteTwiceMoreAndNoInterstitialFollows) {
    const Autopilot& autopilot = Autoplay(std::make_pair(std::string("st_01"), std::string("st_02")), true);
    ASSERT_TRUE(RunUntil([&] { return !Asked.empty(); }));
    EXPECT_EQ(Asked, std::vector<std::string>{"rv rv_route_end"});
    // The finish of a free drive pays the train's income twice, once already.
    const std::int32_t reward = 2 * TheTrain().StationIncomeInGold();
    const std::int32_t gold = Balance(ResourceType::Gold);
    ScriptDraws({0.0f});
    FinishRewardedVideo();
    ASSERT_TRUE(RunUntil([&] { return autopilot.IsFinished(); }, 600));
    EXPECT_EQ(Balance(ResourceType::Gold), gold + 2 * reward);
    // An interstitial was certain by the draw; after the reward advert none is asked for.
    EXPECT_EQ(Asked, std::vector<std::string>{"rv rv_route_end"});
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
}

TEST_F(RouteProgress, AfterTheRewardTheRowsShowThreeTimesTheFirstAmounts) {
    OpenWorld();
    View().ShowRouteCompleteWindow(30, 500, 2, true);
    const std::int32_t gold = Balance(ResourceType::Gold);
    View().RouteCompleteWindowView->TakeXResourcesForRoute();
    EXPECT_EQ(Label(std::string(Rows) + "StationReward/GoldText").GetText(), "90");
    EXPECT_EQ(Label(std::string(Rows) + "TaskReward/GoldText").GetText(), "1500");
    EXPECT_EQ(Label(std::string(Rows) + "TaskReward/DiamondsPanel/DiamondsText").GetText(), "6");
    EXPECT_EQ(Label(std::string(Rows) + "TotalReward/GoldText").GetText(), "1590");
    EXPECT_FALSE(Shows("WorldScreen/RouteCompleteWindow/Frame/Body/ShowAdsButton"));
    // No route was completed here, so there is nothing to pay again.
    EXPECT_EQ(Balance(ResourceType::Gold), gold);
}

TEST_F(RouteProgress, AgainDrivesTheRouteAgainAndKeepsARunningBuffsSeconds) {
    OpenWorld("st_01", "st_02");
    SetBalance(ResourceType::Diamond, 5);
    View().AccelerationBuffButtonDown();
    View().AccelerationBuffPanel->IncreaseSpeedBy5DiamondsButtonDown();
    RunFor(2.05);
    const std::int32_t seconds = Settings().GetRemainingAccelerationBuffTimerSeconds();
    View().ShowRouteCompleteWindow(50, 0, 0, false);
    ScriptDraws({0.0f});
    View().RouteCompleteWindowView->AgainButtonDown();
    // The reload chance, with the route-end placement.
    EXPECT_EQ(Asked.back(), "i i_route_end");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == GameScenes::World; }, 30));
    EXPECT_EQ(Settings().GetRemainingAccelerationBuffTimerSeconds(), seconds);
    RunFor(1.05);
    EXPECT_EQ(Settings().GetRemainingAccelerationBuffTimerSeconds(), seconds - 1);
}

}  // namespace

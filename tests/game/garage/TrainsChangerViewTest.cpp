// The garage screen's rules: the arrows at both ends, the carriage offers by count, the number forms
// of the rows, the upgrade reports, the unlock hint, and the mends around full trains and upgrades.
#include "UI/TrainsChanger/TrainsChangerView.h"

#include <locale>

#include <gtest/gtest.h>

#include "CarriageView.h"
#include "Controllers/TrainController.h"
#include "Models/World/Paths/BezierPath.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/TrainsChanger/TrainLocationView.h"
#include "World/WayPointView.h"
#include "UI/TrainsChanger/ChangingTrainView.h"
#include "UI/TrainsChanger/TrainParameterInfoView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"
#include "game/garage/GarageFixture.h"

namespace {

using namespace garage_test;

// Each test opens the garage, acts through button clicks or direct calls on the screen, and reads
// the result back from scene objects, the train controller, the event log or the save file. Direct
// calls stand in where the button in question is hidden, so that the rule behind the button is
// tested too and not just its visibility.
struct Garage : ::testing::Test, GarageFixture {
    bool PreviousShown() const { return Shows("TrainsChanger/TrainArea/ChangingTrain/ShowPreviousTrainButton"); }
    bool NextShown() const { return Shows("TrainsChanger/TrainArea/ChangingTrain/ShowNextTrainButton"); }
    NoEnoughResourcesWindowView& NotEnough() const { return *Find<NoEnoughResourcesWindowView>(); }
    // Picks the upgrade reports out of the log by their prefix, in the order they went out, so
    // that events of other kinds do not disturb the counts.
    std::vector<std::string> Upgrades() const {
        std::vector<std::string> found;
        for (const std::string& e : Analytics.Events)
            if (e.starts_with("train_upgrade")) found.push_back(e);
        return found;
    }
};

TEST_F(Garage, OpensOnTheCurrentTrainAndItsArrowsStopAtBothEnds) {
    OpenGarage();
    ASSERT_EQ(Trains().Trains.size(), 5u);
    EXPECT_EQ(Screen().GetCurrentTrainIndex(), Trains().GetCurrentTrainIndex());
    // The loop ends on train 4, the last one, and the clicks below start from there.
    for (int i = 0; i < 5; ++i) {
        Screen().ShowTrain(i);
        EXPECT_EQ(PreviousShown(), i != 0) << i;
        EXPECT_EQ(NextShown(), i != 4) << i;
    }
    // The arrows themselves, one press each way, and no wrap-around past the ends.
    Click("TrainsChanger/TrainArea/ChangingTrain/ShowPreviousTrainButton");
    EXPECT_EQ(Screen().GetCurrentTrainIndex(), 3);
    // Called directly because the arrow is hidden at the first train. From 3 the four calls give
    // 2, 1, 0 and 0 again; a wrap-around would end on 4.
    for (int i = 0; i < 4; ++i) Find<ChangingTrainView>()->ShowPreviousTrainButtonDown();
    EXPECT_EQ(Screen().GetCurrentTrainIndex(), 0);
    Click("TrainsChanger/TrainArea/ChangingTrain/ShowNextTrainButton");
    EXPECT_EQ(Screen().GetCurrentTrainIndex(), 1);
    EXPECT_EQ(Shown().TrainId(), Trains().GetTrain(1)->TrainId());
}

TEST_F(Garage, DisplayTrackShowsTheOwnedCarriagesHeadAtTrainShiftAndTheRestAtTheirShiftsBehind) {
    OpenGarage();
    const TrainLocationView& location = *Find<TrainLocationView>();
    std::vector<WayPointPtr> wayPoints;
    // The path is rebuilt from the location's own markers, so the expected positions lie on the
    // same curve as the carriages on display.
    for (const WayPointView* marker : location.PathForTrainsWayPointViews) wayPoints.push_back(marker->WayPoint());
    const BezierPath path(wayPoints);
    // Showing another train replaces the carriages, and a destroyed view that the search still
    // returns must not be counted as shown.
    const auto shown = [this] {
        std::vector<CarriageView*> views;
        for (CarriageView* view : Engine->Scenes().ActiveScene().FindObjectsOfType<CarriageView>())
            if (!view->GameObject().IsDestroyed()) views.push_back(view);
        return views;
    };

    // Going to another train and back proves that the carriages of the train shown before are
    // cleared away and do not pile up.
    for (const int index : {0, 4, 0}) {
        Screen().ShowTrain(index);
        Frames(1);
        const Train& train = Shown();
        const std::vector<CarriageView*> views = shown();
        // This must stop the test on a mismatch, because the loop below reads views by index and
        // takes views[0] as the head.
        ASSERT_EQ(views.size(), static_cast<std::size_t>(train.CarriagesCount())) << index;
        for (std::size_t k = 0; k < views.size(); ++k) {
            const CarriageView& view = *views[k];
            // Shifts are counted from the tail of a full train, whatever number is owned. With a
            // maximum of 4, spacing s and head gap f, the head is at f + 3s, the next carriage at
            // 3s and the third at 2s. Buying a carriage therefore leaves the others where they
            // are.
            const float max = static_cast<float>(train.MaxCarriagesCount());
            const float shift = k == 0 ? train.FirstCarriageShift() + train.CarriageShift() * (max - 1.0f)
                                       : train.CarriageShift() * (max - static_cast<float>(k));
            EXPECT_EQ(view.CarriageShift(), shift) << index << "/" << k;
            // Placed by the drive's own placement, at TrainShift for the head and its spacing behind.
            engine::GameObject probeObject("probe");
            // The probe is made after the views were gathered, so it is not among them, and it
            // goes out of scope before the next carriage is checked.
            CarriageView& probe = probeObject.AddComponent<CarriageView>();
            // Taking off the head's shift puts the head exactly at TrainShift. In the example
            // above the second carriage comes to TrainShift - f and the third to TrainShift - f -
            // s.
            TrainController::UpdateCarriageView(path, train, probe, location.TrainShift - views[0]->CarriageShift() + shift);
            EXPECT_EQ(view.Transform().Position(), probe.Transform().Position()) << index << "/" << k;
            const engine::Quaternion rotation = view.Transform().Rotation(), expected = probe.Transform().Rotation();
            // All four components are compared exactly: both sides should come from the same
            // calculation, so no tolerance is needed.
            EXPECT_TRUE(rotation.x == expected.x && rotation.y == expected.y && rotation.z == expected.z &&
                        rotation.w == expected.w)
                << index << "/" << k;
            // A carriage may lack some of the three cameras; those it has must be off in the
            // garage.
            for (const engine::GameObject* camera : {view.Cam1, view.Cam2, view.Cam3})
                if (camera) {
                    EXPECT_FALSE(camera->ActiveSelf()) << index << "/" << k;
                }
        }
    }

    // A carriage bought appears at once behind the others.
    Trains().BuyCarriage(Shown());
    // The purchase went straight to the controller, so the screen is told to redraw before the
    // carriages are counted again.
    Screen().UpdateTrainView(Screen().GetCurrentTrain());
    Frames(1);
    EXPECT_EQ(shown().size(), static_cast<std::size_t>(Shown().CarriagesCount()));
}

// Trains with the wanted counts are built by hand and given to the upgrade area directly, so no
// purchase or save is needed to reach a case. In the table, count is the number of carriages
// owned: the second and fourth carriage cost diamonds, the third costs gold or an advert.
TEST_F(Garage, CarriageOffersFollowTheCount) {
    OpenGarage();
    struct Case {
        std::int32_t count;
        bool panel, gold, diamonds, advert;
    };
    // train_01 has four carriages; a saved count of 6 lies beyond them.
    const Case cases[] = {{1, true, false, true, false}, {2, true, true, false, true}, {3, true, false, true, false},
                          {4, false, false, false, false}, {6, false, false, false, false}};
    const TrainConfig& config = Configs.Trains.TrainConfigs[0];
    UpdatingTrainView& area = *Find<UpdatingTrainView>();
    for (const Case& c : cases) {
        Train train(TrainData(false, config.TrainId, true, c.count), config);
        area.UpdateView(train);
        EXPECT_EQ(Shows(std::string(CarriagePanel)), c.panel) << c.count;
        // With no panel there are no offers to read. Leaving here also keeps the lookup below in
        // range, since a count of 4 or 6 has no next carriage.
        if (!c.panel) continue;
        EXPECT_EQ(Shows(std::string(CarriagePanel) + "BuyCarriageByGoldButton"), c.gold) << c.count;
        EXPECT_EQ(Shows(std::string(CarriagePanel) + "BuyCarriageByDiamondsButton"), c.diamonds) << c.count;
        EXPECT_EQ(Shows(std::string(CarriagePanel) + "BuyCarriageWithAdsButton"), c.advert) << c.count;
        // The panel advertises the carriage about to be bought. Its index from zero equals the
        // count owned, so with 1 owned the income comes from CarriageConfigs[1], the second
        // carriage.
        EXPECT_EQ(TextOf(std::string(CarriagePanel) + "BuyCarriageIncomeGoldCount"),
                  std::to_string(config.CarriageConfigs[static_cast<std::size_t>(c.count)].StationIncomeInGold));
        // Exactly one of the two prices is on offer for each count that shows the panel, so the
        // gold flag alone decides which label to read.
        const std::string price = c.gold ? "BuyCarriageByGoldButton/Label" : "BuyCarriageByDiamondsButton/Label";
        EXPECT_EQ(TextOf(CarriagePanel + price),
                  std::to_string(c.gold ? config.CarriageCostInGold : config.CarriageCostInDiamonds));
    }
}

// A comma for the decimal point, as some locales have it.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(GarageTexts, ValuesAndGainsInTheirNumberFormsWithAPointWhateverTheLocale) {
    // The new locale takes ownership of the facet, so nothing deletes it by hand. The call returns
    // the previous global locale, which is kept to be put back at the end.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // 2.1 + 0.1 is the braking of a train of 2.1 after one upgrade: the float just below 2.2.
    const std::pair<float, const char*> values[] = {{0.5f, "0.50"},  {12.5f, "12.5"},    {150.0f, "150"},
                                                    {12345.0f, "12345.00"}, {-3.0f, "0.00"}, {2.1f, "2.1"},
                                                    {2.1f + 0.1f, "2.2"}, {0.999f, "1.00"}, {1.0f, "1"},
                                                    {0.125f, "0.13"}, {12345.125f, "12345.13"}};
    // Values below 1 and from 12345 up carry two decimals, those between drop needless zeros, and
    // a negative value is held at zero. The choice follows the value before rounding: 0.999 gives
    // 1.00 while 1.0 gives 1. 0.125 is exact in binary, and its half goes up to 0.13 instead of to
    // the even 0.12.
    for (const auto& [value, text] : values) EXPECT_EQ(TrainParameterInfoView::GetValueText(value), text) << value;
    // Gains differ from values: 0.5 is +0.5 here but 0.50 above, and two decimals for whole
    // numbers appear already at 1000. The sign is a fixed plus, so -2 reads +2.
    const std::pair<float, const char*> gains[] = {{0.5f, "+0.5"}, {0.25f, "+0.25"}, {1000.0f, "+1000.00"}, {15.0f, "+15"},
                                                   {0.1f, "+0.1"}, {0.375f, "+0.38"}, {-2.0f, "+2"}};
    for (const auto& [gain, text] : gains) EXPECT_EQ(TrainParameterInfoView::GetUpgradeValueText(gain), text) << gain;
    // The global locale belongs to the whole process; left in place, the comma would reach the
    // tests that run afterwards.
    std::locale::global(before);
}

TEST_F(Garage, RowsShowTheShownTrainsValuesWithPricesAndTheBarAgainstTheFleetMaximum) {
    OpenGarage();
    const Train& train = Shown();
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/TitleText"), "SPEED:");
    // The expected text goes through the same formatter as the row, so this checks which value
    // lands in which row. The number forms themselves are covered by GarageTexts.
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/ValueText"), TrainParameterInfoView::GetValueText(train.RealEngineSpeedMax()));
    EXPECT_EQ(TextOf(std::string(Rows) + "IncomeInfo/ValueText"), std::to_string(train.StationIncomeInGold()));
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/UpgradeButton/Label"),
              TrainParameterInfoView::GetUpgradeValueText(train.ValueOfUpgradeSpeed()));
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/UpgradeButton/CostInGoldText"), std::to_string(train.CostInGoldOfUpgradeSpeed()));
    // The bar is the train's speed as a share of the fleet maximum, so a full bar means
    // EngineSpeedMax and not this train's own limit.
    EXPECT_FLOAT_EQ(Object(std::string(Rows) + "SpeedInfo/Slider").GetComponent<engine::Slider>()->Value(),
                    train.RealEngineSpeedMax() / Configs.Trains.EngineSpeedMax);
    // The income row has no upgrade button object at all, unlike the speed row of an unbought
    // train, where the button exists but is hidden.
    EXPECT_EQ(Engine->Scenes().ActiveScene().Find(std::string(Rows) + "IncomeInfo/UpgradeButton"), nullptr);
    // A train not bought shows its values but sells no upgrade.
    Screen().ShowTrain(1);
    EXPECT_FALSE(Shows(std::string(Rows) + "SpeedInfo/UpgradeButton"));
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/ValueText"),
              TrainParameterInfoView::GetValueText(Trains().GetTrain(1)->RealEngineSpeedMax()));
}

TEST(GarageReports, UpgradeLevelsCrossedByEachCount) {
    analytics_test::EventLog analytics{"garage_upgrade_test"};
    // The lambda returns a reference, so the config has to be static to outlive the call.
    const TrainConfig& config = [] {
        static TrainConfig c;
        c.TrainId = "T1";
        return c;
    }();
    const Train train(TrainData(false, "T1", true, 2), config);
    struct Case {
        std::int32_t maxCount;
        std::int32_t count;
        std::vector<std::string> levels;
    };
    // The levels are 10, 15, 50, 75 and 100 percent of the maximum, and a count reports those it
    // crosses since the count before. With a maximum of 4, the first upgrade is 25% and passes 10
    // and 15. At the full count each level still crossed is reported as MAX: with a maximum of 2
    // the second step passes 75 and 100, hence two; with a maximum of 1 the only step passes all
    // five.
    const std::vector<Case> cases = {
        {4, 1, {"10%", "15%"}}, {4, 2, {"50%"}}, {4, 3, {"75%"}}, {4, 4, {"MAX"}},
        {2, 1, {"10%", "15%", "50%"}}, {2, 2, {"MAX", "MAX"}},
        {1, 1, {"MAX", "MAX", "MAX", "MAX", "MAX"}},
        {0, 1, {}},  // no upgrades on offer: nothing to report, and no division by zero
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so that the comparison covers one call, including the
        // number and order of its events.
        analytics.Events.clear();
        // The count and its maximum are passed in and count is the number after the purchase,
        // which is why 4 of 4 already reports MAX.
        TrainsChangerView::ReportTrainUpgrade(train, TrainParameterType::Acceleration, c.count, c.maxCount);
        std::vector<std::string> expected;
        for (const std::string& level : c.levels) expected.push_back("train_upgrade train=T1 upgrade=Acceleration level=" + level);
        EXPECT_EQ(analytics.Events, expected) << c.count << " of " << c.maxCount;
    }
}

TEST_F(Garage, LockedTrainShowsHowManyMoreLocationsItNeedsAndAnUnlockedOneItsPrice) {
    EXPECT_EQ(UpdatingTrainView::GetUnlockHint(2), "OPEN 2 MORE \r\n LOCATIONS TO UNLOCK");
    OpenGarage();
    const std::size_t unlocked = MainController::LocationsController->GetUnlockedLocationsCount();
    const std::string hint = "TrainsChanger/UpdatingTrain/OpenNMoreLocationsToUnlockText";
    // The first train is owned from the start and is checked after the loop; the other four are
    // not.
    for (int i = 1; i < 5; ++i) {
        Screen().ShowTrain(i);
        const Train& train = Shown();
        EXPECT_TRUE(Object("TrainsChanger/TrainArea/LockImage").GetComponent<engine::Image>()->Enabled()) << i;
        EXPECT_FALSE(Shows(std::string(Purchase) + "SelectTrainButton")) << i;
        EXPECT_FALSE(Shows(std::string(CarriagePanel))) << i;
        // The number of unlocked locations alone decides between price and hint, and the two must
        // not appear together. Gold plays no part here.
        if (static_cast<std::size_t>(train.LocationsCountForUnlock()) <= unlocked) {
            EXPECT_TRUE(Shows(std::string(Purchase) + "BuyTrainButton")) << i;
            EXPECT_EQ(TextOf(std::string(Purchase) + "BuyTrainButton/Label"), std::to_string(train.CostInGold()));
            EXPECT_FALSE(TextShown(hint)) << i;
        } else {
            EXPECT_FALSE(Shows(std::string(Purchase) + "BuyTrainButton")) << i;
            EXPECT_TRUE(TextShown(hint)) << i;
            // The hint gives the difference, not the total: a train needing 3 locations with 1
            // unlocked asks for 2 more. The cast keeps the subtraction signed.
            EXPECT_EQ(TextOf(hint), UpdatingTrainView::GetUnlockHint(train.LocationsCountForUnlock() -
                                                                     static_cast<std::int64_t>(unlocked)));
        }
    }
    Screen().ShowTrain(0);
    EXPECT_FALSE(Object("TrainsChanger/TrainArea/LockImage").GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(TextShown(hint));
    EXPECT_TRUE(TextShown(std::string(Purchase) + "TrainSelectedText"));
}

TEST_F(Garage, ShortCurrencyOpensTheNotEnoughWindowAndChangesNothing) {
    OpenGarage();
    Screen().ShowTrain(1);
    // One short of the price tests the exact edge of what can be paid.
    SetBalance(ResourceType::Gold, Shown().CostInGold() - 1);
    // Read after the balance is set, so that any difference found later can only come from the
    // click.
    const std::string saved = *engine::Files::ReadAllText(Folder.File("PlayerData.json"));
    Click(std::string(Purchase) + "BuyTrainButton");
    EXPECT_TRUE(NotEnough().GameObject().ActiveSelf());
    EXPECT_EQ(NotEnough().ResourceNameText->GetText(), "GOLD.");
    EXPECT_FALSE(Shown().IsBought());
    EXPECT_EQ(*engine::Files::ReadAllText(Folder.File("PlayerData.json")), saved);
    // Hidden again each time, so that the next check proves the next click opened the window.
    NotEnough().Hide();

    // The fourth carriage of the first train is sold for diamonds.
    Screen().ShowTrain(0);
    // The first train starts with two carriages. The third is bought through the controller to
    // reach the count at which the next one costs diamonds, and the redraw then brings up that
    // button.
    Trains().BuyCarriage(Shown());
    Screen().UpdateTrainView(Screen().GetCurrentTrain());
    SetBalance(ResourceType::Diamond, Shown().CarriageCostInDiamonds() - 1);
    const std::int32_t count = Shown().CarriagesCount();
    Click(std::string(CarriagePanel) + "BuyCarriageByDiamondsButton");
    EXPECT_TRUE(NotEnough().GameObject().ActiveSelf());
    EXPECT_EQ(NotEnough().ResourceNameText->GetText(), "DIAMONDS.");
    EXPECT_EQ(Shown().CarriagesCount(), count);

    NotEnough().Hide();
    SetBalance(ResourceType::Gold, 0);
    Click(std::string(Rows) + "SpeedInfo/UpgradeButton");
    EXPECT_TRUE(NotEnough().GameObject().ActiveSelf());
    EXPECT_EQ(Shown().CountOfUpgradeSpeed(), 0);
    // A refused upgrade must not be reported either.
    EXPECT_TRUE(Upgrades().empty());
}

TEST_F(Garage, UpgradeSavesInEveryCaseAndOnlyAfterItsReports) {
    OpenGarage();
    // The rows are kept by reference because the screen's upgrade method takes the row itself and
    // works out from it which parameter is meant.
    auto& speed = *Object(std::string(Rows) + "SpeedInfo").GetComponent<TrainParameterInfoView>();
    auto& income = *Object(std::string(Rows) + "IncomeInfo").GetComponent<TrainParameterInfoView>();
    const std::string save = Folder.File("PlayerData.json");
    // What the file held for the upgrade when each report went out.
    struct SavedAtReport final : IGameAnalyticsProvider {
        // Hooks itself in as a provider by raw pointer, so it must stay at one address while
        // hooked. The destructor unhooks it before that pointer goes stale.
        explicit SavedAtReport(const GarageFixture& f) : fixture(f) { GameAnalytics::HookProvider("saved_at_report", this); }
        ~SavedAtReport() override { GameAnalytics::UnhookProvider("saved_at_report"); }
        void OnRewardedStart(const std::string&) override {}
        void OnRewardedEnd(const std::string&) override {}
        void OnInterstitialStart(const std::string&) override {}
        void OnInterstitialEnd(const std::string&) override {}
        void OnEvent(const std::string& evt, const AnalyticsDataOption&) override {
            // Reads the save file at the very moment of the report, which shows whether the
            // purchase had been written by then.
            if (evt == "train_upgrade") counts.push_back(fixture.ReadSave()["TrainDatas"][0]["CountOfUpgradeSpeed"].get<int>());
        }
        const GarageFixture& fixture;
        std::vector<int> counts;
    } savedAtReport(*this);

    // Exactly the price: enough for one upgrade, and nothing is left for the attempt in the loop
    // below.
    SetBalance(ResourceType::Gold, Shown().CostInGoldOfUpgradeSpeed());
    Screen().UpgradeTrainParameter(speed);
    // Two entries mean two reports, and both zeros mean that the file still held the old count
    // when they went out.
    EXPECT_EQ(savedAtReport.counts, (std::vector<int>{0, 0})) << "the 10% and the 15% reports come before the save";
    EXPECT_EQ(ReadSave()["TrainDatas"][0]["CountOfUpgradeSpeed"], 1);
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/ValueText"), TrainParameterInfoView::GetValueText(Shown().RealEngineSpeedMax()));

    // Short of gold, or a row without upgrades: nothing changes, and the file is written all the same.
    for (TrainParameterInfoView* row : {&speed, &income}) {
        // The file is removed first, so that finding it afterwards proves this call wrote it.
        ASSERT_TRUE(engine::Files::Delete(save));
        Screen().UpgradeTrainParameter(*row);
        EXPECT_TRUE(engine::Files::Exists(save)) << row->Title;
        EXPECT_EQ(Shown().CountOfUpgradeSpeed(), 1) << row->Title;
    }
    EXPECT_TRUE(NotEnough().GameObject().ActiveSelf());
    // Still the two reports of the one paid upgrade; the two refused calls added none.
    EXPECT_EQ(Upgrades().size(), 2u);
}

TEST_F(Garage, AdvertRewardGoesOnlyToTheTrainItWasWatchedForWhileThatTrainHasRoom) {
    OpenGarage();
    Train& first = Shown();
    // The advert is offered at a count of two, so the click below depends on this starting point.
    ASSERT_EQ(first.CarriagesCount(), 2);
    Click(std::string(CarriagePanel) + "BuyCarriageWithAdsButton");
    EXPECT_EQ(RewardedPlacements, std::vector<std::string>{"rv_add_carriage"});
    // The reward arrives when the video finishes, not when it is asked for.
    FinishRewardedVideo();
    EXPECT_EQ(first.CarriagesCount(), 3);
    EXPECT_EQ(ReadSave()["TrainDatas"][0]["CarriagesCount"], 3);

    // The train fills up while the advert plays (here: straight through the controller); the reward
    // then adds nothing.
    Click(std::string(CarriagePanel) + "BuyCarriageByDiamondsButton");
    ASSERT_EQ(first.CarriagesCount(), 4);
    // A full train hides the panel, so the method is called directly to start an advert whose
    // reward has nowhere to go.
    Screen().BuyCarriageWithAds();
    FinishRewardedVideo();
    EXPECT_EQ(first.CarriagesCount(), 4);
    EXPECT_FALSE(Shows(std::string(CarriagePanel)));
}

TEST_F(Garage, SavedCountBeyondTheCarriagesIsHeldAtTheLastAndShowsNoPanel) {
    // The save has to be in place before the garage opens, because the progress is loaded on the
    // way there.
    shell_test::WriteText(Folder.File("PlayerData.json"),
                          R"({"TrainDatas": [{"TrainId": "train_01", "IsBought": true, "CarriagesCount": 9}]})");
    OpenGarage();
    EXPECT_EQ(Shown().CarriagesCount(), 4);  // the train has four carriages
    EXPECT_FALSE(Shows(std::string(CarriagePanel)));
    // The panel is hidden, so the advert is started directly; its reward must not lift the count
    // above the limit either.
    Screen().BuyCarriageWithAds();
    FinishRewardedVideo();
    // The click is there for the save that follows an upgrade attempt. The file must then hold the
    // corrected 4 and no longer the 9.
    Click(std::string(Rows) + "SpeedInfo/UpgradeButton");
    EXPECT_EQ(ReadSave()["TrainDatas"][0]["CarriagesCount"], 4);
}

TEST_F(Garage, UpgradeBeyondItsLimitOrOfATrainNotBoughtBuysNothing) {
    shell_test::WriteText(Folder.File("PlayerData.json"),
                          R"({"TrainDatas": [{"TrainId": "train_01", "IsBought": true, "CarriagesCount": 2,
                              "CountOfUpgradeSpeed": 3}]})");
    OpenGarage();
    // Far more gold than needed, so that a refusal cannot be put down to the price.
    SetBalance(ResourceType::Gold, 100000);
    auto& speed = *Object(std::string(Rows) + "SpeedInfo").GetComponent<TrainParameterInfoView>();
    // At the limit the row shows its maximum text in place of the button, and the upgrade is
    // therefore called directly.
    EXPECT_FALSE(Shows(std::string(Rows) + "SpeedInfo/UpgradeButton"));
    EXPECT_TRUE(Object(std::string(Rows) + "SpeedInfo/MaxText").GetComponent<engine::Text>()->Enabled());
    Screen().UpgradeTrainParameter(speed);
    EXPECT_EQ(Shown().CountOfUpgradeSpeed(), 3);
    Screen().ShowTrain(1);
    // The same row serves whichever train is shown, so this call is now aimed at the second train,
    // which is not bought.
    Screen().UpgradeTrainParameter(speed);
    EXPECT_EQ(Trains().GetTrain(1)->CountOfUpgradeSpeed(), 0);
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Gold), 100000);
    EXPECT_TRUE(Upgrades().empty());
}

}  // namespace

// A player's visit to the garage from start to finish, through the screen's own buttons: a train bought
// with exactly its price and selected, carriages for gold, diamonds and an advert up to full, every
// upgrade to its maximum; then the save file and the next start hold exactly that.
#include <gtest/gtest.h>

#include "Controllers/TrainController.h"
#include "game/garage/GarageFixture.h"

namespace {

using namespace garage_test;

struct GarageRun : ::testing::Test, GarageFixture {
    void Press(const std::string& path) { Click(path); }
    // Presses the row's upgrade button until it is gone; the number of presses.
    int UpgradeToMax(const std::string& row) {
        int presses = 0;
        while (Shows(std::string(Rows) + row + "/UpgradeButton") && presses < 20) {
            Press(std::string(Rows) + row + "/UpgradeButton");
            ++presses;
        }
        return presses;
    }
};

TEST_F(GarageRun, BuySelectFillAndUpgradeEndInExactlyTheExpectedSave) {
    OpenGarage();
    const TrainConfig& first = Configs.Trains.TrainConfigs[0];
    const TrainConfig& second = Configs.Trains.TrainConfigs[1];
    ASSERT_EQ(Shown().TrainId(), first.TrainId);

    // The second train, bought with exactly its price: it becomes the current train at once.
    Press("TrainsChanger/TrainArea/ChangingTrain/ShowNextTrainButton");
    ASSERT_EQ(Shown().TrainId(), second.TrainId);
    SetBalance(ResourceType::Gold, second.CostInGold);
    Press(std::string(Purchase) + "BuyTrainButton");
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Gold), 0);
    EXPECT_EQ(Trains().CurrentTrain->TrainId(), second.TrainId);
    EXPECT_TRUE(TextShown(std::string(Purchase) + "TrainSelectedText"));
    EXPECT_FALSE(Shows(std::string(Purchase) + "BuyTrainButton"));

    // Back to the first to select it, and the second selected again.
    Press("TrainsChanger/TrainArea/ChangingTrain/ShowPreviousTrainButton");
    ASSERT_TRUE(Shows(std::string(Purchase) + "SelectTrainButton"));
    Press(std::string(Purchase) + "SelectTrainButton");
    EXPECT_EQ(Trains().CurrentTrain->TrainId(), first.TrainId);

    // The first train's third carriage for gold, its fourth for diamonds: full.
    SetBalance(ResourceType::Gold, first.CarriageCostInGold);
    Press(std::string(CarriagePanel) + "BuyCarriageByGoldButton");
    SetBalance(ResourceType::Diamond, first.CarriageCostInDiamonds);
    Press(std::string(CarriagePanel) + "BuyCarriageByDiamondsButton");
    EXPECT_EQ(Shown().CarriagesCount(), 4);
    EXPECT_FALSE(Shows(std::string(CarriagePanel)));
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Gold), 0);
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Diamond), 0);

    Press("TrainsChanger/TrainArea/ChangingTrain/ShowNextTrainButton");
    Press(std::string(Purchase) + "SelectTrainButton");
    EXPECT_EQ(Trains().CurrentTrain->TrainId(), second.TrainId);

    // The second train's third carriage by an advert, the rest for diamonds.
    Press(std::string(CarriagePanel) + "BuyCarriageWithAdsButton");
    FinishRewardedVideo();
    EXPECT_EQ(Shown().CarriagesCount(), 3);
    const int diamondCarriages = static_cast<int>(second.CarriageConfigs.size()) - 3;
    SetBalance(ResourceType::Diamond, second.CarriageCostInDiamonds * diamondCarriages);
    for (int i = 0; i < diamondCarriages; ++i) Press(std::string(CarriagePanel) + "BuyCarriageByDiamondsButton");
    EXPECT_EQ(Shown().CarriagesCount(), static_cast<std::int32_t>(second.CarriageConfigs.size()));
    EXPECT_FALSE(Shows(std::string(CarriagePanel)));

    // Every upgrade of the second train, with exactly the gold they cost together.
    SetBalance(ResourceType::Gold, second.CostInGoldOfUpgradeSpeed * second.MaxCountOfUpgradeSpeed +
                                       second.CostInGoldOfUpgradeAcceleration * second.MaxCountOfUpgradeAcceleration +
                                       second.CostInGoldOfUpgradeBrakingForce * second.MaxCountOfUpgradeBrakingForce);
    EXPECT_EQ(UpgradeToMax("SpeedInfo"), second.MaxCountOfUpgradeSpeed);
    EXPECT_EQ(UpgradeToMax("AccelerationInfo"), second.MaxCountOfUpgradeAcceleration);
    EXPECT_EQ(UpgradeToMax("BrakingForceInfo"), second.MaxCountOfUpgradeBrakingForce);
    EXPECT_EQ(Resources().GetResourceCount(ResourceType::Gold), 0);
    for (const char* row : {"SpeedInfo", "AccelerationInfo", "BrakingForceInfo"})
        EXPECT_TRUE(Object(std::string(Rows) + row + "/MaxText").GetComponent<engine::Text>()->Enabled()) << row;
    EXPECT_EQ(TextOf(std::string(Rows) + "SpeedInfo/ValueText"),
              std::to_string(static_cast<int>(second.EngineSpeedMax + second.ValueOfUpgradeSpeed * second.MaxCountOfUpgradeSpeed)));

    // The save holds the two trains as left, the others untouched, and the second train selected.
    const engine::Json save = ReadSave();
    const auto record = [](const TrainConfig& c, bool bought, int carriages, int speed, int acceleration, int braking) {
        TrainData data(false, c.TrainId, bought, carriages);
        data.CountOfUpgradeSpeed = speed;
        data.CountOfUpgradeAcceleration = acceleration;
        data.CountOfUpgradeBrakingForce = braking;
        return engine::ToJson(data);
    };
    engine::Json expected = engine::Json::array();
    expected.push_back(record(first, true, 4, 0, 0, 0));
    expected.push_back(record(second, true, static_cast<int>(second.CarriageConfigs.size()), second.MaxCountOfUpgradeSpeed,
                              second.MaxCountOfUpgradeAcceleration, second.MaxCountOfUpgradeBrakingForce));
    for (std::size_t i = 2; i < Configs.Trains.TrainConfigs.size(); ++i)
        expected.push_back(record(Configs.Trains.TrainConfigs[i], false, Configs.Trains.DefaultCarriagesCount, 0, 0, 0));
    EXPECT_EQ(save["TrainDatas"], expected);
    EXPECT_EQ(save["GeneralSettingsData"]["TrainIdSelected"], second.TrainId);
    EXPECT_EQ(save["ResourceDatas"][0]["Count"], 0);
    EXPECT_EQ(save["ResourceDatas"][1]["Count"], 0);

    // What was reported: the purchases, and the upgrade levels ending in MAX.
    const auto count = [this](const std::string& event) {
        return std::count(Analytics.Events.begin(), Analytics.Events.end(), event);
    };
    EXPECT_EQ(count("buy_train train=" + second.TrainId), 1);
    EXPECT_EQ(count("buy_carriage train=" + first.TrainId), 2);
    EXPECT_EQ(count("buy_carriage train=" + second.TrainId), static_cast<long>(second.CarriageConfigs.size()) - 2);
    EXPECT_EQ(count("train_upgrade train=" + second.TrainId + " upgrade=Speed level=MAX"), 2);  // 3 upgrades: the last crosses 75 and 100
    EXPECT_EQ(count("train_upgrade train=" + second.TrainId + " upgrade=BrakingForce level=MAX"), 2);
    EXPECT_EQ(count("train_upgrade train=" + second.TrainId + " upgrade=Acceleration level=MAX"), 1);

    // The next start opens the garage on the new train, full and fully upgraded; the next drive takes it.
    Restart();
    EXPECT_EQ(Trains().CurrentTrain->TrainId(), second.TrainId);
    Click("MainMenu/SafeArea/TrainsButton");
    Frames(2);
    EXPECT_EQ(Shown().TrainId(), second.TrainId);
    EXPECT_TRUE(TextShown(std::string(Purchase) + "TrainSelectedText"));
    EXPECT_FALSE(Shows(std::string(CarriagePanel)));
    EXPECT_FALSE(Shows(std::string(Rows) + "SpeedInfo/UpgradeButton"));

    // The next drive runs with it: every carriage coupled, the upgrades in force.
    Click("TrainsChanger/BackButton");
    Frames(2);
    MainController::Instance->LoadWorld(WorldLoadingSettings(std::nullopt, std::nullopt));
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    ASSERT_EQ(ActiveScene(), GameScenes::World);
    ASSERT_NE(TrainController::Instance, nullptr);
    EXPECT_EQ(TrainController::Instance->Train->TrainId(), second.TrainId);
    EXPECT_EQ(TrainController::Instance->CarriageViews().size(), second.CarriageConfigs.size());
    EXPECT_EQ(TrainController::Instance->Train->RealEngineSpeedMax(),
              second.EngineSpeedMax + second.ValueOfUpgradeSpeed * static_cast<float>(second.MaxCountOfUpgradeSpeed));
}

}  // namespace

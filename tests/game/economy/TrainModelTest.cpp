// The train model: motion values from upgrade counts, owned carriages and incomes, upgrades in place.
#include <gtest/gtest.h>

#include "Models/Train.h"
#include "game/economy/EconomyFixtures.h"

namespace {

using economy_test::MakeTrainConfig;

// Each count multiplies its own gain onto the configured base. The boost is a separate addend, so
// it raises the current top speed while the upgraded one stays as it was.
TEST(TrainModel, SavedUpgradeCountsGiveTheMotionValuesAndBoostsAddOnTop) {
    TrainConfig config = MakeTrainConfig("t", {10, 20});
    config.EngineSpeedMax = 250.0f;
    config.ValueOfUpgradeSpeed = 15.0f;
    config.Acceleration = 50.0f;
    config.ValueOfUpgradeAcceleration = 10.0f;
    config.BrakingAccelerationSpeedRatio = 2.0f;
    config.ValueOfUpgradeBrakingForce = 0.1f;
    TrainData data(false, "t", true, 2);
    data.CountOfUpgradeSpeed = 2;
    data.CountOfUpgradeAcceleration = 3;
    data.CountOfUpgradeBrakingForce = 2;
    Train train(data, config);

    // Worked from the counts 2, 3 and 2: speed 250 + 2 * 15 = 280, acceleration 50 + 3 * 10 = 80,
    // braking ratio 2 + 2 * 0.1.
    EXPECT_EQ(train.RealEngineSpeedMax(), 280.0f);
    EXPECT_EQ(train.Acceleration(), 80.0f);
    EXPECT_EQ(train.BrakingAccelerationSpeedRatio(), 2.0f + 0.1f * 2.0f);
    EXPECT_FALSE(train.IsSelected());
    EXPECT_EQ(train.ExtraEngineSpeedMaxByAccelerationBuff(), 0.0f);
    EXPECT_EQ(train.EngineSpeedMax(), 280.0f);
    // EngineSpeedMax() is the upgraded speed plus this boost, 280 + 84 = 364, and
    // RealEngineSpeedMax() leaves the boost out.
    train.SetExtraEngineSpeedMaxByAccelerationBuff(84.0f);
    EXPECT_EQ(train.EngineSpeedMax(), 364.0f);
    EXPECT_EQ(train.RealEngineSpeedMax(), 280.0f);
}

TEST(TrainModel, UpgradesAddTheGainToTheValueAsSingleFloats) {
    TrainConfig config = MakeTrainConfig("t", {10});
    config.BrakingAccelerationSpeedRatio = 2.0f;
    config.ValueOfUpgradeBrakingForce = 0.1f;
    config.EngineSpeedMax = 250.0f;
    config.ValueOfUpgradeSpeed = 15.0f;
    Train train(config, false, true, 1);

    // Two braking upgrades and one speed upgrade raise only their own counts, so speed ends at 250
    // + 15 = 265 and acceleration stays at 0 upgrades.
    EXPECT_TRUE(train.Upgrade(TrainParameterType::BrakingForce));
    EXPECT_TRUE(train.Upgrade(TrainParameterType::BrakingForce));
    EXPECT_TRUE(train.Upgrade(TrainParameterType::Speed));
    // Income is no motion value a train can upgrade, so the call returns false and the three
    // counts checked below are unaffected.
    EXPECT_FALSE(train.Upgrade(TrainParameterType::Income));

    // (2 + 0.1) + 0.1 in single floats lies one step below 2 + 0.1 * 2, which a restart then gives.
    float accumulated = 2.0f;
    // Two separate additions repeat the rounding of two Upgrade() calls. Folding them into one
    // product would give the other float and break the exact comparison.
    accumulated += 0.1f;
    accumulated += 0.1f;
    EXPECT_EQ(train.BrakingAccelerationSpeedRatio(), accumulated);
    EXPECT_NE(accumulated, 2.0f + 0.1f * 2.0f);
    EXPECT_EQ(train.RealEngineSpeedMax(), 265.0f);
    EXPECT_EQ(train.TrainData().CountOfUpgradeBrakingForce, 2);
    EXPECT_EQ(train.TrainData().CountOfUpgradeSpeed, 1);
    EXPECT_EQ(train.TrainData().CountOfUpgradeAcceleration, 0);
    // A train built from the record starts at the base and applies the count once, so its ratio
    // can differ in the last bit from that of the train that was upgraded step by step.
    EXPECT_EQ(Train(train.TrainData(), config).BrakingAccelerationSpeedRatio(), 2.0f + 0.1f * 2.0f);
}

TEST(TrainModel, OwnedCarriagesAndTheirIncomes) {
    struct Case {
        int Owned;
        std::size_t CarriagesShown;
        int Income;
        int NextIncome;
        bool AllBought;
    };
    // The incomes are powers of two, so a sum tells exactly which carriages were counted: 7 can
    // only be 1 + 2 + 4. With all five owned the sum is 31 and the next income is 0, as there is
    // no further carriage.
    const Case cases[] = {
        {3, 3, 1 + 2 + 4, 8, false}, {1, 1, 1, 2, false}, {5, 5, 31, 0, true},
        {0, 0, 0, 1, false},         {7, 5, 31, 0, false},  // more than configured: all of them
    };
    const TrainConfig config = MakeTrainConfig("t", {1, 2, 4, 8, 16});
    for (const Case& c : cases) {
        const Train train(config, false, true, c.Owned);
        EXPECT_EQ(train.MaxCarriagesCount(), 5);
        const std::vector<Carriage> carriages = train.Carriages();
        ASSERT_EQ(carriages.size(), c.CarriagesShown) << c.Owned;
        for (std::size_t i = 0; i < carriages.size(); ++i) {
            // The index in the template name shows that carriages come in configuration order, and
            // the flag marks only the one at index 0.
            EXPECT_EQ(carriages[i].IsFirstCarriage, i == 0);
            EXPECT_EQ(carriages[i].Template(), "carriage_" + std::to_string(i));
        }
        EXPECT_EQ(train.StationIncomeInGold(), c.Income) << c.Owned;
        EXPECT_EQ(train.GetStationIncomeInGoldByNextCarriage(), c.NextIncome) << c.Owned;
        EXPECT_EQ(train.AreAllCarriagesBought(), c.AllBought) << c.Owned;
    }
}

TEST(TrainModel, NewRecordsTakeTheConfiguredIdAndOwnership) {
    const TrainConfig owned = MakeTrainConfig("owned", {1}, /*isBoughtDefault*/ true);
    const TrainConfig shop = MakeTrainConfig("shop", {1}, /*isBoughtDefault*/ false);
    // The three-argument constructor takes ownership from the configuration, so a is bought and b
    // is not. The four-argument one takes it from its third argument, which makes c bought
    // although its configuration says otherwise.
    const Train a(owned, true, 2);
    const Train b(shop, true, 3);
    const Train c(shop, false, true, 4);
    EXPECT_EQ(a.TrainData().TrainId, "owned");
    EXPECT_TRUE(a.IsBought());
    EXPECT_FALSE(a.IsSelected());  // the flag passed is not kept
    EXPECT_FALSE(b.IsBought());
    EXPECT_EQ(b.CarriagesCount(), 3);
    EXPECT_TRUE(c.IsBought());
    EXPECT_EQ(c.CarriagesCount(), 4);
    EXPECT_EQ(c.TrainData().CountOfUpgradeSpeed + c.TrainData().CountOfUpgradeAcceleration +
                  c.TrainData().CountOfUpgradeBrakingForce,
              0);
}

}  // namespace

// The trains controller: trains from the configuration and the save, the selection, purchases that
// pay, change the record and write the file together, or fail and change nothing.
#include "Controllers/TrainsController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Controllers/GeneralSettingsController.h"
#include "Controllers/LocationsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "game/economy/EconomyFixtures.h"

namespace {

using namespace economy_test;

// Builds the real controllers on small configurations. A test changes the configurations or writes
// a save first, then calls Start(), which reads both.
class TrainsTest : public EconomyTest {
protected:
    // Train a is owned from the start, b costs exactly the 300 gold of a new game, and c costs
    // 1000 and needs 3 unlocked locations. The default of 2 carriages leaves a one short of its 3,
    // while c is already full with 2.
    TrainsTest() {
        trainsConfig.TrainIdDefault = "a";
        trainsConfig.DefaultCarriagesCount = 2;
        trainsConfig.TrainConfigs = {MakeTrainConfig("a", {5, 10, 20}, true), MakeTrainConfig("b", {5, 10, 20, 40}, false, 300),
                                     MakeTrainConfig("c", {1, 2}, false, 1000, 3)};
        // These speed values give b a top speed of 280 with two upgrades: 250 + 2 * 15.
        trainsConfig.TrainConfigs[1].CostInGoldOfUpgradeSpeed = 120;
        trainsConfig.TrainConfigs[1].EngineSpeedMax = 250.0f;
        trainsConfig.TrainConfigs[1].ValueOfUpgradeSpeed = 15.0f;
        for (int i = 1; i <= 4; ++i) {
            LocationsConfig::LocationConfig location;
            location.Id = "loc_" + std::to_string(i);
            location.IsAvailableAtStart = i == 1;
            // Free locations let the unlock test open them without the gold balance deciding the
            // outcome.
            location.UnlockCostInGold = 0;
            locationsConfig.LocationConfigs.push_back(location);
        }
    }

    // Creates the controllers in order of dependency, since each one takes the earlier ones as
    // constructor arguments. A further call replaces them all, so a Train reference taken before
    // it must not be used afterwards.
    void Start() {
        serialization.emplace();
        resources.emplace(resourcesConfig, *serialization);
        locations.emplace(*resources, locationsConfig, *serialization);
        settings.emplace(GeneralSettingsConfig{}, *serialization, Host);
        trains.emplace(*resources, *locations, trainsConfig, *settings, *serialization);
        SerializationController::Sources sources;
        // The sources read the controllers when a save is made, not here, so the file gets the
        // state of that moment. Without them a save would have no way to reach the controllers'
        // data.
        sources.GeneralSettingsData = [this] { return settings->GeneralSettingsData(); };
        sources.ResourceDatas = [this] { return resources->ResourceDatas(); };
        sources.TrainDatas = [this] { return trains->TrainDatas(); };
        serialization->SetSources(sources);
    }
    Train& TrainAt(int index) { return *trains->GetTrain(index); }
    // Collects every flagged train instead of asking for the current one, so a flag left behind on
    // the previous train would show up as a second id.
    std::vector<std::string> SelectedIds() const {
        std::vector<std::string> ids;
        for (const auto& t : trains->Trains)
            if (t->IsSelected()) ids.push_back(t->TrainId());
        return ids;
    }
    // Reads the file anew on each call and returns a copy of the record, or a null value if the
    // file has no record with that id.
    engine::Json SavedTrain(const std::string& id) const {
        const engine::Json save = ReadSave();
        for (const auto& t : save["TrainDatas"])
            if (t["TrainId"] == id) return t;
        return engine::Json();
    }
    // Returns -1 for a type with no entry, which keeps a missing entry apart from a saved balance
    // of 0.
    int SavedCount(ResourceType type) const {
        const engine::Json save = ReadSave();
        for (const auto& r : save["ResourceDatas"])
            if (r["ResourceType"] == static_cast<int>(type)) return r["Count"];
        return -1;
    }
    int Events(const std::string& name) const {
        int count = 0;
        // rfind with position 0 matches only at the start of the line, so this is a prefix test: a
        // longer event name that begins with the given one would count as well.
        for (const auto& line : InfoLines)
            if (line.rfind("[Analytics] " + name, 0) == 0) ++count;
        return count;
    }

    TrainsConfig trainsConfig;
    LocationsConfig locationsConfig;  // loc_1 open, three more that cost nothing
    ResourcesConfig resourcesConfig{/*InitialDiamondsCount*/ 10, /*InitialGoldCount*/ 300};
    // The optionals are declared in the order Start() fills them. Members are destroyed in
    // reverse, so each controller goes before the ones it was built on.
    std::optional<SerializationController> serialization;
    std::optional<ResourcesController> resources;
    std::optional<LocationsController> locations;
    std::optional<GeneralSettingsController> settings;
    std::optional<TrainsController> trains;
};

// With no save file, ownership comes from each train's configuration and the carriage count from
// the shared default, and only the default train carries the selection flag.
TEST_F(TrainsTest, FirstStartGivesEveryTrainTheDefaultsAndSelectsTheDefaultTrain) {
    Start();
    ASSERT_EQ(trains->Trains.size(), 3u);
    for (const auto& train : trains->Trains) {
        EXPECT_EQ(train->CarriagesCount(), 2);
        EXPECT_EQ(train->CountOfUpgradeSpeed() + train->CountOfUpgradeAcceleration() + train->CountOfUpgradeBrakingForce(), 0);
    }
    EXPECT_TRUE(TrainAt(0).IsBought());
    EXPECT_FALSE(TrainAt(1).IsBought());
    EXPECT_FALSE(TrainAt(2).IsBought());
    ASSERT_TRUE(trains->CurrentTrain);
    EXPECT_EQ(trains->CurrentTrain->TrainId(), "a");
    EXPECT_EQ(SelectedIds(), std::vector<std::string>{"a"});
    EXPECT_EQ(trains->GetCurrentTrainIndex(), 0);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(TrainsTest, SavedSelectionWinsOverTheDefaultAndNewTrainsComeUpUnbought) {
    // The save lists b before a and lacks c, so the checks below tell configuration order from
    // file order and show what a train without a record gets.
    WriteSave(R"({"GeneralSettingsData": {"TrainIdSelected": "b"},
                  "TrainDatas": [{"TrainId": "b", "IsBought": true, "CarriagesCount": 3, "CountOfUpgradeSpeed": 2},
                                 {"TrainId": "a", "IsBought": true, "CarriagesCount": 3}]})");
    Start();
    EXPECT_EQ(trains->CurrentTrain->TrainId(), "b");
    EXPECT_EQ(SelectedIds(), std::vector<std::string>{"b"});
    EXPECT_EQ(trains->GetCurrentTrainIndex(), 1);
    EXPECT_EQ(TrainAt(0).CarriagesCount(), 3);
    // Two saved speed upgrades give 250 + 2 * 15 = 280, and three carriages earn 5 + 10 + 20 = 35.
    EXPECT_EQ(TrainAt(1).RealEngineSpeedMax(), 280.0f);
    EXPECT_EQ(TrainAt(1).StationIncomeInGold(), 35);
    // "c" was added to the configuration after the save.
    EXPECT_FALSE(TrainAt(2).IsBought());
    EXPECT_EQ(TrainAt(2).CarriagesCount(), 2);
    ASSERT_EQ(trains->TrainDatas().size(), 3u);
    EXPECT_EQ(trains->TrainDatas()[0].TrainId, "a");  // configuration order from now on
}

TEST_F(TrainsTest, SavedCountsBeyondTheConfigurationAreHeldToItWithOneWarningEach) {
    // Four values are out of range: for a, 1000 carriages become 3, 99 speed upgrades become 3 and
    // -5 acceleration upgrades become 0; for b, -1 carriages become 1. The 2 braking upgrades are
    // within range and pass without a warning.
    WriteSave(R"({"ResourceDatas": [{"ResourceType": 0, "Count": 1}, {"ResourceType": 1, "Count": 1}],
                  "TrainDatas": [{"TrainId": "a", "IsBought": true, "CarriagesCount": 1000, "CountOfUpgradeSpeed": 99,
                                  "CountOfUpgradeAcceleration": -5, "CountOfUpgradeBrakingForce": 2},
                                 {"TrainId": "b", "CarriagesCount": -1}]})");
    Start();
    EXPECT_EQ(Warnings.size(), 4u);
    EXPECT_EQ(TrainAt(0).CarriagesCount(), 3);
    EXPECT_TRUE(TrainAt(0).AreAllCarriagesBought());
    EXPECT_EQ(TrainAt(0).TrainData().CountOfUpgradeSpeed, 3);
    EXPECT_EQ(TrainAt(0).TrainData().CountOfUpgradeAcceleration, 0);
    EXPECT_EQ(TrainAt(0).TrainData().CountOfUpgradeBrakingForce, 2);
    // The lower bound for carriages is 1, while the upgrade counts may go down to 0.
    EXPECT_EQ(TrainAt(1).CarriagesCount(), 1);
    // The counts were corrected in memory while loading; this save carries them into the file.
    serialization->Save();
    EXPECT_EQ(SavedTrain("a")["CarriagesCount"], 3);
    EXPECT_EQ(SavedTrain("b")["CarriagesCount"], 1);
}

// The unknown record must survive a load and a save untouched, or the player would lose that
// train's progress for good.
TEST_F(TrainsTest, RecordOfATrainNoLongerConfiguredIsKeptButNotShown) {
    WriteSave(R"({"GeneralSettingsData": {"TrainIdSelected": "gone"},
                  "ResourceDatas": [{"ResourceType": 0, "Count": 77}, {"ResourceType": 1, "Count": 3}],
                  "TrainDatas": [{"TrainId": "gone", "IsBought": true, "CarriagesCount": 5, "CountOfUpgradeAcceleration": 2},
                                 {"TrainId": "a", "IsBought": true, "CarriagesCount": 3}]})");
    Start();
    ASSERT_EQ(trains->Trains.size(), 3u);
    EXPECT_EQ(trains->CurrentTrain->TrainId(), "a");  // the default stands in
    ASSERT_EQ(Warnings.size(), 1u);
    // The one warning has to name the missing id, so that the log tells which record was not
    // matched.
    EXPECT_NE(Warnings[0].find("'gone'"), std::string::npos);

    serialization->Save();
    const engine::Json gone = SavedTrain("gone");
    ASSERT_FALSE(gone.is_null());
    EXPECT_EQ(gone["CarriagesCount"], 5);
    EXPECT_EQ(gone["CountOfUpgradeAcceleration"], 2);
    EXPECT_EQ(SavedTrain("a")["CarriagesCount"], 3);
    EXPECT_EQ(SavedCount(ResourceType::Gold), 77);
    // The fallback to a changes only the running selection. The saved id stays until a train is
    // actually selected.
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["TrainIdSelected"], "gone");
}

TEST_F(TrainsTest, BuyingATrainPaysSavesAndReportsOrFailsWithNothingChanged) {
    struct Case {
        int Gold;
        bool Bought;
        int GoldAfter;
    };
    // The price is 300, so the cases are an exact balance that ends at 0, one gold too little, and
    // a surplus that leaves 1000 - 300 = 700.
    const Case cases[] = {{300, true, 0}, {299, false, 299}, {1000, true, 700}};
    for (const Case& c : cases) {
        resourcesConfig.InitialGoldCount = c.Gold;
        // Otherwise the file written by the first case would be loaded, and b would already be
        // bought with the old balance in place of InitialGoldCount.
        std::filesystem::remove(Folder.File("PlayerData.json"));  // a new game each time
        InfoLines.clear();
        Start();
        // Taken after Start(), because each round builds new trains.
        Train& b = TrainAt(1);
        EXPECT_EQ(trains->BuyTrain(b), c.Bought) << c.Gold;
        EXPECT_EQ(b.IsBought(), c.Bought);
        EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), c.GoldAfter);
        EXPECT_EQ(Events("buy_train"), c.Bought ? 1 : 0);
        if (c.Bought) {
            EXPECT_EQ(InfoLines.back(), "[Analytics] buy_train: {train=b}");
            EXPECT_TRUE(SavedTrain("b")["IsBought"].get<bool>());
            EXPECT_EQ(SavedCount(ResourceType::Gold), c.GoldAfter);
        } else {
            // The file was removed above and starting writes none, so its absence proves that the
            // refused purchase did not save.
            EXPECT_FALSE(SaveExists()) << "nothing written";
        }
    }
}

// Train a is owned by default, so the refusal must come before any payment or report.
TEST_F(TrainsTest, BuyingABoughtTrainAgainPaysNothing) {
    Start();
    EXPECT_FALSE(trains->BuyTrain(TrainAt(0)));
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 300);
    EXPECT_EQ(Events("buy_train"), 0);
}

TEST_F(TrainsTest, CarriagesForGoldOrDiamondsOrAnAdvert) {
    Start();
    Train& a = TrainAt(0);
    // Both prices are one above the balance, 11 against 10 diamonds and 301 against 300 gold. A
    // refusal must leave the count, the events and the file alone.
    EXPECT_FALSE(trains->BuyCarriage(a, ResourceType::Diamond, 11));
    EXPECT_FALSE(trains->BuyCarriage(a, ResourceType::Gold, 301));
    EXPECT_EQ(a.CarriagesCount(), 2);
    EXPECT_EQ(Events("buy_carriage"), 0);
    EXPECT_FALSE(SaveExists());

    // A price equal to the balance is accepted and leaves 0 diamonds. The third carriage is also
    // the last one configured for a.
    EXPECT_TRUE(trains->BuyCarriage(a, ResourceType::Diamond, 10));
    EXPECT_EQ(a.CarriagesCount(), 3);
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Diamond), 0);
    EXPECT_EQ(SavedTrain("a")["CarriagesCount"], 3);
    EXPECT_EQ(SavedCount(ResourceType::Diamond), 0);
    EXPECT_TRUE(a.AreAllCarriagesBought());

    // This overload adds the carriage, saves and reports like the paid one but touches no balance.
    // It also works on b, which is not bought.
    trains->BuyCarriage(TrainAt(1));  // an advert's reward: no price
    EXPECT_EQ(TrainAt(1).CarriagesCount(), 3);
    EXPECT_EQ(SavedTrain("b")["CarriagesCount"], 3);
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 300);
    // One event for a and one for b; the two refused attempts above added none.
    EXPECT_EQ(Events("buy_carriage"), 2);
    EXPECT_EQ(InfoLines.back(), "[Analytics] buy_carriage: {train=b}");
}

TEST_F(TrainsTest, SelectingMovesTheFlagStoresTheIdAndSavesEvenForTheCurrentTrain) {
    Start();
    // Starting alone writes no file, so the one read below must come from this call, although the
    // selection does not change.
    trains->SelectCurrentTrain(trains->CurrentTrain);
    EXPECT_EQ(SelectedIds(), std::vector<std::string>{"a"});
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["TrainIdSelected"], "a");

    trains->SelectCurrentTrain(trains->GetTrain(2));  // not bought: the garage decides
    EXPECT_EQ(SelectedIds(), std::vector<std::string>{"c"});
    EXPECT_EQ(trains->GetCurrentTrainIndex(), 2);
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["TrainIdSelected"], "c");
}

TEST_F(TrainsTest, TrainsUnlockWithEnoughUnlockedLocations) {
    // The thresholds become 1, 2 and 3 for a, b and c, so each newly opened location unlocks
    // exactly one more train. They are set before Start(), which hands the configuration to the
    // controller.
    trainsConfig.TrainConfigs[0].LocationsCountForUnlock = 1;
    trainsConfig.TrainConfigs[1].LocationsCountForUnlock = 2;
    Start();
    Train& c = TrainAt(2);  // needs 3
    EXPECT_TRUE(trains->IsTrainUnlocked(TrainAt(0)));
    EXPECT_FALSE(trains->IsTrainUnlocked(TrainAt(1)));
    EXPECT_FALSE(trains->IsTrainUnlocked(c));
    // Opening loc_3 while loc_2 is still locked shows that the number of open locations counts,
    // not which ones: this makes 2, enough for b but not for c.
    ASSERT_TRUE(locations->BuyLocation(*locations->GetLocation("loc_3")));
    EXPECT_TRUE(trains->IsTrainUnlocked(TrainAt(1)));
    EXPECT_FALSE(trains->IsTrainUnlocked(c));
    ASSERT_TRUE(locations->BuyLocation(*locations->GetLocation("loc_2")));
    EXPECT_TRUE(trains->IsTrainUnlocked(c));
    EXPECT_FALSE(c.IsBought());  // unlocking is no purchase
}

TEST_F(TrainsTest, ConfigLookupByExactId) {
    Start();
    ASSERT_NE(trains->GetTrainConfig("b"), nullptr);
    EXPECT_EQ(trains->GetTrainConfig("b")->CostInGold, 300);
    // The comparison is case-sensitive and an unknown id gives a null pointer, so callers must
    // check before reading the configuration.
    EXPECT_EQ(trains->GetTrainConfig("B"), nullptr);
}

}  // namespace

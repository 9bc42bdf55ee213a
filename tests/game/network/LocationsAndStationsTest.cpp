// Locations and the station registry over a real save file: the unlock state, buying a location, the
// stations' task weights from the save or the locations, their names, and save records of unknown ids.
#include <gtest/gtest.h>

#include "Controllers/LocationsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "Controllers/StationsController.h"
#include "Models/World/Paths/GamePathRules.h"
#include "NetworkFixtures.h"
#include "engine/Files.h"
#include "game/analytics/EventLog.h"
#include "game/shell/TestFolder.h"

using namespace network_test;

namespace {

// Runs the resource, location and station controllers against a save file in a temporary folder
// and checks both their state and what they write back. A test may first write a save with Save,
// then calls Start, which builds the controllers in the order they depend on each other and
// connects them to the serialization controller. From then on a purchase or an explicit save
// collects the records through the source callbacks, and Saved reads the resulting file. The
// configured locations, stations and paths are shared by all tests, so the expected numbers come
// from the World fixture.
LocationsConfig::LocationConfig Entry(const std::string& id, bool atStart, std::vector<std::string> required,
                                      float weight, int cost) {
    return {id, atStart, "Locations/" + id, std::move(required), weight, cost};
}

struct World : ::testing::Test {
    shell_test::TestFolder folder;
    // A requirement list is met by any one of its entries, and an empty list is always met. The
    // weights 1, 2.5, 3 and 4 become the starting weights of the stations in each location.
    LocationsConfig locationsConfig{{Entry("loc_01", true, {}, 1.0f, 0), Entry("loc_02", false, {"loc_01"}, 2.5f, 1000),
                                     Entry("loc_03", false, {"loc_02", "loc_04"}, 3.0f, 2500),
                                     Entry("loc_04", false, {}, 4.0f, 500)}};
    StationsConfig stationsConfig{{{"st_01", "st_01"}, {"st_02", "Mill"}, {"st_03", "st_03"}}};
    engine::Localisation names;
    // st_01 in loc_01, st_02 in loc_02; st_01 ends two local paths, as two objects.
    std::vector<LocalPath> paths{
        Stretch({Real("st_01", "loc_01", Point(0.0f), Point(10.0f)), Real("st_02", "loc_02", Point(50.0f), Point(60.0f))},
                {{Point(30.0f)}}, "a"),
        Stretch({Real("st_03", "loc_01", Point(-50.0f), Point(-40.0f)), Real("st_01", "loc_01", Point(0.0f), Point(10.0f))},
                {{Point(-20.0f)}}, "b")};
    analytics_test::EventLog analytics{"network-test"};
    // Members are destroyed in reverse order, so the controllers go before the log, paths,
    // configurations and folder declared above, and each controller goes before those it was built
    // from.
    std::optional<SerializationController> serialization;
    std::optional<ResourcesController> resources;
    std::optional<LocationsController> locations;
    std::optional<StationsController> stations;
    int updates = 0;

    // The data path has to be set before Start, because the controllers take their saved state
    // from this folder.
    void SetUp() override {
        ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder.Path()));
        shell_test::WriteText(folder.File("names.json"), R"({"Stations/st_01": "Harbour Gate"})");
        names = engine::Localisation::Load(folder.File("names.json"));
    }

    // A second call replaces all four controllers, so the save file is read afresh; the updates
    // counter is not reset.
    void Start(int gold = 1200) {
        serialization.emplace();
        resources.emplace(ResourcesConfig{0, gold}, *serialization);
        locations.emplace(*resources, locationsConfig, *serialization);
        stations.emplace(paths, stationsConfig, *locations, *serialization, names);
        SerializationController::Sources sources;
        // The callbacks go through the members when a save is made, so they deliver the records of
        // that moment and not those present during Start.
        sources.ResourceDatas = [this] { return resources->ResourceDatas(); };
        sources.LocationDatas = [this] { return locations->LocationDatas(); };
        sources.RealStationDatas = [this] { return stations->RealStationDatas(); };
        serialization->SetSources(sources);
        locations->OnLocationsUpdated.Add(this, [this] { ++updates; });
    }
    void Save(const std::string& json) { shell_test::WriteText(folder.File("PlayerData.json"), json); }
    // Expects the file to exist and to hold valid JSON, since both results are dereferenced
    // unchecked.
    engine::Json Saved() const { return *engine::ParseJson(*engine::Files::ReadAllText(folder.File("PlayerData.json"))); }
};

}  // namespace

TEST_F(World, FirstStartUnlocksWhatIsAvailableAtStartAndOffersWhatMayBeBought) {
    Start();
    EXPECT_EQ(locations->GetUnlockedLocationsCount(), 1u);
    EXPECT_TRUE(locations->IsLocationUnlocked("loc_01"));
    EXPECT_FALSE(locations->IsLocationUnlocked("loc_02"));
    EXPECT_FALSE(locations->IsLocationUnlocked("nowhere"));
    EXPECT_EQ(locations->GetLocation("Loc_01"), nullptr);   // ids compare exactly

    // loc_02 needs loc_01 (unlocked); loc_03 needs either of loc_02, loc_04; loc_04 needs nothing.
    EXPECT_FALSE(locations->CanBeBought(*locations->GetLocation("loc_01")));
    // Only the unlock state and the requirements decide here, not the balance: after loc_04 takes
    // 500 of the 1200 gold, loc_03 may be bought although it costs 2500 and 700 are left.
    EXPECT_TRUE(locations->CanBeBought(*locations->GetLocation("loc_02")));
    EXPECT_FALSE(locations->CanBeBought(*locations->GetLocation("loc_03")));
    EXPECT_TRUE(locations->CanBeBought(*locations->GetLocation("loc_04")));
    ASSERT_TRUE(locations->BuyLocation(*locations->GetLocation("loc_04")));
    EXPECT_TRUE(locations->CanBeBought(*locations->GetLocation("loc_03")));

    // The result follows the order of the ids asked for and keeps a null in the place of an
    // unknown one, so callers can match entries by index but must check each.
    const auto found = locations->GetLocations(nullptr, nullptr, {"loc_04", "nowhere", "loc_01"});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Id(), "loc_04");
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->Id(), "loc_01");
}

TEST_F(World, BuyingALocation) {
    Start(1200);
    Location& quarry = *locations->GetLocation("loc_03");
    // Too little gold: nothing paid, unlocked, raised, saved or reported.
    EXPECT_FALSE(locations->BuyLocation(quarry));
    EXPECT_FALSE(quarry.IsUnlocked());
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 1200);
    EXPECT_EQ(updates, 0);
    // Neither Start nor a refused purchase creates the save file.
    EXPECT_FALSE(engine::Files::Exists(folder.File("PlayerData.json")));
    EXPECT_TRUE(analytics.Events.empty());

    // Enough: paid, unlocked, raised once, and the file holds both the balance and the location.
    Location& second = *locations->GetLocation("loc_02");
    ASSERT_TRUE(locations->BuyLocation(second));
    EXPECT_TRUE(second.IsUnlocked());
    // 1200 less the price of 1000.
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 200);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(analytics.Events, std::vector<std::string>{"location_unlock location=loc_02"});
    const engine::Json saved = Saved();
    EXPECT_EQ(saved["ResourceDatas"][0]["Count"], 200);
    // Records are written in the order of the configuration, so index 1 is loc_02.
    EXPECT_EQ(saved["LocationDatas"][1]["ConfigId"], "loc_02");
    EXPECT_EQ(saved["LocationDatas"][1]["IsUnlocked"], true);

    // A location that is unlocked already is not paid for again.
    EXPECT_FALSE(locations->BuyLocation(second));
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 200);
    EXPECT_EQ(updates, 1);

    // The search sees the purchase at once.
    GamePathRules rules(*locations, [] { return std::optional<PathType>(); });
    EXPECT_TRUE(rules.IsLocationUnlocked("loc_02"));
    EXPECT_FALSE(rules.IsLocationUnlocked("loc_03"));
}

TEST_F(World, SavedLocationsAreMatchedByIdAndUnknownOnesAreKeptAsTheyAre) {
    Save(R"({"LocationDatas": [{"ConfigId": "loc_old", "IsUnlocked": true}, {"ConfigId": "loc_02", "IsUnlocked": true},
                               {"ConfigId": "loc_01", "IsUnlocked": true}]})");
    Start();
    EXPECT_TRUE(locations->IsLocationUnlocked("loc_02"));
    EXPECT_FALSE(locations->IsLocationUnlocked("loc_04"));   // not saved: its configured start state
    EXPECT_FALSE(locations->IsLocationUnlocked("loc_old"));
    // Counts loc_01 and loc_02; the saved loc_old is unlocked in its record but is not a
    // configured location.
    EXPECT_EQ(locations->GetUnlockedLocationsCount(), 2u);
    serialization->Save();
    std::vector<std::string> ids;
    const engine::Json saved = Saved();
    for (const auto& record : saved["LocationDatas"]) ids.push_back(record["ConfigId"]);
    // The saved order, with loc_old first, is not kept: configured locations come first in their
    // own order and unknown records follow, so their progress survives a save.
    EXPECT_EQ(ids, (std::vector<std::string>{"loc_01", "loc_02", "loc_03", "loc_04", "loc_old"}));
}

// The two paths meet st_01, st_02, st_03 and then st_01 again as a second object. Only the first
// object is registered, so a weight has to be read from or set on the station that GetRealStation
// returns.
TEST_F(World, StationsAreCollectedOnceInTheOrderTheyAreMetAndNamed) {
    Start();
    std::vector<std::string> ids;
    for (const auto& station : stations->RealStations()) ids.push_back(station->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"st_01", "st_02", "st_03"}));
    EXPECT_EQ(stations->GetRealStation("st_01"), paths[0].RealStations[0]);   // the first object met
    EXPECT_EQ(paths[1].RealStations[1]->RealStationData, nullptr);            // the other one has no record
    EXPECT_EQ(stations->GetRealStation("st_09"), nullptr);

    // The name is looked up in three steps: the text under "Stations/" plus the id, then the
    // configured name, then the id itself.
    EXPECT_EQ(stations->GetRealStationName("st_01"), "Harbour Gate");
    EXPECT_EQ(stations->GetRealStationName("st_02"), "Mill");   // no text for its key: the configured name
    EXPECT_EQ(stations->GetRealStationName("st_03"), "st_03");
    EXPECT_EQ(stations->GetRealStationName("st_77"), "st_77");  // not configured
}

TEST_F(World, StationWeights) {
    struct Case {
        const char* Name;
        std::string Saved;   // RealStationDatas of the save file; empty for a first start
        std::vector<float> Weights;   // st_01, st_02, st_03
        std::vector<std::string> SavedIds;
    };
    // On a first start each station takes the weight of its location, locked or not: st_01 and
    // st_03 get 1 from loc_01, st_02 gets 2.5 from loc_02. Saved weights count only if every
    // station of the network has a record; without st_03, the saved 5 and 6 are dropped as well.
    const Case cases[] = {
        {"first start: the locations' starting weights", "", {1.0f, 2.5f, 1.0f}, {"st_01", "st_02", "st_03"}},
        {"saved weights win, matched by id",
         R"([{"Id": "st_03", "WeightToDropInTask": 7}, {"Id": "st_01", "WeightToDropInTask": 5}, {"Id": "st_02", "WeightToDropInTask": 6}])",
         {5.0f, 6.0f, 7.0f}, {"st_01", "st_02", "st_03"}},
        {"a station missing from the save resets all",
         R"([{"Id": "st_01", "WeightToDropInTask": 5}, {"Id": "st_02", "WeightToDropInTask": 6}])",
         {1.0f, 2.5f, 1.0f}, {"st_01", "st_02", "st_03"}},
        {"a record of a station not in the network is kept aside",
         R"([{"Id": "st_01", "WeightToDropInTask": 5}, {"Id": "st_old", "WeightToDropInTask": 9}, {"Id": "st_02", "WeightToDropInTask": 6}, {"Id": "st_03", "WeightToDropInTask": 7}])",
         {5.0f, 6.0f, 7.0f}, {"st_01", "st_02", "st_03", "st_old"}},
    };
    for (const Case& c : cases) {
        // The previous round ended with a save, which would otherwise be loaded by a case that
        // stands for a first start.
        std::filesystem::remove(folder.File("PlayerData.json"));
        if (!c.Saved.empty()) Save(R"({"RealStationDatas": )" + c.Saved + "}");
        Start();
        std::vector<float> weights;
        for (const auto& station : stations->RealStations()) weights.push_back(station->WeightToDropInTask());
        EXPECT_EQ(weights, c.Weights) << c.Name;

        // A weight written on a station reaches the save file.
        stations->GetRealStation("st_02")->SetWeightToDropInTask(0.25f);
        stations->Save();
        const engine::Json saved = Saved();
        std::vector<std::string> ids;
        for (const auto& record : saved["RealStationDatas"]) ids.push_back(record["Id"]);
        // Network stations come first in the order they were met, so st_02 is at index 1 in every
        // case, and st_old is written last.
        EXPECT_EQ(ids, c.SavedIds) << c.Name;
        EXPECT_EQ(saved["RealStationDatas"][1]["WeightToDropInTask"], 0.25) << c.Name;
    }
}

// The shipped configuration reads cleanly, and a broken asset is one line naming file, member and reason.
#include "Configs/ConfigLoader.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "Configs/GameConfigs.h"
#include "Configs/GeneralSettingsConfig.h"
#include "Configs/ResourcesConfig.h"
#include "Configs/TasksConfig.h"
#include "engine/Files.h"
#include "engine/services/TempFolder.h"

namespace {

// Comparing these lists says something about order only as long as engine::Json keeps members as
// they were inserted; a type that sorts its keys would make shuffled files look equal.
std::vector<std::string> KeysInOrder(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(ShippedConfig, LoadsWithFiveTrainsAndTheFreeFirstLocation) {
    const auto configs = GameConfigs::Load(GameConfigs::DefaultFolder());
    // Everything below reads through the result, so a failed load stops the test here and prints
    // the loader's own error.
    ASSERT_TRUE(configs) << configs.Error;

    ASSERT_EQ(configs->Trains.TrainConfigs.size(), 5u);
    // The default train must be the first in the list and already owned, so a new player has
    // something to drive.
    EXPECT_EQ(configs->Trains.TrainIdDefault, configs->Trains.TrainConfigs[0].TrainId);
    EXPECT_TRUE(configs->Trains.TrainConfigs[0].IsBoughtDefault);
    for (const TrainConfig& train : configs->Trains.TrainConfigs) {
        // Any train has to be able to supply the default number of carriages. The cast avoids
        // comparing a signed count with an unsigned size.
        EXPECT_GE(train.CarriageConfigs.size(), static_cast<std::size_t>(configs->Trains.DefaultCarriagesCount)) << train.TrainId;
        // The highest speed a train can reach is its base plus every upgrade: a base of 250 with
        // five steps of 10 would end at 300. That sum has to fit the maximum shared by all trains,
        // and the acceleration below follows the same rule.
        EXPECT_LE(train.EngineSpeedMax + train.ValueOfUpgradeSpeed * train.MaxCountOfUpgradeSpeed, configs->Trains.EngineSpeedMax)
            << train.TrainId << " would overflow the garage's speed bar";
        EXPECT_LE(train.Acceleration + train.ValueOfUpgradeAcceleration * train.MaxCountOfUpgradeAcceleration,
                  configs->Trains.AccelerationMax)
            << train.TrainId;
    }

    const auto& locations = configs->Locations.LocationConfigs;
    ASSERT_GE(locations.size(), 5u);
    // Index 0 gives loc_01 and index 4 gives loc_05. Further locations may follow, and their ids
    // are not fixed here.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(locations[i].Id, "loc_0" + std::to_string(i + 1));
    // Comparing the two truth values checks both directions: loc_01 must be open at the start and
    // every other location must not be.
    for (const auto& location : locations)
        EXPECT_EQ(location.IsAvailableAtStart, location.Id == "loc_01") << location.Id;
    EXPECT_EQ(locations[0].UnlockCostInGold, 0);

    ASSERT_FALSE(configs->Stations.StationConfigs.empty());
    EXPECT_EQ(configs->Stations.StationConfigs[0].Id, "st_01");
    EXPECT_LE(configs->Tasks.MinUsualTasksCount, configs->Tasks.MaxUsualTasksCount);
}

// Every shipped file holds every member, in the order the code declares, so none falls back to a default.
TEST(ShippedConfig, FilesListTheMembersInDeclaredOrder) {
    const std::string folder = GameConfigs::DefaultFolder();
    const auto configs = GameConfigs::Load(folder);
    ASSERT_TRUE(configs) << configs.Error;
    // Reads a file again as plain JSON, without the config types. Both results are dereferenced
    // unchecked, which relies on the load above having succeeded with the same files. The name is
    // relative to the folder, so the train paths from the list work too.
    const auto fileJson = [&](const std::string& name) { return *engine::ParseJson(*engine::Files::ReadAllText(folder + "/" + name)); };

    // These four comparisons look at the names of the outermost members only. Values and nested
    // members are compared just for the shop offers and the train files below.
    EXPECT_EQ(KeysInOrder(fileJson("GeneralSettingsConfig.json")), KeysInOrder(engine::ToJson(configs->GeneralSettings)));
    EXPECT_EQ(KeysInOrder(fileJson("TasksConfig.json")), KeysInOrder(engine::ToJson(configs->Tasks)));
    EXPECT_EQ(KeysInOrder(fileJson("ResourcesConfig.json")), KeysInOrder(engine::ToJson(configs->Resources)));
    EXPECT_EQ(KeysInOrder(fileJson("TrainsConfig.json")), KeysInOrder(engine::ToJson(configs->Trains)));
    for (const char* shop : {"DiamondsByAds", "GoldByDiamonds"})
        EXPECT_EQ(fileJson("GeneralSettingsConfig.json")[shop], engine::ToJson(configs->GeneralSettings)[shop]) << shop;
    // In the file this list holds paths, while the loaded config holds the trains themselves, so
    // each path is opened in turn. The shared index requires the loader to keep the listed order.
    const auto trains = fileJson("TrainsConfig.json")["TrainConfigs"];
    for (std::size_t i = 0; i < trains.size(); ++i) {
        const auto train = fileJson(trains[i].get<std::string>());
        // Whole contents are compared, so a member the code does not know fails here just like a
        // missing one.
        EXPECT_EQ(train, engine::ToJson(configs->Trains.TrainConfigs[i])) << trains[i];
    }
}

TEST(ConfigLoader, ReadsMembersWithTheirTypes) {
    TempFolder folder;
    folder.Write("TasksConfig.json", R"({"InitialVipTaskCount": 3, "MaxUsualTasksCount": 6,
        "MinUnlockedLocationsCountForGenerateVipTasks": 2, "MinUsualTasksCount": 2,
        "RatioOfDependenceOfRewardInGoldOnPathLength": 0.025, "RoundingOfRewardsInGold": 25, "UpdateVipTasksHours": 7})");
    const auto tasks = LoadConfig<TasksConfig>(folder.File("TasksConfig.json"));
    ASSERT_TRUE(tasks) << tasks.Error;
    EXPECT_EQ(tasks->InitialVipTaskCount, 3);
    EXPECT_EQ(tasks->MaxUsualTasksCount, 6);
    // The exact comparison works because the number read is narrowed to the same nearest float as
    // the literal.
    EXPECT_EQ(tasks->RatioOfDependenceOfRewardInGoldOnPathLength, 0.025f);
    EXPECT_EQ(tasks->UpdateVipTasksHours, 7);
}

// One row of the error table. The members are bare pointers, so a generated text must live in a
// string that outlasts the tests, which is why those strings stand at namespace scope. An empty
// text means that the file is not written at all.
struct BrokenAsset {
    const char* name;
    const char* file;      // written under the temporary folder
    const char* text;
    const char* expected;  // the error after "<folder>/"
};

// A valid trains asset around one train file; the cases below break one piece of it.
constexpr const char* TrainsAsset = R"({"TrainIdDefault": "train_01", "StationIncomeInGoldMax": 100, "AccelerationMax": 100,
    "BrakingForceMax": 1, "DefaultCarriagesCount": 2, "EngineSpeedMax": 500, "TrainConfigs": ["Trains/train_01.json"]})";

// Serialises a two-carriage train and swaps one piece of the text. The piece must be spelled
// exactly as the compact output has it, without spaces and with 3.0 rather than 3. If it is not
// found, the replacement throws. Only the first match changes, and the different weights, 0.0 and
// 3.0, let a case address the second carriage alone.
std::string TrainFile(const std::string& replace = "", const std::string& with = "") {
    TrainConfig train;
    train.TrainId = "train_01";
    train.CarriageConfigs = {{"loco", 10, 0.0f}, {"car", 20, 3.0f}};
    std::string text = engine::ToJson(train).dump();
    if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
    return text;
}

// The test framework finds this overload by the argument's type and prints the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const BrokenAsset& c, std::ostream* out) { *out << c.name; }

class ConfigErrors : public ::testing::TestWithParam<BrokenAsset> {};

// Each case loads one asset through the config type that belongs to its file and compares the
// entire error, so a changed path, index or wording fails it.
TEST_P(ConfigErrors, NameTheFileTheMemberAndTheReason) {
    const BrokenAsset& c = GetParam();
    TempFolder folder;
    // The valid trains asset and its train file go in first, and the broken file then overwrites
    // one of them or stands beside them. That way a trains case contains only its own fault.
    folder.Write("TrainsConfig.json", TrainsAsset);
    folder.Write("Trains/train_01.json", TrainFile());
    if (*c.text) folder.Write(c.file, c.text);

    const std::string name = c.file;
    std::string error;
    // The file name picks the config type. Train files have no branch of their own: they fall
    // through to the last one, because they are read by way of the list in TrainsConfig.json.
    if (name == "TasksConfig.json") error = LoadConfig<TasksConfig>(folder.File(name)).Error;
    else if (name == "LocationsConfig.json") error = LoadConfig<LocationsConfig>(folder.File(name)).Error;
    else if (name == "ResourcesConfig.json") error = LoadConfig<ResourcesConfig>(folder.File(name)).Error;
    else if (name == "GeneralSettingsConfig.json") error = LoadConfig<GeneralSettingsConfig>(folder.File(name)).Error;
    else error = LoadConfig<TrainsConfig>(folder.File("TrainsConfig.json")).Error;

    // The expected text starts with the file to blame, which need not be the file that was broken:
    // a train with too few carriages is reported against TrainsConfig.json, where the default
    // count stands.
    EXPECT_EQ(error, folder.Path() + "/" + c.expected);
}

// A valid tasks asset with one member's value replaced.
std::string TasksAsset(const std::string& member, const std::string& value) {
    // The value goes in as text: some (1e400) are no number the library can hold.
    engine::Json json = engine::ToJson(TasksConfig{});
    // Zero is a placeholder whose text is known in advance. For RoundingOfRewardsInGold the output
    // then contains "RoundingOfRewardsInGold":0, which can be found and exchanged whatever the
    // default was. The quotes around the name keep it from matching inside a longer one.
    json[member] = 0;
    std::string text = json.dump();
    const std::string placed = "\"" + member + "\":0";
    text.replace(text.find(placed), placed.size(), "\"" + member + "\":" + value);
    return text;
}
// A valid locations asset with one location's start weight given.
std::string LocationsAsset(const std::string& weight) {
    // The weight is pasted in as written, so it reaches the loader in the same notation the case
    // gives.
    return R"({"LocationConfigs": [{"Id": "loc_01", "IsAvailableAtStart": true, "LocationView": "a",
        "RequiredUnlockedLocationIdsToUnlock": [], "StartWeightOfStationsToDropInTask": )" + weight + R"(, "UnlockCostInGold": 0}]})";
}
// A valid general settings asset whose shop offers are the given members.
std::string GeneralSettingsAsset(const std::string& shop) {
    // Both shop members are removed first, so the given ones do not appear twice. The closing
    // brace of the output then becomes a comma, turning {"A":1} into {"A":1, before the new
    // members and a fresh brace are added. This needs at least one other member to remain, and the
    // shop text must come without outer braces.
    engine::Json json = engine::ToJson(GeneralSettingsConfig{});
    json.erase("DiamondsByAds");
    json.erase("GoldByDiamonds");
    std::string text = json.dump();
    text.back() = ',';
    return text + shop + "}";
}
// The largest double is about 1.8e308, so 1e400 cannot be represented. These strings are defined
// above the table that takes their c_str(), since objects of one file are initialised in the order
// they are written.
const std::string RatioBeyondADouble = TasksAsset("RatioOfDependenceOfRewardInGoldOnPathLength", "1e400");
const std::string RoundingZero = TasksAsset("RoundingOfRewardsInGold", "0");
const std::string NegativeRatio = TasksAsset("RatioOfDependenceOfRewardInGoldOnPathLength", "-0.5");
// 3e38 still fits a float, whose maximum is about 3.4e38, so it is the range rule that has to
// refuse it and not the conversion.
const std::string HugeStartWeight = LocationsAsset("3e38");
const std::string NegativeStartWeight = LocationsAsset("-1");
// The advert is valid here, so the error can only come from the gold offer without a price.
const std::string ShopOfferWithoutPrice =
    GeneralSettingsAsset(R"("DiamondsByAds": {"ValuePurchase": 10}, "GoldByDiamonds": [{"ValuePurchase": 500}])");
// The first offer is valid and the second costs nothing, so the error has to carry the index 1.
const std::string ShopOfferForNothing = GeneralSettingsAsset(R"("DiamondsByAds": {"ValuePurchase": 10},
    "GoldByDiamonds": [{"ValuePurchase": 500, "CostBuyValue": 5}, {"ValuePurchase": 900, "CostBuyValue": 0}])");
const std::string ShopAdvertForNothing =
    GeneralSettingsAsset(R"("DiamondsByAds": {"ValuePurchase": -3}, "GoldByDiamonds": [{"ValuePurchase": 500, "CostBuyValue": 5}])");
const std::string ShopWithoutGoldOffers = GeneralSettingsAsset(R"("DiamondsByAds": {"ValuePurchase": 10}, "GoldByDiamonds": [])");
// The 300 nested arrays exceed the limit of 256 levels. They sit in a member that is not among the
// two the other resources cases use, which shows that the depth is checked for the whole text.
const std::string DeepResources =
    R"({"InitialDiamondsCount": 0, "InitialGoldCount": 0, "Notes": )" + std::string(300, '[') + std::string(300, ']') + "}";

// The comma before the member goes with it, so the text stays valid JSON and the fault is a
// missing member, not a syntax error. The first carriage weighs 0.0 and is not matched.
const std::string MissingWeight = TrainFile(R"(,"Weight":3.0)", "");
const std::string TextSpeed = TrainFile(R"("EngineSpeedMax":250.0)", R"("EngineSpeedMax":"fast")");
// The type is right and the file reads well by itself; the weight fails only when the train is
// judged as a whole, so the error names TrainsConfig.json.
const std::string HeavyTrain = TrainFile(R"("Weight":3.0)", R"("Weight":100.0)");
// Removes the whole second carriage with its leading comma. One carriage is left, while
// TrainsAsset asks for two by default.
const std::string OneCarriage = TrainFile(R"(,{"CarriageTemplate":"car","StationIncomeInGold":20,"Weight":3.0})", "");

// Some rows rest on exact figures. The unfinished text in NotJson is 21 characters long, so its
// end is reported at column 22. In IntegerBeyond32Bits, 3000000000 is above the 32-bit maximum of
// 2147483647. DefaultTrainUnknown differs from a listed id only in its capital letter, so ids are
// matched by case. The function at the end turns the name of each row into the test's name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigErrors,
    ::testing::Values(
        BrokenAsset{"MissingFile", "ResourcesConfig.json", "", "ResourcesConfig.json: missing file"},
        BrokenAsset{"NotJson", "ResourcesConfig.json", "{\"InitialGoldCount\": ",
                    "ResourcesConfig.json: not JSON (line 1, column 22: syntax error while parsing value - unexpected end of input; "
                    "expected '[', '{', or a literal)"},
        BrokenAsset{"MissingMember", "ResourcesConfig.json", R"({"InitialGoldCount": 500})",
                    "ResourcesConfig.json: InitialDiamondsCount: missing member"},
        BrokenAsset{"FractionForInteger", "TasksConfig.json",
                    R"({"InitialVipTaskCount": 2.5, "MaxUsualTasksCount": 4, "MinUnlockedLocationsCountForGenerateVipTasks": 3,
                        "MinUsualTasksCount": 1, "RatioOfDependenceOfRewardInGoldOnPathLength": 0.025,
                        "RoundingOfRewardsInGold": 50, "UpdateVipTasksHours": 16})",
                    "TasksConfig.json: InitialVipTaskCount: expected an integer"},
        BrokenAsset{"IntegerBeyond32Bits", "ResourcesConfig.json", R"({"InitialDiamondsCount": 0, "InitialGoldCount": 3000000000})",
                    "ResourcesConfig.json: InitialGoldCount: integer out of range"},
        BrokenAsset{"NestedMember", "LocationsConfig.json",
                    R"({"LocationConfigs": [{"Id": "loc_01", "IsAvailableAtStart": true, "LocationView": "a",
                        "RequiredUnlockedLocationIdsToUnlock": [], "StartWeightOfStationsToDropInTask": 1, "UnlockCostInGold": 0},
                       {"Id": "loc_02", "IsAvailableAtStart": false, "LocationView": "b",
                        "RequiredUnlockedLocationIdsToUnlock": ["loc_01", 7], "StartWeightOfStationsToDropInTask": 1, "UnlockCostInGold": 5}]})",
                    "LocationsConfig.json: LocationConfigs[1].RequiredUnlockedLocationIdsToUnlock[1]: expected a text"},
        BrokenAsset{"DuplicateLocationId", "LocationsConfig.json",
                    R"({"LocationConfigs": [{"Id": "loc_01", "IsAvailableAtStart": true, "LocationView": "a",
                        "RequiredUnlockedLocationIdsToUnlock": [], "StartWeightOfStationsToDropInTask": 1, "UnlockCostInGold": 0},
                       {"Id": "loc_01", "IsAvailableAtStart": false, "LocationView": "b",
                        "RequiredUnlockedLocationIdsToUnlock": [], "StartWeightOfStationsToDropInTask": 1, "UnlockCostInGold": 5}]})",
                    "LocationsConfig.json: LocationConfigs[1].Id: \"loc_01\" is used twice"},
        BrokenAsset{"MissingTrainFile", "TrainsConfig.json",
                    R"({"TrainIdDefault": "train_01", "StationIncomeInGoldMax": 100, "AccelerationMax": 100, "BrakingForceMax": 1,
                        "DefaultCarriagesCount": 2, "EngineSpeedMax": 500, "TrainConfigs": ["Trains/train_01.json", "Trains/train_09.json"]})",
                    "Trains/train_09.json: missing file"},
        BrokenAsset{"MemberMissingInTrainFile", "Trains/train_01.json", MissingWeight.c_str(),
                    "Trains/train_01.json: CarriageConfigs[1].Weight: missing member"},
        BrokenAsset{"WrongTypeInTrainFile", "Trains/train_01.json", TextSpeed.c_str(),
                    "Trains/train_01.json: EngineSpeedMax: expected a number"},
        BrokenAsset{"DefaultTrainUnknown", "TrainsConfig.json",
                    R"({"TrainIdDefault": "Train_01", "StationIncomeInGoldMax": 100, "AccelerationMax": 100, "BrakingForceMax": 1,
                        "DefaultCarriagesCount": 2, "EngineSpeedMax": 500, "TrainConfigs": ["Trains/train_01.json"]})",
                    "TrainsConfig.json: TrainIdDefault: \"Train_01\" names no train of TrainConfigs"},
        BrokenAsset{"DefaultCarriagesBeyondATrain", "Trains/train_01.json", OneCarriage.c_str(),
                    "TrainsConfig.json: DefaultCarriagesCount: 2 is more than the 1 carriages of train \"train_01\""},
        BrokenAsset{"NoLocomotiveByDefault", "TrainsConfig.json",
                    R"({"TrainIdDefault": "train_01", "StationIncomeInGoldMax": 100, "AccelerationMax": 100, "BrakingForceMax": 1,
                        "DefaultCarriagesCount": 0, "EngineSpeedMax": 500, "TrainConfigs": ["Trains/train_01.json"]})",
                    "TrainsConfig.json: DefaultCarriagesCount: must be at least 1"},
        BrokenAsset{"NumberBeyondADouble", "TasksConfig.json", RatioBeyondADouble.c_str(),
                    "TasksConfig.json: RatioOfDependenceOfRewardInGoldOnPathLength: number 1e400 is out of range"},
        BrokenAsset{"NestedTooDeep", "ResourcesConfig.json", DeepResources.c_str(),
                    "ResourcesConfig.json: Notes[0][0][0][0][0][0][0]...: nested deeper than 256 levels"},
        BrokenAsset{"RewardsRoundedToZero", "TasksConfig.json", RoundingZero.c_str(),
                    "TasksConfig.json: RoundingOfRewardsInGold: must be at least 1"},
        BrokenAsset{"NegativeRewardRatio", "TasksConfig.json", NegativeRatio.c_str(),
                    "TasksConfig.json: RatioOfDependenceOfRewardInGoldOnPathLength: must not be negative"},
        BrokenAsset{"StartWeightBeyondAnyDraw", "LocationsConfig.json", HugeStartWeight.c_str(),
                    "LocationsConfig.json: LocationConfigs[0].StartWeightOfStationsToDropInTask: must lie between 0 and 1000000"},
        BrokenAsset{"NegativeStartWeight", "LocationsConfig.json", NegativeStartWeight.c_str(),
                    "LocationsConfig.json: LocationConfigs[0].StartWeightOfStationsToDropInTask: must lie between 0 and 1000000"},
        BrokenAsset{"CarriagesTooHeavy", "Trains/train_01.json", HeavyTrain.c_str(),
                    "TrainsConfig.json: TrainConfigs[0].CarriageConfigs: the carriages of train \"train_01\" weigh so much "
                    "that the acceleration would not stay positive"},
        BrokenAsset{"ShopOfferMissingItsPrice", "GeneralSettingsConfig.json", ShopOfferWithoutPrice.c_str(),
                    "GeneralSettingsConfig.json: GoldByDiamonds[0].CostBuyValue: missing member"},
        BrokenAsset{"ShopOfferForNothing", "GeneralSettingsConfig.json", ShopOfferForNothing.c_str(),
                    "GeneralSettingsConfig.json: GoldByDiamonds[1].CostBuyValue: must be at least 1"},
        BrokenAsset{"ShopAdvertPaysNothing", "GeneralSettingsConfig.json", ShopAdvertForNothing.c_str(),
                    "GeneralSettingsConfig.json: DiamondsByAds.ValuePurchase: must be at least 1"},
        BrokenAsset{"ShopWithoutGoldOffers", "GeneralSettingsConfig.json", ShopWithoutGoldOffers.c_str(),
                    "GeneralSettingsConfig.json: GoldByDiamonds: the window holds 1 to 3 offers"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading the device would never reach an end, so the loader has to look at what the link points
// to before it reads. Creating the link does not open the device.
TEST(ConfigLoader, AFileThatIsALinkToAnEndlessDeviceIsNotRead) {
    TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder.File("ResourcesConfig.json"));
    const auto result = LoadConfig<ResourcesConfig>(folder.File("ResourcesConfig.json"));
    EXPECT_EQ(result.Error, folder.File("ResourcesConfig.json") + ": cannot be read (it is not a regular file)");
}

}  // namespace

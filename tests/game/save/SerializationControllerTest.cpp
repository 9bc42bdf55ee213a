// The save file on disk: new games, unreadable saves, atomic saves, the reset and the gift for older saves.
#include "Controllers/SerializationController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "Helpers/RandomHelper.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/TempFolder.h"
#include "services/FileWriteFault.h"

namespace {

// Runs the save controller against a real temporary folder. Most tests plant a PlayerData.json,
// construct a controller, which reads the file in its constructor, and then check the record, the
// captured warnings and the files left behind. Save pulls fresh lists from the sources it was
// given, and a second controller built on the same folder stands for the next start of the game,
// since it knows only what is on disk. The data path has to be set before a controller is built.
// The table at the end uses its own folder to check the gold owed for older save files.
class SerializationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Files::SetPersistentDataPath(_folder.Path()));
        // The sink captures this fixture, so it must not outlive it. Only warnings are kept, which
        // lets the tests count them exactly without other log levels getting in the way.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) _warnings.emplace_back(line);
        });
    }
    // The fault and the sink are set through static calls and would carry over into the next test.
    // A sink left in place would write into a destroyed vector, and a fault left armed would fail
    // saves elsewhere, so both are cleared here even when a test stops early at an ASSERT.
    void TearDown() override {
        engine::FileWriteFault::Set(engine::FileWriteStep::None);
        engine::Log::SetSink({});
    }

    // Only the resource source is set and the others stay empty, which Save accepts. The gold is
    // captured by value, so the source still works after this function has returned.
    static SerializationController::Sources GoldOnly(std::int32_t gold) {
        SerializationController::Sources sources;
        sources.ResourceDatas = [gold] { return std::vector<ResourceData>{{ResourceType::Gold, gold}}; };
        return sources;
    }

    TempFolder _folder;
    std::vector<std::string> _warnings;
};

TEST_F(SerializationControllerTest, NoFileIsANewGameAndTheFirstSaveWritesIt) {
    SerializationController controller;
    EXPECT_EQ(controller.FilePath(), _folder.File("PlayerData.json"));
    EXPECT_FALSE(controller.PlayerData);
    EXPECT_EQ(controller.GetGoldCountFromOldSaves(), 0);

    controller.SetSources(GoldOnly(500));
    ASSERT_TRUE(controller.Save());
    ASSERT_TRUE(controller.PlayerData);

    const SerializationController next;
    ASSERT_TRUE(next.PlayerData);
    ASSERT_EQ(next.PlayerData->ResourceDatas.size(), 1u);
    EXPECT_EQ(next.PlayerData->ResourceDatas[0].Count, 500);
    // No settings source was given, so this is the default of a new record after a trip through
    // the file.
    EXPECT_EQ(next.PlayerData->GeneralSettingsData.MusicValue, 1.0f);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(SerializationControllerTest, UnparsableSaveIsANewGameOverwrittenByTheFirstSaveWithACopyKept) {
    // The text stops in the middle of an object, as a half-written file would.
    _folder.Write("PlayerData.json", "{\"ResourceDatas\": [{\"Count\": 12");
    // An empty gold.xml is enough: the gift of 3000 depends on the file being there, not on its
    // content.
    _folder.Write("gold.xml", "");

    SerializationController controller;
    EXPECT_FALSE(controller.PlayerData);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find(_folder.File("PlayerData.json")), std::string::npos) << _warnings[0];
    // The old-save check runs as for a missing file.
    EXPECT_EQ(controller.GetGoldCountFromOldSaves(), 3000);
    EXPECT_EQ(_folder.Read("PlayerData.json"), "{\"ResourceDatas\": [{\"Count\": 12");  // untouched until saved
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.json"), "{\"ResourceDatas\": [{\"Count\": 12");

    controller.SetSources(GoldOnly(500));
    ASSERT_TRUE(controller.Save());
    const SerializationController next;
    ASSERT_TRUE(next.PlayerData);
    EXPECT_EQ(next.PlayerData->ResourceDatas.at(0).Count, 500);
}

// Text that reads as no save at all: each is a new game with one warning and its copy kept.
TEST_F(SerializationControllerTest, HostileSavesAreUnreadableWithACopyKeptNeverACrash) {
    // Each text breaks a different limit. 1e400 overflows a double, even in a member the game does
    // not know. 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    // 4294967296 is 2^32 and would turn into a valid looking 0 if cut to 32 bits. The 100000 open
    // brackets would exhaust the stack of a parser that recurses without a depth limit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a number beyond a double", R"({"GeneralSettingsData": {"MusicValue": 1e400}})"},
        {"in an unknown member", R"({"Unknown": [1, 2, -1e400], "ResourceDatas": []})"},
        {"deep nesting", "{\"Unknown\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"a float beyond a float", R"({"RealStationDatas": [{"Id": "st_01", "WeightToDropInTask": 1e39}]})"},
        {"an enum beyond its integer", R"({"ResourceDatas": [{"Count": 1, "ResourceType": 4294967296}]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        _warnings.clear();
        // Without this the copy from the case before would still hold the first name, and the new
        // one would go to a numbered name instead.
        std::filesystem::remove(_folder.File("PlayerData.unreadable.json"));
        _folder.Write("PlayerData.json", text);
        const SerializationController controller;
        EXPECT_FALSE(controller.PlayerData);
        ASSERT_EQ(_warnings.size(), 1u);
        EXPECT_NE(_warnings[0].find("PlayerData.unreadable.json"), std::string::npos) << _warnings[0];
        EXPECT_EQ(_folder.Read("PlayerData.unreadable.json"), text);
    }
}

TEST_F(SerializationControllerTest, ASaveThatCannotEvenBeReadIsMovedAsideOrLeftAsALink) {
    _folder.Write("PlayerData.json", "{}");
    // Growing the file sets its size to one byte over the limit without building a text that large
    // in memory.
    std::filesystem::resize_file(_folder.File("PlayerData.json"), engine::Files::MaxTextFileBytes + 1);
    {
        const SerializationController controller;
        EXPECT_FALSE(controller.PlayerData);
        ASSERT_EQ(_warnings.size(), 1u);
        EXPECT_NE(_warnings[0].find("larger than"), std::string::npos) << _warnings[0];
        // Here the original is gone, unlike a save that was read but not parsed: the file is moved
        // aside whole, at its full size.
        EXPECT_FALSE(engine::Files::Exists(_folder.File("PlayerData.json")));
        EXPECT_EQ(std::filesystem::file_size(_folder.File("PlayerData.unreadable.json")), engine::Files::MaxTextFileBytes + 1);
    }
    _warnings.clear();
    // The name is free because the oversized file was moved away; otherwise creating the link
    // would throw. Reading /dev/zero never reaches an end, so the controller has to refuse it by
    // its kind and not by the amount read.
    std::filesystem::create_symlink("/dev/zero", _folder.File("PlayerData.json"));
    SerializationController controller;
    EXPECT_FALSE(controller.PlayerData);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("not a regular file"), std::string::npos) << _warnings[0];
    controller.SetSources(GoldOnly(5));
    ASSERT_TRUE(controller.Save());  // the link itself is replaced; the device is never written
    EXPECT_TRUE(SerializationController().PlayerData);
}

TEST_F(SerializationControllerTest, EveryDamagedSaveKeepsItsOwnCopyAndTheOldestGoesAfterFive) {
    // Seven starts with seven different texts meet five places for copies. The first two texts are
    // dropped and the others move down, so the unnumbered name holds text 3, number 2 holds text 4
    // and number 5 holds text 7. The lowest name is always the oldest copy here.
    for (int start = 1; start <= 7; ++start) {
        _folder.Write("PlayerData.json", "{broken " + std::to_string(start));
        const SerializationController controller;
        EXPECT_FALSE(controller.PlayerData);
    }
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.json"), "{broken 3");
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.2.json"), "{broken 4");
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.5.json"), "{broken 7");
    EXPECT_FALSE(engine::Files::Exists(_folder.File("PlayerData.unreadable.6.json")));

    _warnings.clear();
    // PlayerData.json still holds text 7, which equals the newest copy. No further copy is made
    // and the warning names the existing one; otherwise repeated starts with one damaged file
    // would push out the older copies.
    const SerializationController again;  // the same damaged file, met at the next start
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.5.json"), "{broken 7");
    EXPECT_EQ(_folder.Read("PlayerData.unreadable.json"), "{broken 3");
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("PlayerData.unreadable.5.json"), std::string::npos) << _warnings[0];
}

TEST_F(SerializationControllerTest, ValuesOutOfRangeAreHeldWithOneWarningEachAndSavedInRange) {
    _folder.Write("PlayerData.json", R"({
        "GeneralSettingsData": {"MusicValue": 7, "SFXValue": -0.5, "RemainingAccelerationBuffTimerSeconds": -30,
                                "RoutesCompleted": -1},
        "ResourceDatas": [{"Count": -20, "ResourceType": 0}, {"Count": 5, "ResourceType": 7}, {"Count": 3, "ResourceType": 1}],
        "RealStationDatas": [{"Id": "st_01", "WeightToDropInTask": 2e38}, {"Id": "st_02", "WeightToDropInTask": -1},
                             {"Id": "st_03", "WeightToDropInTask": 0.5}],
        "TaskDatas": [{"RewardGoldCount": -100, "RewardDiamondsCount": -2, "StartStationId": "st_01"}]})");
    SerializationController controller;
    ASSERT_TRUE(controller.PlayerData);
    // Four warnings come from the settings, one from the count of -20, one from resource type 7,
    // two from the weights 2e38 and -1, and two from the rewards. The values already in range add
    // none.
    EXPECT_EQ(_warnings.size(), 10u);
    const PlayerData& data = *controller.PlayerData;
    EXPECT_EQ(data.GeneralSettingsData.MusicValue, 1.0f);
    EXPECT_EQ(data.GeneralSettingsData.SFXValue, 0.0f);
    EXPECT_EQ(data.GeneralSettingsData.RemainingAccelerationBuffTimerSeconds, 0);
    EXPECT_EQ(data.GeneralSettingsData.RoutesCompleted, 0);
    // The entry with the unknown type 7 is dropped, not changed to another type, so the diamonds
    // written third are now at index 1.
    ASSERT_EQ(data.ResourceDatas.size(), 2u);
    EXPECT_EQ(data.ResourceDatas[0].Count, 0);
    EXPECT_EQ(data.ResourceDatas[1].ResourceType, ResourceType::Diamond);
    // 2e38 still fits a float, so the save stays readable and the weight is only lowered to the
    // limit. Compare 1e39, which makes the whole save unreadable.
    EXPECT_EQ(data.RealStationDatas[0].WeightToDropInTask, RandomHelper::MaxWeight);
    EXPECT_EQ(data.RealStationDatas[1].WeightToDropInTask, 0.0f);
    EXPECT_EQ(data.RealStationDatas[2].WeightToDropInTask, 0.5f);
    EXPECT_EQ(data.TaskDatas[0].RewardGoldCount, 0);
    EXPECT_EQ(data.TaskDatas[0].RewardDiamondsCount, 0);

    // No sources are set, so Save writes back the record as it was corrected on loading. The next
    // start then has nothing to warn about.
    ASSERT_TRUE(controller.Save());
    _warnings.clear();
    EXPECT_TRUE(SerializationController().PlayerData);
    EXPECT_TRUE(_warnings.empty()) << "what was held is saved in range";
}

TEST_F(SerializationControllerTest, TheLargestFloatSurvivesASaveAndTheNextStart) {
    // Both numbers sit at the edges of a float: the first rounds to its largest value, the second
    // to its smallest above zero. The saved text must read back as a float in range, and the small
    // one must return exactly, not as zero.
    _folder.Write("PlayerData.json", R"({"RealStationDatas": [{"Id": "st_01", "WeightToDropInTask": 3.4028234e38}],
                                         "GeneralSettingsData": {"MusicValue": 1.4e-45}})");
    SerializationController controller;
    ASSERT_TRUE(controller.PlayerData);
    ASSERT_TRUE(controller.Save());
    const SerializationController next;
    ASSERT_TRUE(next.PlayerData) << _folder.Read("PlayerData.json");
    EXPECT_EQ(next.PlayerData->GeneralSettingsData.MusicValue, std::numeric_limits<float>::denorm_min());
}

TEST_F(SerializationControllerTest, FailedWriteKeepsTheOldFileByteForByteAndTheGameGoesOn) {
    {
        SerializationController first;
        first.SetSources(GoldOnly(100));
        ASSERT_TRUE(first.Save());
    }
    // The whole text is kept, so the comparison below catches a changed byte anywhere in the file.
    const std::string before = _folder.Read("PlayerData.json");

    for (const auto step : {engine::FileWriteStep::AfterWrite, engine::FileWriteStep::AfterSync}) {
        _warnings.clear();
        SerializationController controller;
        controller.SetSources(GoldOnly(999));
        // Armed only around the one Save call, because the same controller has to save
        // successfully further down.
        engine::FileWriteFault::Set(step);
        EXPECT_FALSE(controller.Save());
        engine::FileWriteFault::Set(engine::FileWriteStep::None);

        EXPECT_EQ(_folder.Read("PlayerData.json"), before);
        EXPECT_EQ(_warnings.size(), 1u);
        // The live record holds the new balance; the next save that succeeds writes it.
        EXPECT_EQ(controller.PlayerData->ResourceDatas.at(0).Count, 999);
        ASSERT_TRUE(controller.Save());
        EXPECT_NE(_folder.Read("PlayerData.json").find("999"), std::string::npos);
        // Puts the gold back to 100 so that the file equals the earlier text again. Without it the
        // second step would start from a file holding 999 and the comparison would fail.
        controller.SetSources(GoldOnly(100));
        ASSERT_TRUE(controller.Save());
    }
    // Adds one for each entry that is not the save itself, so a temporary file left by either
    // failed write is counted.
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
        leftovers += entry.path().filename() != "PlayerData.json";
    EXPECT_EQ(leftovers, 0u) << "no temporary file stays behind";
}

TEST_F(SerializationControllerTest, SaveFillsFromSourcesInOrderAndKeepsListsWithoutASource) {
    _folder.Write("PlayerData.json", R"({"TaskDatas": [{"RewardGoldCount": 150, "StartStationId": "st_01"}],
        "RealStationDatas": [{"Id": "st_04", "WeightToDropInTask": 2.5}]})");
    SerializationController controller;
    ASSERT_TRUE(controller.PlayerData);

    // The sources note their names here by reference, so this list has to live until Save has run.
    // Comparing the whole list also proves that each source is called exactly once.
    std::vector<std::string> calls;
    SerializationController::Sources sources;
    sources.GeneralSettingsData = [&] {
        calls.push_back("settings");
        GeneralSettingsData settings;
        settings.TrainIdSelected = "train_01";
        return settings;
    };
    sources.LocationDatas = [&] { calls.push_back("locations"); return std::vector<LocationData>{{"loc_01", true}}; };
    sources.TrainDatas = [&] { calls.push_back("trains"); return std::vector<TrainData>{TrainData(true, "train_01", true, 2)}; };
    // A source that returns an empty list empties the saved one. That differs from having no
    // source, as with the tasks, where the loaded list is kept.
    sources.ResourceDatas = [&] { calls.push_back("resources"); return std::vector<ResourceData>{}; };
    sources.RealStationDatas = [&] { calls.push_back("stations"); return std::vector<RealStationData>{{"st_01", 1.0f}}; };
    controller.SetSources(sources);
    ASSERT_TRUE(controller.Save());
    EXPECT_EQ(calls, (std::vector<std::string>{"settings", "locations", "trains", "resources", "stations"}));

    const SerializationController next;
    ASSERT_TRUE(next.PlayerData);
    EXPECT_EQ(next.PlayerData->GeneralSettingsData.TrainIdSelected, "train_01");
    EXPECT_EQ(next.PlayerData->LocationDatas.at(0).ConfigId, "loc_01");
    EXPECT_EQ(next.PlayerData->RealStationDatas.at(0).Id, "st_01");
    EXPECT_TRUE(next.PlayerData->ResourceDatas.empty());
    // No task controller yet: the board read at start is carried over, not wiped.
    ASSERT_EQ(next.PlayerData->TaskDatas.size(), 1u);
    EXPECT_EQ(next.PlayerData->TaskDatas[0].RewardGoldCount, 150);
    // Indented, as a reader would want it.
    EXPECT_TRUE(_folder.Read("PlayerData.json").starts_with("{\n    \"GeneralSettingsData\": {\n        \""));
}

TEST_F(SerializationControllerTest, DeleteAllDataRemovesTheFileAndTheNextSaveWritesItAgain) {
    SerializationController controller;
    controller.SetSources(GoldOnly(70));
    ASSERT_TRUE(controller.Save());
    ASSERT_TRUE(engine::Files::Exists(controller.FilePath()));

    // The call is static and goes by the data path, so the controller above is not told. It keeps
    // its sources and can write the file again.
    SerializationController::DeleteAllData();
    EXPECT_FALSE(engine::Files::Exists(controller.FilePath()));
    SerializationController::DeleteAllData();  // nothing left to delete is not a fault
    EXPECT_TRUE(_warnings.empty());

    ASSERT_TRUE(controller.Save());
    EXPECT_TRUE(SerializationController().PlayerData);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The files are pairs of name and text.
struct OldSaves {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    std::int32_t gold;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const OldSaves& c, std::ostream* out) { *out << c.name; }

class GoldFromOldSaves : public ::testing::TestWithParam<OldSaves> {};

TEST_P(GoldFromOldSaves, AddsWhatTheOldFilesOwe) {
    TempFolder folder;
    for (const auto& [name, text] : GetParam().files) folder.Write(name, text);
    ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder.Path()));
    // The folder has no PlayerData.json, so this is a new game, the state in which old files are
    // counted.
    const SerializationController controller;
    EXPECT_EQ(controller.GetGoldCountFromOldSaves(), GetParam().gold);
    for (const auto& [name, text] : GetParam().files) EXPECT_EQ(folder.Read(name), text) << "old files are only read";
}

// A train file pays when its first line is an integer and its second is 1; the value of the first
// does not matter. Locations pay 200 for the second line and 400 for the third, and a bad third
// line does not cost the 200 already earned. Integers may have a sign and outer spaces, but not a
// fraction, two signs or a value too large. Train03 gives 1000, so with the gift of 3000 the
// second row is 4000. In the last row, locations 600, train03 1000, train07 10000 and the gift
// 3000 leave 20500 for the other four trains.
INSTANTIATE_TEST_SUITE_P(
    Table, GoldFromOldSaves,
    ::testing::Values(
        OldSaves{"NoOldFiles", {}, 0},
        OldSaves{"Train03BoughtAndGift", {{"train03.xml", "0\n1\n"}, {"gold.xml", "anything"}}, 4000},
        OldSaves{"LocationsThirdLineNotANumber", {{"locations.xml", "1\n1\nx\n"}}, 200},
        OldSaves{"LocationsBothUnlocked", {{"locations.xml", "5\n1\n1"}}, 600},
        OldSaves{"LocationsOnlyThirdUnlocked", {{"locations.xml", "5\n0\n1\n"}}, 400},
        OldSaves{"LocationsBadFirstLine", {{"locations.xml", "a\n1\n1\n"}}, 0},
        OldSaves{"LocationsTwoLines", {{"locations.xml", "0\n1\n"}}, 200},
        OldSaves{"Train05OneLine", {{"train05.xml", "1\n"}}, 0},
        OldSaves{"TrainEmptyFile", {{"train02.xml", ""}}, 0},
        OldSaves{"TrainBadFirstLine", {{"train04.xml", "yes\n1\n"}}, 0},
        OldSaves{"TrainNotBought", {{"train06.xml", "3\n0\n"}}, 0},
        OldSaves{"IntegersWithSignAndSpaces", {{"train07.xml", "  -4 \r\n +1\t\r\n"}}, 10000},
        OldSaves{"NotQuiteIntegers", {{"train02.xml", "1\n1.0\n"}, {"train03.xml", "1\n+-1\n"}, {"train04.xml", "1\n1 1\n"},
                                      {"train05.xml", "99999999999\n1\n"}}, 0},
        OldSaves{"EverythingOwed",
                 {{"locations.xml", "0\n1\n1\n"}, {"train02.xml", "0\n1\n"}, {"train03.xml", "0\n1\n"},
                  {"train04.xml", "0\n1\n"}, {"train05.xml", "0\n1\n"}, {"train06.xml", "0\n1\n"},
                  {"train07.xml", "0\n1\n"}, {"gold.xml", ""}},
                 35100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The game as a player meets it, through the executable's own start-up on a fresh data folder: the menu, the
// board's first task, the loading scene, the world, a drive that stops and is paid at every station, the finish,
// the route-complete window, the reward advert of the local advert network that triples the reward, and back to
// the menu. The save file then holds exactly the balances the rules give, the task has been replaced, and the
// analytics log tells the route's start and end in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "App/ContentPaths.h"
#include "App/GameApp.h"
#include "App/GameContent.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "game/shell/TestFolder.h"

namespace {

engine::Json ReadJson(const std::string& path) {
    const auto text = engine::Files::ReadAllText(path);
    return text ? engine::ParseJson(*text).value_or(engine::Json()) : engine::Json();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct DriveToReward : ::testing::Test {
    shell_test::TestFolder folder;
    std::string data = folder.File("data");

    int Run(const std::vector<std::string>& args, std::string& output) {
        std::ostringstream out, err;
        std::vector<std::string> all{"--headless", "--seed", "42", "--data-dir", data};
        all.insert(all.end(), args.begin(), args.end());
        const int code = RunGameApp(all, {}, out, err);
        output = out.str() + err.str();
        return code;
    }
};

TEST_F(DriveToReward, TheFirstTaskDrivenAndItsRewardTripledEndInExactlyTheExpectedSave) {
    std::string output;
    // A first start lays out the board; the next one plays it.
    ASSERT_EQ(Run({"--frames", "3"}, output), 0) << output;
    const engine::Json before = ReadJson(data + "/PlayerData.json");
    ASSERT_TRUE(before.contains("TaskDatas") && !before["TaskDatas"].empty()) << output;
    const engine::Json task = before["TaskDatas"][0];
    const std::size_t boardSize = before["TaskDatas"].size();

    ASSERT_EQ(Run({"--autoplay", "--autoplay-ads"}, output), 0) << output;
    std::vector<std::string> report;
    for (const std::string& line : Lines(output))
        if (line.starts_with("autoplay: ") || line.starts_with("station ") || line.starts_with("finish ")) report.push_back(line);
    ASSERT_GE(report.size(), 3u) << output;
    EXPECT_EQ(report.front(), "autoplay: task " + task["StartStationId"].get<std::string>() + " -> " +
                                  task["FinishStationId"].get<std::string>() + ", reward " +
                                  std::to_string(task["RewardGoldCount"].get<int>()) + " gold, " +
                                  std::to_string(task["RewardDiamondsCount"].get<int>()) + " diamonds");
    EXPECT_TRUE(report.back().starts_with("autoplay: route complete")) << report.back();
    // Every station on the way is stopped at, and the last is the finish.
    const std::size_t stations = report.size() - 2;
    for (std::size_t i = 1; i <= stations; ++i) EXPECT_NE(report[i].find(": stopped, +"), std::string::npos) << report[i];
    EXPECT_TRUE(report[stations].starts_with("finish ")) << report[stations];

    // The starting train's income at each intermediate station once, and the route's reward (the finish's
    // income with the task's gold and diamonds) three times: once at the finish, twice for the advert.
    std::string error;
    const auto content = GameContent::Load(ContentPaths::ContentDir(), &error);
    ASSERT_TRUE(content) << error;
    const TrainsConfig& trains = content->Configs.Trains;
    std::int32_t income = 0;
    for (std::int32_t i = 0; i < trains.DefaultCarriagesCount; ++i)
        income += trains.TrainConfigs.front().CarriageConfigs[static_cast<std::size_t>(i)].StationIncomeInGold;
    const std::int32_t expectedGold = content->Configs.Resources.InitialGoldCount +
                                      static_cast<std::int32_t>(stations - 1) * income +
                                      3 * (income + task["RewardGoldCount"].get<std::int32_t>());
    const std::int32_t expectedDiamonds =
        content->Configs.Resources.InitialDiamondsCount + 3 * task["RewardDiamondsCount"].get<std::int32_t>();

    const engine::Json after = ReadJson(data + "/PlayerData.json");
    std::int32_t gold = -1, diamonds = -1;
    for (const engine::Json& resource : after["ResourceDatas"])
        (resource["ResourceType"].get<int>() == 0 ? gold : diamonds) = resource["Count"].get<std::int32_t>();
    EXPECT_EQ(gold, expectedGold);
    EXPECT_EQ(diamonds, expectedDiamonds);
    EXPECT_EQ(after["GeneralSettingsData"]["RoutesCompleted"].get<int>(), 1);

    // The task is gone from the board and another has taken its place.
    EXPECT_EQ(after["TaskDatas"].size(), boardSize);
    EXPECT_EQ(std::count(after["TaskDatas"].begin(), after["TaskDatas"].end(), task), 0) << after["TaskDatas"].dump();

    std::vector<std::string> events;
    for (const std::string& line : shell_test::ReadLines(data + "/analytics.jsonl")) {
        const engine::Json entry = engine::ParseJson(line).value_or(engine::Json());
        if (entry.contains("event")) events.push_back(entry["event"].get<std::string>());
    }
    const auto at = [&events](const char* name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    ASSERT_LT(at("route_start"), static_cast<long>(events.size()));
    EXPECT_LT(at("route_start"), at("route_end"));
    EXPECT_LT(at("route_end"), at("first_route_end"));
    EXPECT_LT(at("first_route_end"), static_cast<long>(events.size()));
}

}  // namespace

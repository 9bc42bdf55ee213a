// The stored network: the shipped file reads and serves every route of the start location on its own, the
// stored form keeps the model, and files that break the network's rules are refused with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <unistd.h>

#include "Configs/ConfigLoader.h"
#include "Controllers/PathsController.h"
#include "Models/World/WorldSettingsFile.h"
#include "NetworkFixtures.h"
#include "engine/Localisation.h"

using engine::Json;
using namespace network_test;

namespace {

// These tests take a network through WorldSettingsFile in both directions. Load reads the shipped
// file and Read takes a parsed document, and both return nullopt on success or a line of text that
// names the problem. Write and Format go the other way, so a network built from the fixture
// helpers can be written, read back and compared. The tests of the shipped file pass its local
// paths on to PathsController and hold them against the configuration and the localised names. The
// refusal tests edit one valid document in one place at a time and compare the whole line that
// comes back.
const std::vector<std::string> LocationIds{"loc_01", "loc_02", "loc_03", "loc_04", "loc_05"};
const std::string ShippedPath = TUBELINE_CONTENT_DIR "/world/WorldSettings.json";

// Works from the local paths alone, so a real station that no local path names is not in the
// result.
std::vector<std::shared_ptr<RealStation>> RealStations(const WorldSettings& settings) {
    return DistinctRealStations(settings.LocalPaths);
}

}  // namespace

// With the other four locations locked, a route that is found and lists only loc_01 shows that the
// player needs nothing else to drive between the two stations.
TEST(ShippedNetwork, EveryPairOfStartLocationStationsIsReachableInsideIt) {
    WorldSettings settings;
    ASSERT_EQ(WorldSettingsFile::Load(ShippedPath, LocationIds, settings), std::nullopt);
    const auto stations = RealStations(settings);

    // The loop below sets rules.Type after the controller has been built, so its four rounds
    // differ only if the controller keeps referring to this same object.
    TestRules rules;
    rules.Locked = {"loc_02", "loc_03", "loc_04", "loc_05"};
    PathsController paths(settings.LocalPaths, rules);
    int pairs = 0;
    // The empty optional is the round in which the rules name no path type; the other three rounds
    // ask for one type each.
    for (const std::optional<PathType> type :
         {std::optional<PathType>(), std::optional(PathType::General), std::optional(PathType::Passenger),
          std::optional(PathType::Freight)}) {
        rules.Type = type;
        for (const auto& a : stations) {
            for (const auto& b : stations) {
                // Pairs are ordered, so a to b and b to a are both tried: three stations in loc_01
                // make 3 * 2 = 6 pairs in each round.
                if (a == b || a->CurrentLocationId() != "loc_01" || b->CurrentLocationId() != "loc_01") continue;
                std::vector<std::string> locations;
                ASSERT_TRUE(paths.CreatePath(a, *b, locations)) << a->Id() << " to " << b->Id();
                EXPECT_EQ(locations, std::vector<std::string>{"loc_01"});
                EXPECT_GT(paths.GetShortestPathDistance(*a, *b), 0.0);
                ++pairs;
            }
        }
    }
    // Guards against a pass in which the loops checked nothing. Four rounds over at least three
    // stations in loc_01 give 4 * 3 * 2 = 24 pairs.
    EXPECT_GE(pairs, 4 * 3 * 2);
}

// Gathers totals over the whole shipped network first and judges them afterwards. Nearly all the
// limits are minimums, so the network can grow without a change here, but a new location or path
// type needs one.
TEST(ShippedNetwork, HasWhatMakesItWorthDriving) {
    WorldSettings settings;
    ASSERT_EQ(WorldSettingsFile::Load(ShippedPath, LocationIds, settings), std::nullopt);
    const engine::Localisation names = engine::Localisation::Load(TUBELINE_CONTENT_DIR "/localisation/en.json");

    std::set<std::string> locations, pathTypes;
    // Stations are counted once for each local path that names them. A branch station shared by
    // three paths adds three, so these are not counts of distinct stations.
    int branches = 0, linkedBorders = 0, acceleratorPoints = 0;
    // The reader refuses positions more than 1000000 from the origin, so the first way point
    // replaces both start values. If there were no way point at all, the difference would be
    // negative and the height check below would fail.
    float lowest = 1e9f, highest = -1e9f;
    for (const LocalPath& path : settings.LocalPaths) {
        pathTypes.insert(std::to_string(static_cast<int>(path.PathType)));
        branches += static_cast<int>(path.BranchStations.size());
        // The link is a weak reference, so lock() succeeds only while the linked station is still
        // alive. Each side of a pair holds its own link, so a fully linked pair adds two when
        // local paths name both sides.
        for (const auto& border : path.BorderStations) linkedBorders += border->ConnectedBorderStation.lock() ? 1 : 0;
        for (const auto& station : path.Stations()) locations.insert(station->CurrentLocationId());
        for (const Tube& tube : path.Tubes) {
            for (const auto& point : tube.WayPoints) {
                acceleratorPoints += point->IsInTubeAccelerator ? 1 : 0;
                lowest = std::min(lowest, point->Position.y);
                highest = std::max(highest, point->Position.y);
            }
        }
    }
    const auto stations = RealStations(settings);
    EXPECT_EQ(locations.size(), 5u);
    EXPECT_GE(stations.size(), 12u);
    EXPECT_GT(branches, 0);
    EXPECT_GE(linkedBorders, 4);
    // The types are kept as the text of their enum numbers. Comparing the whole set demands that
    // each of the three occurs and that no other number does.
    EXPECT_EQ(pathTypes, (std::set<std::string>{"0", "1", "2"}));
    EXPECT_GT(acceleratorPoints, 0);
    // Only way points inside tubes are measured; the heights of the stations themselves do not
    // count towards the 50.
    EXPECT_GT(highest - lowest, 50.0f);
    for (const auto& station : stations) {
        // The fallback is an empty string, so a missing entry and an entry with empty text both
        // fail.
        EXPECT_NE(names.Get("Stations/" + station->Id(), ""), "") << station->Id();
        EXPECT_TRUE(station->BoundaryWayPoints[0]->IsInAirspace && station->BoundaryWayPoints[1]->IsInAirspace);
    }
}

// Ties three shipped files together: locations, stations and network. An id changed in just one of
// them shows up here.
TEST(ShippedNetwork, AgreesWithTheLocationAndStationConfiguration) {
    const auto locationsConfig = LoadConfig<LocationsConfig>(TUBELINE_CONTENT_DIR "/config/LocationsConfig.json");
    const auto stationsConfig = LoadConfig<StationsConfig>(TUBELINE_CONTENT_DIR "/config/StationsConfig.json");
    ASSERT_TRUE(locationsConfig) << locationsConfig.Error;
    ASSERT_TRUE(stationsConfig) << stationsConfig.Error;
    std::vector<std::string> configured;
    for (const auto& entry : locationsConfig->LocationConfigs) configured.push_back(entry.Id);

    // Read against the configured locations, as the game does at start.
    WorldSettings settings;
    ASSERT_EQ(WorldSettingsFile::Load(ShippedPath, configured, settings), std::nullopt);
    std::set<std::string> stationIds;
    for (const auto& entry : stationsConfig->StationConfigs) stationIds.insert(entry.Id);
    // Checked in one direction only: each real station of the network must be configured, but a
    // configured station that the network lacks goes unnoticed.
    for (const auto& station : RealStations(settings)) EXPECT_TRUE(stationIds.count(station->Id())) << station->Id();
    // A configured name is a key into the shipped table, so every station shows its localised name.
    const auto names = engine::Localisation::Load(TUBELINE_CONTENT_DIR "/localisation/en.json");
    // The lookup uses Name and not Id, as the configuration may give a station a name that differs
    // from its id. The id is printed only to find the entry.
    for (const auto& entry : stationsConfig->StationConfigs)
        EXPECT_NE(names.Get("Stations/" + entry.Name, ""), "") << entry.Id;
    // The free start location is the one every pair must be reachable in.
    EXPECT_TRUE(locationsConfig->LocationConfigs.front().IsAvailableAtStart);
    // The reachability test above locks every location but loc_01, so it covers the free start
    // only while loc_01 is the first entry.
    EXPECT_EQ(locationsConfig->LocationConfigs.front().Id, "loc_01");
}

TEST(WorldSettingsFile, TheStoredFormKeepsTheNetwork) {
    // Two real stations in two locations through a linked border pair sharing one id, and a branch.
    const auto a = Real("st_01", "loc_01", Point(0, 0, 0, 0, true), Point(10, 0, 0, 0, true), 4.5f);
    const auto b = Real("st_02", "loc_02", Point(100, 5, 0, 0, true), Point(110, 5, 0, 0, true), 2.0f);
    const auto x = Branch("x", "loc_01", Point(40.0f));
    const auto e = Border("edge", "loc_01", Point(60.0f));
    // The pair can only be linked in two steps. The second station takes the first in its
    // constructor, and the first gets its link on the next line, once the second exists.
    const auto f = std::make_shared<BorderStation>(Point(60.0f, 0.5f), e, "edge", "loc_01");
    e->ConnectedBorderStation = f;
    WorldSettings settings;
    // The outer list holds tubes and each inner list the way points of one tube, so this path has
    // two tubes of one point each. After the three coordinates a Point takes its rotation, the
    // airspace flag and the accelerator flag.
    settings.LocalPaths.push_back(Stretch({a, x}, {{Point(20, 0, 0, 0.25f)}, {Point(30, 1, 0, -0.5f, false, true)}}, "m1"));
    settings.LocalPaths.push_back(Stretch({x, e}, {{Point(50.0f)}}, "m2", PathType::Freight));
    settings.LocalPaths.push_back(Stretch({f, b}, {{Point(80.0f, 2.0f)}}, "m3", PathType::Passenger));

    const std::string text = WorldSettingsFile::Format(WorldSettingsFile::Write(settings));
    WorldSettings read;
    ASSERT_EQ(WorldSettingsFile::Read(*engine::ParseJson(text), LocationIds, read), std::nullopt);
    ASSERT_EQ(read.LocalPaths.size(), 3u);
    // Writing the result again and comparing the whole text also covers members that the single
    // checks below leave out.
    EXPECT_EQ(WorldSettingsFile::Format(WorldSettingsFile::Write(read)), text);

    const LocalPath& first = read.LocalPaths[0];
    EXPECT_EQ(first.MapLocalPathName, "m1");
    ASSERT_EQ(first.Tubes.size(), 2u);
    const WayPoint& accelerated = *first.Tubes[1].WayPoints[0];
    EXPECT_TRUE(accelerated.Position.ExactlyEquals({30, 1, 0}));
    // The sample values, such as -0.5, 0.25 and 4.5, have exact binary forms, so they can be
    // compared without a tolerance.
    EXPECT_EQ(accelerated.RotationZ, -0.5f);
    EXPECT_TRUE(accelerated.IsInTubeAccelerator);
    EXPECT_FALSE(accelerated.IsInAirspace);
    EXPECT_EQ(first.RealStations[0]->TrainShiftForStart, 4.5f);
    EXPECT_TRUE(first.RealStations[0]->BoundaryWayPoints[1]->IsInAirspace);
    // A station named by two local paths is one object again, and the linked pair point at each other.
    EXPECT_EQ(read.LocalPaths[0].BranchStations[0], read.LocalPaths[1].BranchStations[0]);
    EXPECT_EQ(read.LocalPaths[1].PathType, PathType::Freight);
    // Path m2 runs from a branch station to a border station, so its list of border stations holds
    // just the one, at index 0.
    const auto border = read.LocalPaths[1].BorderStations[0];
    const auto twin = read.LocalPaths[2].BorderStations[0];
    // The two ends share the id "edge" but must stay two objects, each at its own position.
    // Equals, checked below, treats them as the same station even so.
    EXPECT_NE(border, twin);
    EXPECT_EQ(border->ConnectedBorderStation.lock(), twin);
    EXPECT_EQ(twin->ConnectedBorderStation.lock(), border);
    EXPECT_TRUE(border->Equals(*twin));
    EXPECT_EQ(read.LocalPaths[2].RealStations[0]->CurrentLocationId(), "loc_02");
}

// A linked pair sharing Id "X" stores its second station as "X~2"; a station whose own Id is
// "X~2" must not be given the same key, or the file would refuse itself.
TEST(WorldSettingsFile, KeysStayUniqueWhenAnIdSpellsAGeneratedKey) {
    const auto a = Real("st_01", "loc_01", Point(0, 0, 0, 0, true), Point(10, 0, 0, 0, true));
    const auto b = Real("st_02", "loc_02", Point(100, 0, 0, 0, true), Point(110, 0, 0, 0, true));
    // Named by the first two local paths, so the network really holds this id next to the pair
    // that shares "X".
    const auto spelled = Branch("X~2", "loc_01", Point(30.0f));
    const auto e = Border("X", "loc_01", Point(60.0f));
    const auto f = std::make_shared<BorderStation>(Point(60.0f, 0.5f), e, "X", "loc_01");
    e->ConnectedBorderStation = f;
    WorldSettings settings;
    settings.LocalPaths.push_back(Stretch({a, spelled}, {{Point(20.0f)}}, "m1"));
    settings.LocalPaths.push_back(Stretch({spelled, e}, {{Point(45.0f)}}, "m2"));
    settings.LocalPaths.push_back(Stretch({f, b}, {{Point(80.0f)}}, "m3"));

    const Json written = WorldSettingsFile::Write(settings);
    std::set<std::string> keys;
    // insert reports false in second when the key is already there, so a repeated key fails at the
    // station that repeats it.
    for (const Json& station : written["Stations"]) EXPECT_TRUE(keys.insert(station["Key"].get<std::string>()).second);
    WorldSettings read;
    ASSERT_EQ(WorldSettingsFile::Read(written, LocationIds, read), std::nullopt);
    // Comparing the documents shows that the generated keys are stable: reading them and writing
    // again yields the same keys in the same places.
    EXPECT_EQ(WorldSettingsFile::Write(read), written);
    EXPECT_TRUE(read.LocalPaths[1].BorderStations[0]->Equals(*read.LocalPaths[2].BorderStations[0]));
}

// No local path leads to the second border station, so Write can find it only by following the
// link of the first.
TEST(WorldSettingsFile, ALinkedBorderStationThatNoLocalPathNamesKeepsItsLink) {
    const auto a = Real("st_01", "loc_01", Point(0, 0, 0, 0, true), Point(10, 0, 0, 0, true));
    const auto e = Border("e", "loc_01", Point(50.0f));
    const auto far = Border("f", "loc_02", Point(51.0f));
    // Linked in one direction only, unlike the pairs in the tests above. The local variable keeps
    // the far station alive, as the link does not own it.
    e->ConnectedBorderStation = far;
    WorldSettings settings;
    settings.LocalPaths.push_back(Stretch({a, e}, {{Point(30.0f)}}, "m1"));

    const std::string text = WorldSettingsFile::Format(WorldSettingsFile::Write(settings));
    WorldSettings read;
    ASSERT_EQ(WorldSettingsFile::Read(*engine::ParseJson(text), LocationIds, read), std::nullopt);
    const auto linked = read.LocalPaths[0].BorderStations[0]->ConnectedBorderStation.lock();
    // No local path of the read network holds this station and the link is weak, so something else
    // must own it after Read returns, or lock() would give null here.
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->Id(), "f");
    EXPECT_EQ(linked->CurrentLocationId(), "loc_02");
    EXPECT_EQ(WorldSettingsFile::Format(WorldSettingsFile::Write(read)), text);
}

TEST(WorldSettingsFile, BrokenFilesAreRefusedWithOneLineNamingTheProblem) {
    // Parses a new document on each call, so the edit of one case cannot leak into the next.
    const auto good = [] {
        return Json::parse(R"({
          "Stations": [
            {"Key": "st_01", "Kind": "Real", "Id": "st_01", "CurrentLocationId": "loc_01", "TrainShiftForStart": 0,
             "ConnectedBorderStation": "", "WayPoints": [
               {"IsInAirspace": true, "IsInTubeAccelerator": false, "Position": [0, 0, 0], "RotationZ": 0},
               {"IsInAirspace": true, "IsInTubeAccelerator": false, "Position": [10, 0, 0], "RotationZ": 0}]},
            {"Key": "e", "Kind": "Border", "Id": "e", "CurrentLocationId": "loc_01", "TrainShiftForStart": 0,
             "ConnectedBorderStation": "", "WayPoints": [
               {"IsInAirspace": false, "IsInTubeAccelerator": false, "Position": [50, 0, 0], "RotationZ": 0}]}
          ],
          "LocalPaths": [
            {"Stations": ["st_01", "e"], "MapLocalPathName": "m1", "PathType": 0, "Tubes": [{"WayPoints": [
               {"IsInAirspace": false, "IsInTubeAccelerator": false, "Position": [30, 0, 0], "RotationZ": 0}]}]}
          ]})");
    };
    // One edit to the valid document and the exact line expected for it. Name is used only to
    // label a failure.
    struct Case {
        const char* Name;
        std::function<void(Json&)> Break;
        std::string Line;   // nullopt-like empty: reads fine
    };
    // The first case changes nothing and must read, which shows that each later refusal comes from
    // its own edit. Lines begin with the list, the index and the station's key or the path's name;
    // a station whose id is changed to "st_01" is therefore still reported as "e". The limit on
    // positions holds in both directions, as -2e6 on one axis is refused just like 1e20.
    const Case cases[] = {
        {"as it is", [](Json&) {}, ""},
        {"an unknown station", [](Json& j) { j["LocalPaths"][0]["Stations"][1] = "x"; },
         "LocalPaths[0] \"m1\": station \"x\" does not exist"},
        {"one end only", [](Json& j) { j["LocalPaths"][0]["Stations"].erase(1); },
         "LocalPaths[0] \"m1\": a local path needs 2 boundary stations, not 1"},
        {"the same station twice", [](Json& j) { j["LocalPaths"][0]["Stations"][1] = "st_01"; },
         "LocalPaths[0] \"m1\": both ends are station \"st_01\""},
        {"no tube", [](Json& j) { j["LocalPaths"][0]["Tubes"] = Json::array(); },
         "LocalPaths[0] \"m1\": a local path needs at least one tube"},
        {"an unknown path type", [](Json& j) { j["LocalPaths"][0]["PathType"] = 7; },
         "LocalPaths[0] \"m1\": path type 7 does not exist"},
        {"a short position", [](Json& j) { j["LocalPaths"][0]["Tubes"][0]["WayPoints"][0]["Position"] = {1, 2}; },
         "LocalPaths[0] \"m1\": a way point position needs 3 numbers"},
        {"an unknown location", [](Json& j) { j["Stations"][1]["CurrentLocationId"] = "loc_09"; },
         "Stations[1] \"e\": location \"loc_09\" does not exist"},
        {"a real station with one end", [](Json& j) { j["Stations"][0]["WayPoints"].erase(1); },
         "Stations[0] \"st_01\": a Real station needs 2 way points, not 1"},
        {"an unknown kind", [](Json& j) { j["Stations"][1]["Kind"] = "Depot"; },
         "Stations[1] \"e\": kind \"Depot\" is none of Real, Border, Branch"},
        {"a link to nowhere", [](Json& j) { j["Stations"][1]["ConnectedBorderStation"] = "f"; },
         "Stations[1] \"e\": connected border station \"f\" does not exist"},
        {"a link to a real station", [](Json& j) { j["Stations"][1]["ConnectedBorderStation"] = "st_01"; },
         "Stations[1] \"e\": \"st_01\" is not another border station"},
        {"an id used twice", [](Json& j) { j["Stations"][1]["Id"] = "st_01"; },
         "Stations[1] \"e\": id \"st_01\" is used by another station"},
        {"a missing member", [](Json& j) { j["Stations"][0].erase("Kind"); }, "Stations[0].Kind: missing member"},
        {"a point far beyond any world", [](Json& j) { j["LocalPaths"][0]["Tubes"][0]["WayPoints"][0]["Position"] = {1e20, 0, 0}; },
         "LocalPaths[0] \"m1\": a way point position lies beyond 1000000 from the origin"},
        {"a platform end beyond any world", [](Json& j) { j["Stations"][0]["WayPoints"][1]["Position"] = {0, -2e6, 0}; },
         "Stations[0] \"st_01\": a way point position lies beyond 1000000 from the origin"},
    };
    for (const Case& c : cases) {
        Json json = good();
        c.Break(json);
        WorldSettings settings;
        const auto error = WorldSettingsFile::Read(json, LocationIds, settings);
        // A successful read returns nullopt, which becomes the empty string and so matches the
        // empty Line of the unchanged case.
        EXPECT_EQ(error.value_or(""), c.Line) << c.Name;
        // The settings must be empty exactly when there was an error, so a refused file leaves no
        // half-read network behind.
        EXPECT_EQ(settings.LocalPaths.empty(), error.has_value()) << c.Name;
    }
}

TEST(WorldSettingsFile, AMissingOrNonJsonFileNamesTheFile) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("network-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string missing = (folder / "missing.json").string();
    const std::string garbled = (folder / "garbled.json").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(garbled) << "{ \"Stations\": [";
    WorldSettings settings;
    EXPECT_EQ(WorldSettingsFile::Load(missing, LocationIds, settings).value_or(""),
              missing + ": the file is missing or unreadable");
    const std::string line = WorldSettingsFile::Load(garbled, LocationIds, settings).value_or("");
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. What follows it is not compared, only printed on failure.
    EXPECT_EQ(line.rfind(garbled + ": not JSON", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The checks above are all EXPECT, which do not leave the test, so the folder is removed even
    // when one of them fails.
    std::filesystem::remove_all(folder);
}

// The world's description: the shipped one reads and agrees with the configuration; broken ones are refused
// with one line naming the file and the member.
#include <gtest/gtest.h>

#include <set>

#include "Configs/ConfigLoader.h"
#include "World/WorldDescription.h"

using engine::Json;

namespace {

// Two locations joined at a border; the first has a branch and two tracks.
Json SmallWorld() {
    // The tests lean on what is left out here: "b" has no WaterLevel, and the first track has
    // neither Type nor Map. Both locations use the border key "e", since keys need to be unique
    // only within a location. The broken cases address entries by index, so a new entry belongs at
    // the end of its list.
    return *engine::ParseJson(R"({
      "Step": 10, "GateLead": 50,
      "Locations": [
        {"Id": "a", "WaterLevel": -3,
         "Stations": [{"Id": "s1", "Name": "One", "At": [0, 0, 0], "Heading": 90, "Length": 20, "TrainShiftForStart": 8,
                       "StopZone": {"Offset": 0, "Length": 20, "Width": 10, "Height": 10}}],
         "Branches": [{"Key": "j", "At": [100, 0, 0]}],
         "Borders": [{"Key": "e", "At": [200, 0, 0]}],
         "Tracks": [{"From": "s1", "To": "j", "Via": [[50, -8, 5]], "Water": [1], "Gates": [0]},
                    {"From": "j", "To": "e", "Type": "Freight", "Map": "a/freight"}]},
        {"Id": "b",
         "Stations": [{"Id": "s2", "Name": "Two", "At": [300, 0, 0], "Heading": 90, "Length": 20, "TrainShiftForStart": 8,
                       "StopZone": {"Offset": 2, "Length": 16, "Width": 10, "Height": 10}}],
         "Branches": [], "Borders": [{"Key": "e", "At": [200, 0, 0]}],
         "Tracks": [{"From": "e", "To": "s2"}]}
      ],
      "Links": [["a:e", "b:e"]]
    })");
}

// Parses a description that must be refused and returns the reason. Were it accepted, the
// expectation here fails.
std::string ErrorOf(const Json& json) {
    std::string error;
    EXPECT_FALSE(WorldDescription::Parse(json, "world.json", &error));
    return error;
}

}  // namespace

TEST(WorldDescription, ReadsEveryMemberAndNamesMapStretchesByDefault) {
    std::string error;
    const auto world = WorldDescription::Parse(SmallWorld(), "world.json", &error);
    ASSERT_TRUE(world) << error;
    EXPECT_EQ(world->Step, 10.0f);
    EXPECT_EQ(world->GateLead, 50.0f);
    ASSERT_EQ(world->Locations.size(), 2u);
    const LocationDescription& a = world->Locations[0];
    EXPECT_EQ(a.TemplateName(), "Locations/a");
    EXPECT_EQ(a.WaterLevel, -3.0f);
    // The second location gives no WaterLevel, which reads as 0.
    EXPECT_EQ(world->Locations[1].WaterLevel, 0.0f);
    ASSERT_EQ(a.Tracks.size(), 2u);
    // Without a Map the name is built from the location and the two ends: "a", "s1" and "j" give
    // "a/s1-j". The second track's own Map is kept as written.
    EXPECT_EQ(a.Tracks[0].MapLocalPathName, "a/s1-j");
    EXPECT_EQ(a.Tracks[0].PathType, PathType::General);
    // One Via point splits the way from s1 to j into two sections, numbered 0 and 1. Water and
    // Gates hold such numbers.
    EXPECT_EQ(a.Tracks[0].SectionCount(), 2);
    EXPECT_EQ(a.Tracks[0].Water, std::vector<int>{1});
    EXPECT_EQ(a.Tracks[0].Gates, std::vector<int>{0});
    EXPECT_TRUE(a.Tracks[0].Accelerators.empty());
    EXPECT_EQ(a.Tracks[1].MapLocalPathName, "a/freight");
    EXPECT_EQ(a.Tracks[1].PathType, PathType::Freight);
    EXPECT_EQ(world->Locations[1].Stations[0].StopZone.Offset, 2.0f);
    EXPECT_EQ(world->Locations[1].Tracks[0].MapLocalPathName, "b/e-s2");
    ASSERT_EQ(world->Links.size(), 1u);
    // The four parts are joined for a single comparison: "a:e" and "b:e", each split at its colon,
    // give "aebe".
    EXPECT_EQ(world->Links[0].FirstLocationId + world->Links[0].FirstKey + world->Links[0].SecondLocationId +
                  world->Links[0].SecondKey,
              "aebe");
    EXPECT_EQ(a.PointOf("j")->x, 100.0f);
    EXPECT_FALSE(a.PointOf("s2"));  // another location's station
}

TEST(WorldDescription, BrokenDescriptionsNameFileMemberAndReason) {
    // One change to the small world and the whole line it must give. Pointer is a JSON pointer:
    // the member it names is overwritten, or added where there is none, as with the misspelt
    // "Gate".
    struct Case {
        const char* Pointer;
        Json Value;
        const char* Error;
    };
    // Some changes break more than one rule, so the expected line also fixes which check comes
    // first. Renaming station s2 to "s1" leaves a track that ends at s2, yet the repeated id is
    // what is reported. Likewise, giving the branch the key "e" takes "j" away from both tracks,
    // but the line names the border, the second user of "e". Section 2 is the first number out of
    // range for a track with sections 0 and 1.
    const std::vector<Case> cases{
        {"/Step", -1, "world.json: Step: must be more than 0"},
        {"/Locations/0/Tracks/0/To", "nowhere", "world.json: Locations[0].Tracks[0].To: \"nowhere\" names no station, branch or border of a"},
        {"/Locations/0/Tracks/1/To", "s2", "world.json: Locations[0].Tracks[1].To: \"s2\" names no station, branch or border of a"},
        {"/Locations/0/Tracks/0/Gate", Json::array({0}), "world.json: Locations[0].Tracks[0]: unknown member \"Gate\""},
        {"/Locations/0/Tracks/0/Water", Json::array({2}), "world.json: Locations[0].Tracks[0].Water[0]: section 2 is not one of the track's 2"},
        {"/Locations/0/Tracks/1/Type", "Cargo", "world.json: Locations[0].Tracks[1].Type: \"Cargo\" is none of General, Passenger, Freight"},
        {"/Locations/0/Stations/0/At", Json::array({1, 2}), "world.json: Locations[0].Stations[0].At: expected [x, y, z]"},
        {"/Locations/0/Stations/0/StopZone/Width", 0, "world.json: Locations[0].Stations[0].StopZone.Width: must be more than 0"},
        {"/Locations/1/Stations/0/Id", "s1", "world.json: Locations[1].Stations[0].Id: \"s1\" is a station of another location too"},
        {"/Locations/0/Branches/0/Key", "e", "world.json: Locations[0].Borders[0].Key: \"e\" is used twice in a"},
        {"/Locations/1/Id", "a", "world.json: Locations[1].Id: \"a\" is used twice"},
        {"/Links/0/1", "b:s2", "world.json: Links[0][1]: \"b:s2\" names no border station"},
        {"/Links/0/1", "a:e", "world.json: Links[0][1]: \"a:e\" is linked twice"},
        {"/Links/0/0", "e", "world.json: Links[0][0]: \"e\" is not <location>:<border key>"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the changes don't add up.
        Json json = SmallWorld();
        json[Json::json_pointer(c.Pointer)] = c.Value;
        EXPECT_EQ(ErrorOf(json), c.Error) << c.Pointer;
    }
    // The table can only set values, so a member that is absent needs its own case.
    Json missing = SmallWorld();
    missing["Locations"][0]["Stations"][0].erase("TrainShiftForStart");
    EXPECT_EQ(ErrorOf(missing), "world.json: Locations[0].Stations[0].TrainShiftForStart: missing member");
}

TEST(WorldDescription, AMissingFileNamesTheFile) {
    std::string error;
    EXPECT_FALSE(WorldDescription::Load("/nonexistent/Network.json", &error));
    // Only the start of the line is compared, which leaves the wording of the reason open.
    EXPECT_EQ(error.rfind("/nonexistent/Network.json: ", 0), 0u) << error;
}

TEST(ShippedWorldDescription, DescribesEveryConfiguredLocationAndStation) {
    std::string error;
    const auto world = WorldDescription::Load(WorldDescription::DefaultPath(), &error);
    ASSERT_TRUE(world) << error;
    const auto locations = LoadConfig<LocationsConfig>(TUBELINE_CONTENT_DIR "/config/LocationsConfig.json");
    const auto stations = LoadConfig<StationsConfig>(TUBELINE_CONTENT_DIR "/config/StationsConfig.json");
    // Both are dereferenced below, so the test has to stop here if either failed to load.
    ASSERT_TRUE(locations && stations);

    // Comparing whole sets works both ways: an entry that is configured but not described fails,
    // and so does one described but not configured.
    std::set<std::string> configuredLocations, describedLocations, configuredStations, describedStations;
    for (const auto& entry : locations->LocationConfigs) configuredLocations.insert(entry.Id);
    for (const auto& entry : stations->StationConfigs) configuredStations.insert(entry.Id);
    // Counted over the whole world, as a single track or location may well have none of these.
    int gates = 0, water = 0, airspace = 0;
    for (const LocationDescription& location : world->Locations) {
        describedLocations.insert(location.Id);
        for (const StationDescription& station : location.Stations) describedStations.insert(station.Id);
        for (const TrackDescription& track : location.Tracks) {
            gates += static_cast<int>(track.Gates.size());
            water += static_cast<int>(track.Water.size());
            airspace += static_cast<int>(track.Airspace.size());
        }
    }
    EXPECT_EQ(describedLocations, configuredLocations);
    EXPECT_EQ(describedStations, configuredStations);
    EXPECT_GT(gates, 0);
    EXPECT_GT(water, 0);
    EXPECT_GT(airspace, 0);
}

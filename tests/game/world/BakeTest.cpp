// The bake: the shipped description bakes to the checked-in files byte for byte, and broken location
// objects stop it with the validation's exact message.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "NetworkBake.h"
#include "World/LocationsView.h"
#include "World/PortalView.h"
#include "World/Station/RealStationView.h"
#include "engine/Files.h"
#include "game/shell/TestFolder.h"

namespace {

// Exercises the bake at two levels: BakeNetwork end to end, with its output sent to a test folder,
// and NetworkBake alone, whose objects a case can spoil before Validate looks at them. The
// description is loaded here from its default path; if that fails, the reason is recorded as a
// test failure and a default description is returned.
WorldDescription Shipped() {
    std::string error;
    auto world = WorldDescription::Load(WorldDescription::DefaultPath(), &error);
    if (!world) ADD_FAILURE() << error;
    return world.value_or(WorldDescription{});
}

// Paths start below the locations root, so they leave out the "Locations/" that the validation
// messages begin with. A wrong path throws, which fails the test there instead of dereferencing
// null.
engine::GameObject& Object(NetworkBake& bake, const std::string& path) {
    engine::GameObject* object = bake.Locations().GameObject().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

}  // namespace

TEST(Bake, TheShippedDescriptionBakesToTheCheckedInFiles) {
    shell_test::TestFolder folder;
    const std::string settings = folder.File("WorldSettings.json"), names = folder.File("en.json");
    // The bake works on a copy, so the checked-in names stay untouched and can serve as the
    // expected text afterwards.
    std::filesystem::copy_file(TUBELINE_CONTENT_DIR "/localisation/en.json", names);
    std::ostringstream out, err;
    ASSERT_EQ(BakeNetwork(WorldDescription::DefaultPath(), settings, names, out, err), 0) << err.str();
    // After a change of the description: build/tools/bake_network, and commit what it writes.
    EXPECT_EQ(engine::Files::ReadAllText(settings), engine::Files::ReadAllText(TUBELINE_CONTENT_DIR "/world/WorldSettings.json"))
        << "content/world/WorldSettings.json is not what content/world/Network.json bakes to";
    EXPECT_EQ(engine::Files::ReadAllText(names), engine::Files::ReadAllText(TUBELINE_CONTENT_DIR "/localisation/en.json"));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; what follows the stretch count is not compared.
    EXPECT_EQ(out.str().rfind("5 locations, 13 real stations, 30 stretches, ", 0), 0u) << out.str();
}

TEST(Bake, BrokenLocationObjectsFailWithTheValidationMessage) {
    // A case spoils either the description, before objects are made from it, or the finished
    // objects. The hook it does not need is null and is skipped.
    struct Case {
        const char* What;
        std::function<void(WorldDescription&)> SpoilDescription;
        std::function<void(NetworkBake&)> SpoilObjects;
        std::string Message;
    };
    const std::vector<Case> cases{
        {"a stretch with one boundary station", [](WorldDescription& world) { world.Locations[0].Tracks[2].To = "st_99"; },
         nullptr, "Locations/loc_01/LocalPaths/st_01-st_99 should have 2 Boundary Base Station Views."},
        {"a real station with three markers", nullptr,
         [](NetworkBake& bake) {
             auto& station = *Object(bake, "loc_01/Stations/st_02").GetComponent<RealStationView>();
             // Three entries here, and two with one unset in the next case, must give the same
             // message: the rule is exactly two markers that are set.
             station.BoundaryWayPointViews.push_back(station.BoundaryWayPointViews[0]);
         },
         "Locations/loc_01/Stations/st_02 should have 2 Boundary Way Point Views."},
        {"a real station with a marker unset", nullptr,
         [](NetworkBake& bake) { Object(bake, "loc_02/Stations/st_05").GetComponent<RealStationView>()->BoundaryWayPointViews[1] = nullptr; },
         "Locations/loc_02/Stations/st_05 should have 2 Boundary Way Point Views."},
        {"a portal without its location", nullptr,
         [](NetworkBake& bake) { Object(bake, "loc_04/Portals/Portal b45").GetComponent<PortalView>()->CurrentLocationView = nullptr; },
         "Locations/loc_04/Portals/Portal b45 has no Current Location View!"},
        {"a station without its location", nullptr,
         [](NetworkBake& bake) { Object(bake, "loc_03/Stations/st_08").GetComponent<RealStationView>()->CurrentLocationView = nullptr; },
         "Locations/loc_03/Stations/st_08 has no Current Location View!"},
    };
    for (const Case& c : cases) {
        // A fresh description and bake for each case keep one case's damage out of the next.
        WorldDescription world = Shipped();
        if (c.SpoilDescription) c.SpoilDescription(world);
        NetworkBake bake(world);
        if (c.SpoilObjects) c.SpoilObjects(bake);
        // A bake that passes validation yields no message, so "valid" stands in for it and an
        // undetected fault shows as a readable mismatch.
        EXPECT_EQ(bake.Validate().value_or("valid"), c.Message) << c.What;
    }
}

TEST(Bake, AMalformedDescriptionStopsTheToolWithOneLineAndWritesNothing) {
    shell_test::TestFolder folder;
    const std::string description = folder.File("Network.json");
    // The one location has an Id but no Stations, so the expected error names that member by its
    // place, Locations[0].Stations.
    shell_test::WriteText(description, R"({"Step": 12, "GateLead": 150, "Locations": [{"Id": "loc_01"}], "Links": []})");
    std::ostringstream out, err;
    EXPECT_EQ(BakeNetwork(description, folder.File("WorldSettings.json"), folder.File("en.json"), out, err), 1);
    EXPECT_EQ(err.str(), description + ": Locations[0].Stations: missing member\n");
    EXPECT_FALSE(engine::Files::Exists(folder.File("WorldSettings.json")));
}

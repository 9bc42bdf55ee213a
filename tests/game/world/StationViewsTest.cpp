// Station markers: linked border stations made as one pair, and broken markers that make no station.
#include <gtest/gtest.h>

#include "World/LocationView.h"
#include "World/Station/BorderStationView.h"
#include "World/Station/RealStationView.h"
#include "World/WayPointView.h"
#include "engine/GameObject.h"
#include "game/shell/TestFolder.h"

using engine::GameObject;

namespace {

// A border marker "b" under a location object of its own, wired by hand as a template would be.
// location must stay the first member: members are initialised in declaration order, and marker
// and view are references into what it owns. Tests link two edges by the address of their views,
// so both must stay in scope for as long as stations are asked for.
struct Edge {
    GameObject location;
    GameObject& marker;
    BorderStationView& view;

    Edge(const std::string& id, engine::Vector3 at)
        : location(id), marker(location.CreateChild("b")), view(marker.AddComponent<BorderStationView>()) {
        location.AddComponent<LocationView>().Id = id;
        view.CurrentLocationView = location.GetComponent<LocationView>();
        marker.Transform().SetLocalPosition(at);
    }
};

}  // namespace

TEST(BorderStationView, TheFirstOfALinkedPairMakesBothUnderOneIdAndLocation) {
    // Only z tells the two markers apart, 0 against 0.5, so the way point checks below can see
    // which marker a station was placed at.
    Edge west("west", {1.0f, 0.0f, 0.0f}), east("east", {1.0f, 0.0f, 0.5f});
    west.view.ConnectedBorderStationView = &east.view;
    east.view.ConnectedBorderStationView = &west.view;

    // East is asked first and is therefore the maker. HasStation comes before west.view.Station(),
    // as that call might make a station itself and hide that east had not.
    const auto eastStation = std::dynamic_pointer_cast<BorderStation>(east.view.Station());
    ASSERT_NE(eastStation, nullptr);
    ASSERT_TRUE(west.view.HasStation());
    const auto westStation = std::dynamic_pointer_cast<BorderStation>(west.view.Station());
    EXPECT_EQ(westStation->Id(), eastStation->Id());
    // Searching backwards from position 0 can match only there, so a result of 0 means that the id
    // starts with "b".
    EXPECT_EQ(eastStation->Id().rfind("b", 0), 0u);
    EXPECT_EQ(westStation->CurrentLocationId(), "east");  // the pair takes the maker's location
    EXPECT_EQ(westStation->ConnectedBorderStation.lock(), eastStation);
    EXPECT_EQ(eastStation->ConnectedBorderStation.lock(), westStation);
    // Each keeps its own marker's point.
    EXPECT_EQ(westStation->WayPoint->Position.z, 0.0f);
    EXPECT_EQ(eastStation->WayPoint->Position.z, 0.5f);
    EXPECT_EQ(east.view.Station(), eastStation);  // cached
}

TEST(BorderStationView, AnUnlinkedOrOneWayLinkKeepsItsOwnId) {
    Edge west("west", {}), east("east", {});
    // West is asked while neither view has a link. Setting the link before this line would turn
    // the case into another one.
    const auto alone = west.view.Station();
    east.view.ConnectedBorderStationView = &west.view;  // west was made already, without east
    const auto linked = std::dynamic_pointer_cast<BorderStation>(east.view.Station());
    EXPECT_NE(linked->Id(), alone->Id());
    EXPECT_EQ(linked->CurrentLocationId(), "east");
    EXPECT_EQ(linked->ConnectedBorderStation.lock(), alone);
}

TEST(StationViews, ABrokenMarkerMakesNoStationAndSaysWhy) {
    shell_test::LogCapture log;
    GameObject root("Locations");
    GameObject& marker = root.CreateChild("st_01");
    auto& real = marker.AddComponent<RealStationView>();
    // One boundary view where two are needed.
    real.BoundaryWayPointViews = {&marker.CreateChild("end").AddComponent<WayPointView>()};
    EXPECT_EQ(real.Station(), nullptr);
    Edge edge("east", {});
    // The constructor has set this view, so clearing it leaves the location as the only thing
    // missing.
    edge.view.CurrentLocationView = nullptr;
    EXPECT_EQ(edge.view.Station(), nullptr);
    // The message names the marker by its path from the root, "Locations" and then "st_01".
    EXPECT_NE(log.All().find("Locations/st_01 should have 2 Boundary Way Point Views."), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("east/b has no Current Location View!"), std::string::npos) << log.All();
}

// Building routes on a small two-location network: way point order, the run's real stations, crossed
// locations, map stretches and lengths; and the way point helpers on their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Controllers/PathsController.h"
#include "NetworkFixtures.h"

using namespace network_test;

namespace {

// Location loc_01 along the x axis: real a1 [0,10], real a2 [50,60], branch x at 80 with a spur north to
// real a3 [(80,20),(80,30)], border e at 100. Location loc_02: border f at 101, real b1 [110,120].
struct TwoLocations {
    explicit TwoLocations(bool borderPairSharesId) {
        const std::string fId = borderPairSharesId ? "e" : "f";
        const std::string fLocation = borderPairSharesId ? "loc_01" : "loc_02";
        f = std::make_shared<BorderStation>(Point(101.0f), e, fId, fLocation);
        e->ConnectedBorderStation = f;
        paths.push_back(Stretch({a1, a2}, {{Point(40.0f), Point(20.0f), Point(30.0f)}}, "p1"));
        paths.push_back(Stretch({a2, x}, {{Point(70.0f)}}, "p2"));
        paths.push_back(Stretch({x, a3}, {{Point(80.0f, 10.0f)}}, "p3", PathType::Passenger));
        paths.push_back(Stretch({x, e}, {{Point(90.0f)}}, "p4"));
        paths.push_back(Stretch({f, b1}, {{Point(105.0f)}}, "p5"));
    }

    std::shared_ptr<RealStation> a1 = Real("a1", "loc_01", Point(0.0f), Point(10.0f));
    std::shared_ptr<RealStation> a2 = Real("a2", "loc_01", Point(50.0f), Point(60.0f));
    std::shared_ptr<RealStation> a3 = Real("a3", "loc_01", Point(80.0f, 20.0f), Point(80.0f, 30.0f));
    std::shared_ptr<BranchStation> x = Branch("x", "loc_01", Point(80.0f));
    std::shared_ptr<BorderStation> e = Border("e", "loc_01", Point(100.0f));
    std::shared_ptr<BorderStation> f;
    std::shared_ptr<RealStation> b1 = Real("b1", "loc_02", Point(110.0f), Point(120.0f));
    std::vector<LocalPath> paths;
};

std::vector<engine::Vector3> Positions(const std::vector<WayPointPtr>& wayPoints) {
    std::vector<engine::Vector3> positions;
    for (const auto& wayPoint : wayPoints) positions.push_back(wayPoint->Position);
    return positions;
}

std::vector<engine::Vector3> OnX(std::initializer_list<float> xs) {
    std::vector<engine::Vector3> positions;
    for (const float x : xs) positions.push_back({x, 0.0f, 0.0f});
    return positions;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<RealStation>>& stations) {
    std::vector<std::string> ids;
    for (const auto& station : stations) ids.push_back(station->Id());
    return ids;
}

}  // namespace

MATCHER_P(SamePositions, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        if (!arg[i].ExactlyEquals(expected[i])) return false;
    }
    return true;
}

TEST(PathsController, ARunAcrossTheBorderOrdersItsWayPointsFromTheFarEndOfTheStartPlatform) {
    TwoLocations net(false);
    TestRules rules;
    PathsController paths(net.paths, rules);
    std::vector<std::string> locationIds;
    ASSERT_TRUE(paths.CreatePath(net.a1, *net.b1, locationIds));

    EXPECT_EQ(Ids(paths.CurrentRealStations), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(paths.StartRealStation(), net.a1);
    EXPECT_EQ(locationIds, (std::vector<std::string>{"loc_01", "loc_02"}));
    // Both ends of the middle platform are crossed; the near ends of a1 and b1 are not on the route; the
    // branch and both border way points occur twice in a row, where two parts meet.
    EXPECT_THAT(Positions(paths.CurrentWayPoints),
                SamePositions(OnX({0, 20, 30, 40, 50, 60, 70, 80, 80, 90, 100, 100, 101, 101, 105, 120})));
    EXPECT_EQ(paths.CurrentWayPoints.front(), net.a1->BoundaryWayPoints[0]);   // the network's own objects
    EXPECT_EQ(paths.CurrentWayPoints[7], net.x->WayPoint);
    EXPECT_EQ(paths.CurrentWayPoints[8], net.x->WayPoint);
    EXPECT_EQ(paths.CurrentWayPoints.back(), net.b1->BoundaryWayPoints[1]);
}

TEST(PathsController, RoutesInsideOneLocation) {
    TwoLocations net(false);
    TestRules rules;
    rules.Type = PathType::Passenger;
    PathsController paths(net.paths, rules);
    std::vector<std::string> locationIds;

    // Backwards over one stretch: the same points, from the end of a2 that faces away from a1.
    ASSERT_TRUE(paths.CreatePath(net.a2, *net.a1, locationIds));
    EXPECT_EQ(Ids(paths.CurrentRealStations), (std::vector<std::string>{"a2", "a1"}));
    EXPECT_THAT(Positions(paths.CurrentWayPoints), SamePositions(OnX({60, 40, 30, 20, 0})));
    EXPECT_EQ(locationIds, std::vector<std::string>{"loc_01"});

    // Through a real station and a branch onto the passenger spur.
    ASSERT_TRUE(paths.CreatePath(net.a1, *net.a3, locationIds));
    EXPECT_EQ(Ids(paths.CurrentRealStations), (std::vector<std::string>{"a1", "a2", "a3"}));
    std::vector<engine::Vector3> expected = OnX({0, 20, 30, 40, 50, 60, 70, 80, 80});
    expected.push_back({80.0f, 10.0f, 0.0f});
    expected.push_back({80.0f, 30.0f, 0.0f});
    EXPECT_THAT(Positions(paths.CurrentWayPoints), SamePositions(expected));
}

TEST(PathsController, AFailedRunKeepsTheStartAloneAndThePreviousWayPoints) {
    TwoLocations net(false);
    TestRules rules;
    PathsController paths(net.paths, rules);
    std::vector<std::string> locationIds;
    ASSERT_TRUE(paths.CreatePath(net.a2, *net.a1, locationIds));
    const std::vector<WayPointPtr> previous = paths.CurrentWayPoints;

    rules.Type = PathType::Freight;   // the spur to a3 is for passenger routes only
    EXPECT_FALSE(paths.CreatePath(net.a1, *net.a3, locationIds));
    EXPECT_EQ(Ids(paths.CurrentRealStations), std::vector<std::string>{"a1"});
    EXPECT_EQ(paths.CurrentWayPoints, previous);
    EXPECT_EQ(locationIds, std::vector<std::string>{"loc_01"});
}

TEST(PathsController, MapStretchesOfARoute) {
    struct Case {
        const char* Name;
        bool BorderPairSharesId;
        std::string Start;
        std::string End;
        std::vector<std::optional<std::string>> Names;
    };
    const Case cases[] = {
        {"a link between two border stations has no name", false, "a1", "b1",
         {"p1", "p2", "p4", std::nullopt, "p5"}},
        {"a pair sharing one id joins the stretches on both sides", true, "a1", "b1", {"p1", "p2", "p4", "p5"}},
        {"backwards", false, "b1", "a2", {"p5", std::nullopt, "p4", "p2"}},
        {"an id that is no real station", false, "a1", "x", {}},
        {"an unknown id", false, "nowhere", "a1", {}},
        {"the same station", false, "a1", "a1", {}},
    };
    for (const Case& c : cases) {
        TwoLocations net(c.BorderPairSharesId);
        TestRules rules;
        PathsController paths(net.paths, rules);
        EXPECT_EQ(paths.GetShortestMapLocalPathNames(c.Start, c.End), c.Names) << c.Name;
    }
}

TEST(PathsController, ShortestPathDistanceLeavesOutHalfOfEachPlatform) {
    TwoLocations net(false);
    TestRules rules;
    PathsController paths(net.paths, rules);
    // a1 to a2: 0 -> 20 -> 30 -> 40 -> 60 less 5 and 5.
    EXPECT_EQ(paths.GetShortestPathDistance(*net.a1, *net.a2), 50.0);
    // Then on: 60 -> 70 -> 80 (a2 to x counts from a2's far end 50), 80 -> 90 -> 100, 100 -> 101, 101 -> 105 -> 120.
    EXPECT_EQ(paths.GetShortestPathDistance(*net.a1, *net.b1), 60.0 + 30.0 + 20.0 + 1.0 + 19.0 - 10.0);
    rules.Locked = {"loc_02"};
    EXPECT_EQ(paths.GetShortestPathDistance(*net.a1, *net.b1), -10.0);

    // Parts run from far platform end to far platform end: a hundred units between two ten-unit platforms.
    const auto c = Real("c", "loc_01", Point(0.0f), Point(10.0f));
    const auto d = Real("d", "loc_01", Point(90.0f), Point(100.0f));
    PathsController straight({Stretch({c, d}, {{Point(50.0f)}}, "cd")}, rules);
    EXPECT_EQ(straight.GetShortestPathDistance(*c, *d), 90.0);
}

TEST(PathsController, SortWayPointsGrowsANearestNeighbourOrder) {
    const auto origin = Point(0.0f), five = Point(5.0f), one = Point(1.0f), minusOne = Point(-1.0f);
    const auto alsoFive = Point(5.0f), ten = Point(10.0f), nine = Point(9.0f);
    struct Case {
        const char* Name;
        std::vector<WayPointPtr> Input;
        WayPointPtr Start;
        std::vector<WayPointPtr> Expected;
    };
    const Case cases[] = {
        {"no start: the first entry", {origin, five, one}, nullptr, {origin, one, five}},
        {"equal distances: the earliest entry", {one, minusOne}, origin, {one, minusOne}},
        {"an object listed twice occurs twice", {five, origin, five}, nullptr, {five, five, origin}},
        {"a start that is no entry is left out", {origin, nine}, ten, {nine, origin}},
        {"an earlier entry at the start's position comes first", {alsoFive, five, origin}, five,
         {alsoFive, five, origin}},
        {"empty", {}, origin, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathsController::SortWayPoints(c.Input, c.Start), c.Expected) << c.Name;
    }
}

TEST(PathsController, FarthestPointAndPathLength) {
    const auto left = Point(-2.0f), right = Point(2.0f), far = Point(3.0f);
    EXPECT_EQ(PathsController::GetFarthestPoint({0, 0, 0}, left, right), right);   // a tie gives the second
    EXPECT_EQ(PathsController::GetFarthestPoint({0, 0, 0}, far, right), far);
    EXPECT_EQ(PathsController::GetFarthestPoint({0, 0, 0}, right, far), far);

    EXPECT_EQ(PathsController::GetPathLength({}), 0.0);
    EXPECT_EQ(PathsController::GetPathLength({far}), 0.0);
    // Each step is a single-precision distance, the sum is double: the 1 is not lost next to 1e8.
    EXPECT_EQ(PathsController::GetPathLength({Point(0.0f), Point(1e8f), Point(1e8f, 1.0f)}), 100000001.0);
}

TEST(PathsController, LocationIdsKeepTheirFirstAppearance) {
    const auto start = Branch("s", "loc_02", Point(0.0f));
    const auto end = Branch("t", "loc_01", Point(0.0f));
    const std::vector<std::shared_ptr<IStation>> stations{Branch("u", "loc_02", Point(0.0f)),
                                                          Branch("v", "loc_03", Point(0.0f)), end};
    EXPECT_EQ(PathsController::GetLocationIds(*start, *end, stations),
              (std::vector<std::string>{"loc_02", "loc_03", "loc_01"}));
    EXPECT_EQ(PathsController::GetLocationIds(*start, *start, {}), std::vector<std::string>{"loc_02"});
}

// The network's plain objects: how a local path lists its ends, station equality by Id, and the maths helpers.
#include <gtest/gtest.h>

#include "Helpers/MathHelper.h"
#include "NetworkFixtures.h"

using namespace network_test;

// Checks that a local path sorts its stations by kind whatever order they are given in, that
// station equality looks at the id alone, and that the maths helpers return exact values.
TEST(LocalPath, StationsListRealThenBorderThenBranchStations) {
    const auto realA = Real("a", "loc_01", Point(0.0f), Point(1.0f));
    const auto realB = Real("b", "loc_01", Point(5.0f), Point(6.0f));
    const auto border = Border("e", "loc_01", Point(9.0f));
    const auto branch = Branch("x", "loc_01", Point(7.0f));
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<IStation>> Given;
        std::vector<std::string> Listed;
        bool HasBorders, HasBranches, HasReals;
    };
    // Within one kind the given order stays, so b comes before a. A null entry is dropped without
    // leaving a gap.
    const Case cases[] = {
        {"border, real", {border, realA}, {"a", "e"}, true, false, true},
        {"branch, border", {branch, border}, {"e", "x"}, true, true, false},
        {"two real in their order", {realB, realA}, {"b", "a"}, false, false, true},
        {"an absent entry is skipped", {nullptr, branch, realA}, {"a", "x"}, false, true, true},
    };
    for (const Case& c : cases) {
        const LocalPath path = Stretch(c.Given, {{Point(3.0f)}}, "m");
        std::vector<std::string> ids;
        for (const auto& station : path.Stations()) ids.push_back(station->Id());
        EXPECT_EQ(ids, c.Listed) << c.Name;
        EXPECT_EQ(!path.BorderStations.empty(), c.HasBorders) << c.Name;
        EXPECT_EQ(!path.BranchStations.empty(), c.HasBranches) << c.Name;
        EXPECT_EQ(!path.RealStations.empty(), c.HasReals) << c.Name;
    }
}

// Location, position and object identity play no part, and the comparison is case-sensitive, so
// "x" and "X" differ.
TEST(Stations, AreEqualExactlyWhenTheirIdsAre) {
    const auto first = Border("edge-1", "loc_01", Point(0.0f));
    // The two sides of a border may share one id and then count as equal, although they are
    // separate objects at different points.
    const auto second = std::make_shared<BorderStation>(Point(1.0f), first, first->Id(), first->CurrentLocationId());
    first->ConnectedBorderStation = second;
    EXPECT_TRUE(first->Equals(*second));
    EXPECT_TRUE(second->Equals(*first));
    EXPECT_FALSE(Branch("x1", "loc_01", Point(0.0f))->Equals(*Branch("x2", "loc_01", Point(0.0f))));
    EXPECT_FALSE(Branch("x", "loc_01", Point(0.0f))->Equals(*Branch("X", "loc_01", Point(0.0f))));
    EXPECT_TRUE(Real("st_01", "loc_01", Point(0.0f), Point(1.0f))
                    ->Equals(*Real("st_01", "loc_02", Point(5.0f), Point(6.0f))));
}

TEST(MathHelper, AveragePointsAndDegrees) {
    EXPECT_TRUE(MathHelper::AveragePoints({0, 0, 0}, {2, 4, 6}).ExactlyEquals({1, 2, 3}));
    // The factor is the single-precision 57.2958 widened to double, so it differs from 180 / pi
    // (57.29577951...) in the fifth decimal. A more precise constant would fail both checks.
    EXPECT_EQ(MathHelper::ConvertRadiansToDegrees(1.0), 57.295799255371094);
    EXPECT_EQ(MathHelper::ConvertRadiansToDegrees(1.0), static_cast<double>(57.2958f));
}

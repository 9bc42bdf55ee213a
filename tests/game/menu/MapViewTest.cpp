// The map's route choice: taps on stations, a task's route, what is lit, the start button and what a
// start hands to the world.
#include <algorithm>
#include <set>

#include "Controllers/MainController.h"
#include "Models/Task.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MapStationView.h"
#include "Helpers/UIHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"

namespace {

using menu_test::MenuFixture;
using Ids = std::vector<std::string>;

// The menu opens with a task already chosen, so a test that needs an empty map calls CancelPath
// first.
struct MapSelection : ::testing::Test, MenuFixture {
    void SetUp() override { OpenMenu(); }

    // The tap goes straight to the station, without pointer, ray or drag threshold; only the map's
    // response to it is tested here.
    void Tap(const std::string& id) { Station(id).Interact(); }

    // The non-empty map local path names of the shortest route, as the map lights them.
    std::set<std::string> Route(const std::string& from, const std::string& to) const {
        std::set<std::string> names;
        for (const auto& name : MainController::PathsController->GetShortestMapLocalPathNames(from, to))
            if (name && !name->empty()) names.insert(*name);
        return names;
    }
    // Returned as a set so that it compares with Route whatever the order in which the pieces are
    // lit.
    std::set<std::string> Lit() const {
        const Ids lit = LitPaths();
        return {lit.begin(), lit.end()};
    }
};

// Tapping the same station twice keeps it chosen alone. A third tap after a full pair starts
// afresh: st_01, st_03, st_02 leaves only st_02, and st_04 then completes a new pair. A tap on the
// locked st_05 changes nothing, so st_01 stays.
TEST_F(MapSelection, TapsMoveTheMapThroughItsStates) {
    struct Case {
        Ids taps;
        Ids selection;
        bool startEnabled;
    };
    // st_01 to st_04 lie in the first location, st_05 in the second, which is locked.
    const Case cases[] = {
        {{"st_01", "st_01"}, {"st_01"}, false},
        {{"st_01", "st_03"}, {"st_01", "st_03"}, true},
        {{"st_01", "st_03", "st_02"}, {"st_02"}, false},
        {{"st_01", "st_03", "st_02", "st_04"}, {"st_02", "st_04"}, true},
        {{"st_01", "st_05"}, {"st_01"}, false},
    };
    for (const Case& c : cases) {
        // Clears the opening task before the first case and the last case's choice before each
        // later one.
        Map().CancelPath();
        for (const std::string& id : c.taps) Tap(id);
        SCOPED_TRACE(c.taps.size());
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_EQ(StartEnabled(), c.startEnabled);
        EXPECT_EQ(Lit(), c.selection.size() == 2 ? Route(c.selection[0], c.selection[1]) : std::set<std::string>{});
        for (const char* id : {"st_01", "st_02", "st_03", "st_04"}) {
            const bool chosen = std::find(c.selection.begin(), c.selection.end(), id) != c.selection.end();
            EXPECT_EQ(Station(id).IsSelected(), chosen) << id;
        }
    }
}

TEST_F(MapSelection, TheMenuOpensOnTheBoardsFirstTaskAndItsRoute) {
    ASSERT_TRUE(Map().IsTask());
    const Task& task = *Map().SelectedTask;
    EXPECT_EQ(Selection(), (Ids{task.StartStationId(), task.FinishStationId()}));
    EXPECT_EQ(Lit(), Route(task.StartStationId(), task.FinishStationId()));
    EXPECT_FALSE(Lit().empty());
    EXPECT_TRUE(StartEnabled());
    EXPECT_EQ(Map().StartButton->TargetGraphic()->GetColor(), UIHelper::GreenColor);
}

TEST_F(MapSelection, TappingOneOfTheTasksStationsDropsTheTaskAndSelectsThatStationAlone) {
    ASSERT_TRUE(Map().IsTask());
    // The id is copied because the tap makes the map drop the task. The finish is used rather than
    // the start, so a map that merely kept the first station of the pair would fail.
    const std::string finish = Map().SelectedTask->FinishStationId();
    // The entry is fetched before the tap, since afterwards the board has no selected entry to ask
    // for.
    TaskInBoardView* entry = Board().SelectedEntry();
    ASSERT_NE(entry, nullptr);
    Tap(finish);
    EXPECT_FALSE(Map().IsTask());
    EXPECT_EQ(Selection(), Ids{finish});
    EXPECT_TRUE(Lit().empty());
    EXPECT_FALSE(StartEnabled());
    EXPECT_EQ(Map().StartButton->TargetGraphic()->GetColor(), UIHelper::GrayColor);
    EXPECT_EQ(Board().SelectedEntry(), nullptr);
    EXPECT_FALSE(entry->IsSelected());
}

TEST_F(MapSelection, TwoStationsWithoutARouteStayChosenButCannotBeStarted) {
    // The fourth location is open, but the second, which joins it to the first, is not.
    Unlock({"loc_04"});
    Map().CancelPath();
    Tap("st_01");
    Tap("st_10");
    // Unlike the locked st_05 in the table above, st_10 lies in an open location, so its tap is
    // taken. Only the missing route keeps the start button closed.
    EXPECT_EQ(Selection(), (Ids{"st_01", "st_10"}));
    EXPECT_TRUE(Lit().empty());
    EXPECT_FALSE(StartEnabled());
}

// The opening task is still chosen at the first tap, which drops it and leaves st_03 alone; the
// second tap adds st_01. The higher id comes first to show that the order of the taps decides the
// direction.
TEST_F(MapSelection, AFreeRouteStartsAtTheFirstTapAndEndsAtTheSecond) {
    Tap("st_03");
    Tap("st_01");
    const WorldLoadingSettings settings = Map().GetWorldLoadingSettings();
    EXPECT_EQ(settings.StartRealStationId, "st_03");
    EXPECT_EQ(settings.FinishRealStationId, "st_01");
    EXPECT_EQ(settings.Task, nullptr);
}

TEST_F(MapSelection, StationsNotChosenAreAbsentFromTheSettings) {
    Map().CancelPath();
    WorldLoadingSettings none = Map().GetWorldLoadingSettings();
    // Absent is not the same as an empty id: the fields themselves must test false.
    EXPECT_FALSE(none.StartRealStationId);
    EXPECT_FALSE(none.FinishRealStationId);
    Tap("st_02");
    WorldLoadingSettings one = Map().GetWorldLoadingSettings();
    EXPECT_EQ(one.StartRealStationId, "st_02");
    EXPECT_FALSE(one.FinishRealStationId);
}

TEST_F(MapSelection, TheChosenTaskOutlivesItsPlaceOnTheBoard) {
    ASSERT_TRUE(Map().IsTask());
    // The id is copied before the list is cleared, so the comparison at the end does not lean on
    // the task it checks.
    const std::string start = Map().SelectedTask->StartStationId();
    // The VIP refresh and completions take tasks off the board while the map shows them.
    MainController::TasksController->Tasks.clear();
    // The board is rebuilt from the emptied list and a frame is run, so both have had their chance
    // to disturb the map's choice.
    Board().UpdateView();
    Frames(1);
    ASSERT_TRUE(Map().IsTask());
    EXPECT_EQ(Map().GetWorldLoadingSettings().Task->StartStationId(), start);
}

TEST_F(MapSelection, AStretchWithoutItsMapPieceIsSkippedWithOneLogLine) {
    const std::set<std::string> route = Route("st_04", "st_03");
    // One name is taken away below, so a route of a single piece would leave nothing lit to
    // compare.
    ASSERT_GE(route.size(), 2u);
    engine::GameObject* missing = nullptr;
    for (engine::GameObject* piece : Map().MapLocalPathObjects())
        if (piece->Name() == *route.begin()) missing = piece;
    ASSERT_NE(missing, nullptr);
    // Pieces are matched to stretches by name, so renaming one is the same to the map as not
    // having it. The one renamed is the first of the sorted set, which is also the one erased from
    // the expectation.
    missing->SetName("renamed");
    // Unlights the opening route, and does so before the log is captured, so the single line
    // counted below comes from ShowRoute.
    Map().CancelPath();
    shell_test::LogCapture log;
    // The route still counts as shown with a piece missing; the remaining pieces are lit.
    EXPECT_TRUE(Map().ShowRoute("st_04", "st_03"));
    std::set<std::string> expected = route;
    expected.erase(expected.begin());
    EXPECT_EQ(Lit(), expected);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("no map path is named") != std::string::npos; }), 1);
}

TEST_F(MapSelection, AStationTheNetworkDoesNotHaveIgnoresTaps) {
    MapStationView& station = Station("st_02");
    station.RealStationId = "st_99";
    Map().CancelPath();
    shell_test::LogCapture log;
    station.Interact();
    EXPECT_TRUE(Selection().empty());
    EXPECT_NE(log.All().find("st_99"), std::string::npos);
}

// The map is made from the network: a station or a stretch added to the content appears on it.
TEST_F(MapSelection, EveryStretchOfTheNetworkHasItsMapPieceAndEveryPieceItsStretch) {
    // Multisets keep repeats, so a stretch with two pieces or a piece made twice shows up as a
    // difference.
    std::multiset<std::string> stretches;
    for (const LocalPath& path : Content.WorldSettings.LocalPaths)
        if (!path.MapLocalPathName.empty()) stretches.insert(path.MapLocalPathName);
    std::multiset<std::string> pieces;
    for (const engine::GameObject* piece : Map().MapLocalPathObjects()) pieces.insert(piece->Name());
    EXPECT_EQ(pieces, stretches);
    // Equal multisets could still share a repeated name: two stretches and two pieces all called
    // the same would match. Turned into a set those two shrink to one, and the sizes differ.
    EXPECT_EQ(std::set<std::string>(stretches.begin(), stretches.end()).size(), stretches.size()) << "names are unique";
}

TEST_F(MapSelection, EveryRealStationOfTheNetworkIsOnTheMap) {
    std::set<std::string> network;
    for (const auto& station : DistinctRealStations(Content.WorldSettings.LocalPaths)) network.insert(station->Id());
    std::set<std::string> map;
    for (const MapStationView* station : Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true))
        map.insert(station->RealStationId);
    EXPECT_EQ(map, network);
}

struct FreshMenu : ::testing::Test, MenuFixture {};

TEST_F(FreshMenu, TheStartButtonIsGreyAndClosedUntilARouteIsChosen) {
    // StartGame is used instead of OpenMenu because the opened menu has already chosen a task and
    // enabled the button.
    StartGame();  // built and awake, before its first frame
    EXPECT_FALSE(StartEnabled());
    EXPECT_EQ(Map().StartButton->TargetGraphic()->GetColor(), UIHelper::GrayColor);
}

}  // namespace

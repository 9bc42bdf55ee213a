// The task board: its order, the VIP entries and the countdown entry, the highlight, and the task the
// menu opens on.
#include <algorithm>

#include "Controllers/MainController.h"
#include "Models/Task.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TaskVipInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MainMenu/TasksVipAreOverInBoardView.h"
#include "UI/MapStationView.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"

namespace {

using menu_test::MenuFixture;

// Puts chosen tasks into the tasks controller, rebuilds the board, and checks the entries, the
// highlight and the map's selection that follow. The clock reads the fixture's now field, so a
// test moves time by assigning it. Shown reads the task entries, while Entries reads the child
// objects, among which the countdown entry is found too. A rebuild only marks the old entries
// destroyed and they are freed when a frame runs, so some tests look both before and after a
// frame.
engine::DateTime Local(int hour, int minute) { return *engine::DateTime::Create(2026, 3, 10, hour, minute, 0, engine::DateTimeKind::Local); }

struct TasksBoard : ::testing::Test, MenuFixture {
    // The clock sources and the refresh hour must be in place before OpenMenu, which starts the
    // game and runs its first frames on them.
    void SetUp() override {
        // Local time is UTC here, and the clock reads what the test sets.
        engine::Clock::SetOffsetSource([](engine::DateTime) { return engine::TimeSpan::Zero(); });
        // The lambda reads now at each call, so a later assignment takes effect at once. It holds
        // the fixture's address, which is why TearDown has to clear the source.
        engine::Clock::SetNowSource([this] { return engine::DateTime(now.Ticks(), engine::DateTimeKind::Utc); });
        Content.Configs.Tasks.UpdateVipTasksHours = 10;
        OpenMenu();
    }
    void TearDown() override {
        engine::Clock::SetNowSource({});
        engine::Clock::SetOffsetSource({});
    }

    static std::shared_ptr<Task> Usual(const char* from, const char* to) { return std::make_shared<Task>(from, to, 100); }
    // The end is a fixed time, ten o'clock on the day after the fixture's date, and does not move
    // when a test changes now.
    std::shared_ptr<Task> Vip(const char* from, const char* to) const { return std::make_shared<Task>(from, to, 200, 5, Local(10, 0).AddDays(1)); }
    // Replaces the whole task list and rebuilds without running a frame. Tests that read an
    // entry's texts run one first.
    void Show(std::vector<std::shared_ptr<Task>> tasks) {
        MainController::TasksController->Tasks = std::move(tasks);
        Board().UpdateView();
    }
    // Gives plain pointers so that tests compare the very task objects, not equal copies. The
    // controller's list keeps them alive.
    std::vector<const Task*> Shown() const {
        std::vector<const Task*> tasks;
        for (const TaskInBoardView* entry : Board().TaskEntries()) tasks.push_back(entry->Task().get());
        return tasks;
    }
    // Entries that are not being destroyed, in order.
    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> entries;
        engine::Transform& parent = *Board().TaskInBoardsTransform;
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (!parent.GetChild(i).GameObject().IsDestroyed()) entries.push_back(&parent.GetChild(i).GameObject());
        return entries;
    }
    int VipOverEntries() const {
        const std::vector<engine::GameObject*> entries = Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](engine::GameObject* e) {
            return e->GetComponent<TasksVipAreOverInBoardView>() != nullptr;
        }));
    }

    // An hour before the refresh hour set in SetUp.
    engine::DateTime now = Local(9, 0);
};

TEST_F(TasksBoard, VipTasksComeFirstAndEachGroupKeepsItsOrder) {
    const auto a = Usual("st_01", "st_02");
    const auto b = Vip("st_02", "st_03");
    const auto c = Usual("st_03", "st_04");
    const auto d = Vip("st_04", "st_01");
    // The two kinds alternate, so the order given differs from the order expected: a, b, c, d
    // becomes b, d, then a, c.
    Show({a, b, c, d});
    EXPECT_EQ(Shown(), (std::vector<const Task*>{b.get(), d.get(), a.get(), c.get()}));
    EXPECT_NE(Entries()[0]->GetComponent<TaskVipInBoardView>(), nullptr);
    EXPECT_EQ(Entries()[2]->GetComponent<TaskVipInBoardView>(), nullptr);
}

TEST_F(TasksBoard, AnEntryNamesItsStationsAndRewards) {
    Show({Vip("st_01", "st_03")});
    Frames(1);
    const auto& vip = *Entries()[0]->GetComponent<TaskVipInBoardView>();
    EXPECT_EQ(vip.FromStationText->GetText(), "FROM Harbour Gate");
    EXPECT_EQ(vip.ToStationText->GetText(), "TO Lighthouse Quay");
    EXPECT_EQ(vip.RewardGoldCountText->GetText(), "200");
    EXPECT_EQ(vip.RewardDiamondsCountText->GetText(), "5");
    // It ends tomorrow at ten, 25 hours on: the days are dropped from the countdown.
    EXPECT_EQ(vip.TimeToUpdateText->GetText(), "1:00");
}

TEST_F(TasksBoard, WithoutVipTasksTheTopEntryCountsDownToTheNextRefresh) {
    Unlock({"loc_02", "loc_03"});  // enough open locations for VIP tasks
    struct Case {
        engine::DateTime now;
        engine::DateTime refresh;
        const char* text;
    };
    // At 9:59 the refresh is a minute away, at ten the same day. At ten exactly it has already
    // moved to the next day, and the 24 hours left read as 0:00 because whole days are dropped.
    for (const Case& c : {Case{Local(9, 59), Local(10, 0), "NEW VIP TASKS IN 0:1"},
                          Case{Local(10, 0), Local(10, 0).AddDays(1), "NEW VIP TASKS IN 0:00"}}) {
        // The time must be set before Show, as the rebuilt entry works out its refresh time from
        // the clock.
        now = c.now;
        Show({Usual("st_01", "st_02")});
        Frames(1);
        const auto* over = Entries().front()->GetComponent<TasksVipAreOverInBoardView>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->UpdateTime(), c.refresh);
        EXPECT_EQ(over->UpdateInTimeText->GetText(), c.text);
    }
}

TEST_F(TasksBoard, RebuildsLeaveOneCountdownEntryAndNoneOnceVipTasksAreBack) {
    Unlock({"loc_02", "loc_03"});
    Show({Usual("st_01", "st_02")});
    // A second rebuild with no frame between: the first countdown entry may still hang under the
    // parent, marked destroyed, and must not be counted.
    Board().UpdateView();
    EXPECT_EQ(VipOverEntries(), 1);
    Frames(1);
    EXPECT_EQ(VipOverEntries(), 1);
    Show({Usual("st_01", "st_02"), Vip("st_02", "st_03")});
    EXPECT_EQ(VipOverEntries(), 0);
}

TEST_F(TasksBoard, NoCountdownEntryWhileVipTasksCannotBeMade) {
    // Nothing is unlocked here, unlike in the two tests above, so the one usual task stands alone
    // on the board.
    Show({Usual("st_01", "st_02")});
    EXPECT_EQ(VipOverEntries(), 0);
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(TasksBoard, PressingTheHighlightedEntryAgainChangesNothing) {
    // The menu opened with its default task chosen, so this entry is already highlighted.
    TaskInBoardView* entry = Board().SelectedEntry();
    ASSERT_NE(entry, nullptr);
    int raised = 0;
    // Listens from here on, so only a signal raised by the repeated press is counted.
    entry->OnTaskSelected.Add(this, [&raised](TaskInBoardView*, bool) { ++raised; });
    const auto selection = Selection();
    entry->SelectTask();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Board().SelectedEntry(), entry);
    EXPECT_EQ(Selection(), selection);
    EXPECT_TRUE(StartEnabled());
}

TEST_F(TasksBoard, ARebuildForgetsTheHighlightedEntryItDestroys) {
    ASSERT_NE(Board().SelectedEntry(), nullptr);
    Board().UpdateView();
    // The rebuild chooses nothing by itself; the highlight stays empty until an entry is selected.
    EXPECT_EQ(Board().SelectedEntry(), nullptr);
    Frames(1);  // the old entries are freed now
    Station("st_04").Interact();  // drops the task: the board is asked to deselect
    EXPECT_EQ(Board().SelectedEntry(), nullptr);
    // The pressed station starts a new selection, with nothing left of the dropped task's route.
    EXPECT_EQ(Selection(), std::vector<std::string>{"st_04"});
}

TEST_F(TasksBoard, SelectingAnotherEntryMovesTheHighlightAndTheRoute) {
    const auto a = Usual("st_01", "st_02");
    const auto b = Usual("st_03", "st_04");
    Show({a, b});
    // These pointers hold because no rebuild follows in this test.
    std::vector<TaskInBoardView*> entries = Board().TaskEntries();
    entries[0]->SelectTask();
    entries[1]->SelectTask();
    EXPECT_FALSE(entries[0]->IsSelected());
    EXPECT_TRUE(entries[1]->IsSelected());
    EXPECT_EQ(entries[1]->BackgroundImage->GetSprite(), entries[1]->SelectedSprite);
    EXPECT_EQ(entries[0]->BackgroundImage->GetSprite(), entries[0]->DeselectedSprite);
    // Compares shared pointers, so the map must hold the same task object that was shown.
    EXPECT_EQ(Map().SelectedTask, b);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"st_03", "st_04"}));
}

TEST_F(TasksBoard, ATaskNamingAStationTheMapLacksIsShownButCannotBeChosen) {
    const auto stale = Usual("st_99", "st_01");
    Show({stale, Usual("st_01", "st_02")});
    ASSERT_EQ(Shown().front(), stale.get());
    // A valid entry is chosen first, so the refused press has a highlight and a route it must
    // leave as they were.
    Board().TaskEntries()[1]->SelectTask();
    const auto selection = Selection();
    // Capture begins just before the refused press, so st_99 in the log cannot come from building
    // the board.
    shell_test::LogCapture log;
    Board().TaskEntries()[0]->SelectTask();
    EXPECT_FALSE(Board().TaskEntries()[0]->IsSelected());
    EXPECT_EQ(Board().SelectedEntry(), Board().TaskEntries()[1]);
    EXPECT_EQ(Selection(), selection);
    EXPECT_NE(log.All().find("st_99"), std::string::npos);
    // Its record stays for the save file.
    const auto datas = MainController::TasksController->TaskDatas();
    EXPECT_TRUE(std::any_of(datas.begin(), datas.end(), [](const TaskData& d) { return d.StartStationId == "st_99"; }));
}

// Back on the menu after a drive: the task driven when it is still open, else the first entry.
TEST_F(TasksBoard, TheMenuReopensOnTheTaskOfTheLastDriveWhileItIsOpen) {
    // The VIP task is listed second below but shown first, so falling back to the first entry
    // means this one and not the first in the controller's list.
    const auto first = Vip("st_01", "st_02");
    const auto second = Usual("st_03", "st_04");
    struct Case {
        const char* name;
        std::optional<WorldLoadingSettings> last;
        bool completed;
        const Task* expected;
    };
    const Case cases[] = {
        {"failed or abandoned", WorldLoadingSettings(second), false, second.get()},
        {"completed", WorldLoadingSettings(second), true, first.get()},
        {"replaced", WorldLoadingSettings(Usual("st_04", "st_02")), false, first.get()},
        {"free route", WorldLoadingSettings(std::string("st_01"), std::string("st_03")), false, first.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainController::TasksController->Tasks = {second, first};
        // Set anew for each case, since the cases share this task object. A completed task is
        // still in the list, so the menu has to check the flag and not just look the task up.
        second->IsCompleted = c.completed;
        MainController::Instance->WorldLoadingSettings = c.last;
        // Loading the scene again builds a new board and map, so the lookups below find the
        // reopened views.
        Engine->Scenes().LoadScene(GameScenes::MainMenu);
        Frames(2);
        // Stops the test here if nothing is highlighted, as the next line dereferences the entry.
        ASSERT_NE(Board().SelectedEntry(), nullptr);
        EXPECT_EQ(Board().SelectedEntry()->Task().get(), c.expected);
        EXPECT_EQ(Map().SelectedTask.get(), c.expected);
    }
}

}  // namespace

// The menu's pieces on screens of several shapes: none covers another or leaves the screen, and the
// board holds its entries, a full board as well.
#include <gtest/gtest.h>

#include "Controllers/MainController.h"
#include "Models/Task.h"
#include "UI/MainMenu/MainMenuLayout.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MenuFixture.h"

namespace {

using engine::UiRect;
using menu_test::Inside;
using menu_test::Overlap;

// Takes one running menu through four window shapes and, in each, shows a board of one task and
// then a full one. The tasks are written straight into the tasks controller and the board is
// rebuilt from them, then frames run before the pieces' screen rectangles are measured. The menu
// is not reopened between shapes, so each layout has to follow from the one before it.
struct MenuLayout : ::testing::Test, menu_test::MenuFixture {
    UiRect RectOf(const std::string& path) const {
        return Engine->Scenes().ActiveScene().Find("MainMenu/SafeArea/" + path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }
    void Resize(engine::Vector2 size) {
        engine::InputEvent resize;
        resize.Type = engine::InputEventType::WindowResized;
        // For a resize event the position field carries the new window size.
        resize.Position = size;
        Platform.Queue(resize);
        Frames(2);
    }
};

TEST_F(MenuLayout, NoPieceCoversAnotherOrLeavesTheScreenAndTheBoardHoldsItsEntries) {
    OpenMenu();
    // A full board: the most usual tasks and the VIP ones.
    const engine::DateTime end = engine::Clock::Now().AddHours(1);
    std::vector<std::shared_ptr<Task>> tasks;
    for (int i = 0; i < Configs.Tasks.MaxUsualTasksCount; ++i) tasks.push_back(std::make_shared<Task>("st_01", "st_02", 100));
    for (int i = 0; i < Configs.Tasks.InitialVipTaskCount; ++i) tasks.push_back(std::make_shared<Task>("st_02", "st_03", 200, 2, end));
    struct Shape {
        const char* name;
        engine::Vector2 size;
        bool narrow;
    };
    // Only the upright phone counts as narrow: its width is under half its height, while the other
    // three are wider than high.
    for (const Shape shape : {Shape{"desktop", {1280, 720}, false}, Shape{"4:3", {1024, 768}, false},
                              Shape{"phone upright", {1080, 2340}, true}, Shape{"phone on its side", {2340, 1080}, false}}) {
        SCOPED_TRACE(shape.name);
        Resize(shape.size);
        // The short board holds just the first usual task; the second holds both groups.
        for (const auto& board : {std::vector<std::shared_ptr<Task>>{tasks.front()}, tasks}) {
            MainController::TasksController->Tasks = board;
            Board().UpdateView();
            Frames(2);
            EXPECT_EQ(Engine->Scenes().ActiveScene().FindObjectOfType<MainMenuLayout>()->IsNarrow(), shape.narrow);
            // The screen is built from the same size that was queued, with its corner at zero.
            const UiRect screen{{0.0f, 0.0f}, shape.size};
            const std::vector<std::string> pieces = {"SettingsButton", "Title", "ShopButton", "ResourcesPanel",
                                                     "TasksBoard", "StartButton", "TrainsButton"};
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                EXPECT_TRUE(Inside(RectOf(pieces[i]), screen)) << pieces[i];
                // Starting at i + 1 compares each pair once and no piece with itself: 21 pairs for
                // the seven pieces.
                for (std::size_t k = i + 1; k < pieces.size(); ++k)
                    EXPECT_FALSE(Overlap(RectOf(pieces[i]), RectOf(pieces[k]))) << pieces[i] << " and " << pieces[k];
            }
            const std::vector<TaskInBoardView*> entries = Board().TaskEntries();
            // This has to stop the test on a mismatch, since back() below needs a list that is not
            // empty.
            ASSERT_EQ(entries.size(), board.size());
            EXPECT_TRUE(Inside(entries.back()->GameObject().GetComponent<engine::RectTransform>()->ScreenRect(), RectOf("TasksBoard")))
                << board.size() << " entries";
        }
    }
}

}  // namespace

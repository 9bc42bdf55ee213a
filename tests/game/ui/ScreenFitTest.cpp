// Every screen's labels fit their boxes, and every picture stays on the screen, on a desktop window
// and on a phone held upright.
#include <gtest/gtest.h>

#include <algorithm>

#include "Enums/ResourceType.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/SettingsMenu.h"
#include "UI/World/AccelerationBuffPanel.h"
#include "UI/World/PauseWindowView.h"
#include "UI/World/RouteFailWindowView.h"
#include "UI/World/WorldView.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/BootstrapFixture.h"

namespace {

struct ScreenCase {
    const char* Name;
    engine::Vector2 Size;
};
// Gives a readable name to a case when GoogleTest prints the parameter; it must stay in the
// namespace of ScreenCase to be found.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.Name; }

class ScreenFit : public shell_test::BootstrapFixture, public testing::TestWithParam<ScreenCase> {
protected:
    // The game is started first because the interface must exist before it can take the font and
    // the window size. Each test then begins on the main menu, already laid out for the size in
    // its parameter.
    void SetUp() override {
        StartGame();
        // The font is loaded from the game's content, because Misfits measures labels with the
        // default font and its answers mean something only for real glyph widths.
        Ui->SetDefaultFont(engine::Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf"));
        engine::InputEvent resize;
        resize.Type = engine::InputEventType::WindowResized;
        // A resize event carries the new window size in Position.
        resize.Position = GetParam().Size;
        Platform.Queue(resize);
        Frames(2);
    }

    // Labels whose text does not fit at its size (or, when they may shrink, at three quarters of
    // it), and pictures that leave the screen; each as a line naming the object.
    // Only objects whose path holds within, when it is given.
    std::vector<std::string> Misfits(const std::vector<std::string>& within = {}) const {
        std::vector<std::string> found;
        const engine::Vector2 screen = GetParam().Size;
        const auto font = Ui->DefaultFont();
        for (engine::Graphic* graphic : Engine->Scenes().FindObjectsOfType<engine::Graphic>()) {
            const auto* rect = graphic->GameObject().GetComponent<engine::RectTransform>();
            // Graphics that are not live are skipped, so a hidden window is not checked until a
            // test has shown it.
            if (!rect || !graphic->IsLive()) continue;
            const engine::UiRect r = rect->ScreenRect();
            const std::string path = graphic->GameObject().HierarchyPath();
            // An empty list means that everything is checked. Otherwise a path needs to contain
            // just one of the given parts.
            if (!within.empty() && std::none_of(within.begin(), within.end(), [&](const std::string& part) {
                    return path.find(part) != std::string::npos;
                }))
                continue;
            // Half a pixel of slack absorbs rounding in the layout: on a screen 1280 wide, a right
            // edge at 1280.4 passes and one at 1280.6 does not.
            if (r.Min.x < -0.5f || r.Min.y < -0.5f || r.Max.x > screen.x + 0.5f || r.Max.y > screen.y + 0.5f)
                found.push_back(path + " leaves the screen");
            // Graphics that are not text are finished here, since only labels have something to
            // measure.
            auto* text = dynamic_cast<engine::Text*>(graphic);
            if (!text || text->GetText().empty()) continue;
            const float scale = rect->OwningCanvas()->ScaleFactor();
            // FontSize is in canvas units and ScreenRect in pixels, so the size is scaled first. A
            // label of size 40 on a canvas scaled by 0.5 is measured at 20 pixels, or at 15 if it
            // may shrink.
            const float size = text->FontSize() * scale * (text->ShrinkToFit() ? 0.75f : 1.0f);
            // A wrapping label is measured at the width of its box, so text that is too long shows
            // up as too much height. A width of 0 measures the text without wrapping.
            const engine::Vector2 measured = font->Measure(text->GetText(), size, text->Wrap() ? r.Size().x : 0.0f);
            if (measured.x > r.Size().x + 0.5f || measured.y > r.Size().y + 0.5f)
                found.push_back(path + " \"" + text->GetText() + "\" needs " + std::to_string(measured.x) + "x" +
                                std::to_string(measured.y) + " in " + std::to_string(r.Size().x) + "x" +
                                std::to_string(r.Size().y));
        }
        return found;
    }
};

TEST_P(ScreenFit, MainMenuAndItsWindows) {
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // every misfit.
    EXPECT_EQ(Misfits(), std::vector<std::string>{});
    auto* view = Engine->Scenes().FindObjectOfType<MainMenuView>();
    ASSERT_NE(view, nullptr);
    view->ShowInStartup(4000);
    view->NoEnoughResourcesWindowView->Show(ResourceType::Diamond);
    Engine->Scenes().FindObjectOfType<SettingsMenu>()->SettingsMenuOn();
    // A frame has to pass after windows are opened, so that they are laid out before they are
    // measured.
    Frames(1);
    EXPECT_EQ(Misfits(), std::vector<std::string>{});
}

TEST_P(ScreenFit, LoadingScreen) {
    Engine->Scenes().LoadScene(GameScenes::Loading);
    Frames(2);
    EXPECT_EQ(Misfits(), std::vector<std::string>{});
}

// Only the two panels these scenes have in common are checked here; the rest of each scene has its
// own test below.
TEST_P(ScreenFit, SharedPanelsInTheWorldAndTheGarage) {
    for (const char* scene : {GameScenes::World, GameScenes::TrainsChanger}) {
        SCOPED_TRACE(scene);
        Engine->Scenes().LoadScene(scene);
        Frames(2);
        auto* window = Engine->Scenes().FindObjectOfType<NoEnoughResourcesWindowView>(true);
        ASSERT_NE(window, nullptr);
        window->Show(ResourceType::Diamond);
        Frames(1);
        EXPECT_EQ(Misfits({"/ResourcesPanel", "/NoEnoughResourcesWindow"}), std::vector<std::string>{});
    }
}

TEST_P(ScreenFit, GarageWithEachTrainAndTheShops) {
    auto* menu = Engine->Scenes().FindObjectOfType<MainMenuView>();
    ASSERT_NE(menu, nullptr);
    menu->ShowButtonDown();
    Frames(1);
    EXPECT_EQ(Misfits(), std::vector<std::string>{});

    Engine->Scenes().LoadScene(GameScenes::TrainsChanger);
    Frames(2);
    auto* garage = Engine->Scenes().FindObjectOfType<TrainsChangerView>();
    ASSERT_NE(garage, nullptr);
    // The count comes from the loaded trains, so a newly configured train is covered without
    // changing the test. The names and figures on the labels change with the train, so the labels
    // are measured again for each one.
    for (int i = 0; i < static_cast<int>(MainController::TrainsController->Trains.size()); ++i) {
        SCOPED_TRACE(i);
        garage->ShowTrain(i);
        Frames(1);
        EXPECT_EQ(Misfits(), std::vector<std::string>{});
    }
    garage->ShopButtonDown();
    Frames(1);
    EXPECT_EQ(Misfits(), std::vector<std::string>{});
}

// The screen is checked in three steps, each limited to the paths that were just opened, because
// the windows lie over one another and over the driving display.
TEST_P(ScreenFit, TheDrivingScreenAndItsWindows) {
    Engine->Scenes().LoadScene(GameScenes::World);
    Frames(2);
    WorldView& view = *Engine->Scenes().FindObjectOfType<WorldView>();
    view.ShowScorePanel(12345);
    view.ShowAccelerationByTubePanel();
    view.StartAccelerationByTubeSlider();
    Frames(1);
    EXPECT_EQ(Misfits({"WorldScreen/SafeArea"}), std::vector<std::string>{});
    view.PauseScreenShow();
    view.AccelerationBuffButtonDown();
    Frames(1);
    EXPECT_EQ(Misfits({"WorldScreen/PauseWindow", "WorldScreen/AccelerationBuffPanel"}), std::vector<std::string>{});
    // The first two windows are closed before the results are shown. The complete and fail windows
    // are then opened together, which saves a second pass through the scene.
    view.PauseWindowView->Hide();
    view.AccelerationBuffPanel->Hide();
    view.ShowRouteCompleteWindow(1234, 56789, 12, true);
    view.RouteFailWindowView->Show();
    Frames(1);
    EXPECT_EQ(Misfits({"WorldScreen/RouteCompleteWindow", "WorldScreen/RouteFailWindow"}), std::vector<std::string>{});
}

// The last argument turns the case name into part of the test name, so it may hold only letters,
// digits and underscores and must be unique: hence PhoneUpright without a space.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         testing::Values(ScreenCase{"Desktop", {1280.0f, 720.0f}}, ScreenCase{"PhoneUpright", {1080.0f, 2340.0f}}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.Name); });

}  // namespace

// The main menu in a window, played with the mouse: the board's task lit on the map, two stations
// clicked for a route of one's own, a locked location's offer, and the start that leads to the loading
// screen. SDL's own mouse events carry every click, as a real mouse's would.
#include <gtest/gtest.h>

#include <SDL.h>

#include "Controllers/MainController.h"
#include "Helpers/UIHelper.h"
#include "Scenes/GameScenes.h"
#include "UI/Kit/Palette.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MapStationView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

class MainMenuWindow : public ::testing::Test {
protected:
    // A press and a release at a point of the window (pixels from the bottom-left), each in a frame.
    void Click(engine::Vector2 at) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(at.x);
        move.motion.y = Height - static_cast<int>(at.y);
        SDL_PushEvent(&move);
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.state = SDL_PRESSED;
        press.button.clicks = 1;
        press.button.x = move.motion.x;
        press.button.y = move.motion.y;
        SDL_PushEvent(&press);
        game.Frames(2);
        SDL_Event release = press;
        release.type = SDL_MOUSEBUTTONUP;
        release.button.state = SDL_RELEASED;
        SDL_PushEvent(&release);
        game.Frames(3);
    }
    void Click(const std::string& path) { Click(game.Rect(path).Center()); }

    MapView& Map() { return *game.Engine().Scenes().FindObjectOfType<MainMenuView>()->MapView; }
    engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::Main(game.Engine())->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 StationOnScreen(const std::string& id) {
        for (MapStationView* station : Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true))
            if (station->RealStationId == id) return OnScreen(station->Transform().Position());
        ADD_FAILURE() << "no station " << id;
        return {};
    }
    // How many points along the lit pieces of the map show the lit track's yellow.
    int LitPointsOnScreen(const Image& shot) {
        int lit = 0;
        for (const engine::GameObject* piece : Map().MapLocalPathObjects()) {
            const auto* renderer = piece->GetComponent<engine::MeshRenderer>();
            if (!renderer->Enabled()) continue;
            const auto& vertices = renderer->SharedMesh->Vertices;
            for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {  // each pair spans the ribbon
                const engine::Vector2 p = OnScreen((vertices[i] + vertices[i + 1]) * 0.5f);
                if (p.x < 0 || p.y < 0 || p.x >= shot.Width || p.y >= shot.Height) continue;
                const engine::Color c = shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
                lit += c.r > 0.7f && c.g > 0.5f && c.b < 0.35f ? 1 : 0;
            }
        }
        return lit;
    }
    float StartDistanceFrom(const Image& shot, engine::Color color) {
        return Distance(MainColor(shot, game.Rect("MainMenu/SafeArea/StartButton")), color);
    }

    GameScreen game{"menu-mouse", Width, Height};
};

TEST_F(MainMenuWindow, AMouseChoosesARouteBuysNothingAndStartsTheDrive) {
    if (!game.Ok()) GTEST_SKIP() << "no display";
    game.Frames(3);

    // The menu opens on the board's first task: its route is lit and the start button is green.
    const Image board = game.Shot("board");
    ASSERT_TRUE(board.Valid());
    EXPECT_GT(MarkedPixels(board, game.Rect("MainMenu/SafeArea/TasksBoard")), 200) << "the board shows its task";
    EXPECT_GT(LitPointsOnScreen(board), 10) << "the task's route is lit";
    EXPECT_LT(StartDistanceFrom(board, UIHelper::GreenColor), 0.1f);

    // One station: the task is dropped and there is nothing to start.
    Click(StationOnScreen("st_04"));
    const Image one = game.Shot("one-station");
    EXPECT_EQ(LitPointsOnScreen(one), 0);
    EXPECT_GT(StartDistanceFrom(one, UIHelper::GreenColor), 0.2f);
    EXPECT_FALSE(Map().StartButton->Interactable());

    // A second: the route between them lights up and the start button turns green.
    Click(StationOnScreen("st_03"));
    const Image route = game.Shot("route-lit");
    EXPECT_GT(LitPointsOnScreen(route), 10);
    EXPECT_LT(StartDistanceFrom(route, UIHelper::GreenColor), 0.1f);
    ASSERT_TRUE(Map().StartButton->Interactable());

    // The next location's button opens its offer; closing it changes nothing.
    Click("MainMenu/MapOverlay/Locations/loc_02/Button");
    const Image offer = game.Shot("buy-window");
    const std::string window = "MainMenu/BuyLocationWindow";
    ASSERT_TRUE(game.Object(window).ActiveSelf());
    EXPECT_GT(MarkedPixels(offer, game.Rect(window + "/Frame/TitleBar/Title")), 20) << "its title is written";
    EXPECT_GT(MarkedPixels(offer, game.Rect(window + "/Frame/Body/GoldCountText")), 20) << "and its price";
    EXPECT_LT(Distance(MainColor(offer, game.Rect(window + "/Frame/Body/BuyButton")), Palette::Go), 0.1f);
    Click(window + "/Frame/TitleBar/CloseButton");
    EXPECT_FALSE(game.Object(window).ActiveSelf());

    Click("MainMenu/SafeArea/StartButton");
    EXPECT_EQ(game.Engine().Scenes().ActiveSceneName(), GameScenes::Loading);
    ASSERT_TRUE(MainController::Instance->WorldLoadingSettings);
    EXPECT_EQ(MainController::Instance->WorldLoadingSettings->StartRealStationId, "st_04");
    EXPECT_EQ(MainController::Instance->WorldLoadingSettings->FinishRealStationId, "st_03");
}

}  // namespace

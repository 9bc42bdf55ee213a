// The drive as a player sees it: the train through each of its three cameras.
#include <algorithm>

#include <gtest/gtest.h>

#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Scenes/GameScenes.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

// Pixels of the rectangle that are not sky (the sky is a light blue, bluer than it is red).
float TrainShare(const Image& image, int x0, int y0, int x1, int y1) {
    int train = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const engine::Color c = image.At(x, y);
            if (c.b - c.r < 0.12f) ++train;
        }
    return static_cast<float>(train) / static_cast<float>(all);
}

// Pixels of the rectangle in the cab's colours, dark or deep red: the world outside has neither much.
float CabShare(const Image& image, int x0, int y0, int x1, int y1) {
    int cab = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const engine::Color c = image.At(x, y);
            if (std::max({c.r, c.g, c.b}) < 0.15f || (c.r > 0.3f && c.r > 2.0f * c.g)) ++cab;
        }
    return static_cast<float>(cab) / static_cast<float>(all);
}

// Pixels that differ between two shots.
float Changed(const Image& a, const Image& b) {
    int changed = 0;
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) changed += Distance(a.At(x, y), b.At(x, y)) > 0.1f ? 1 : 0;
    return static_cast<float>(changed) / static_cast<float>(a.Width * a.Height);
}

TEST(DriveScreen, EachCameraShowsItsViewOfTheTrainUnderWay) {
    GameScreen game("drive", 1280, 720);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    auto& trains = *MainController::TrainsController;
    while (trains.CurrentTrain->CarriagesCount() < trains.CurrentTrain->MaxCarriagesCount()) trains.CurrentTrain->BuyCarriage();
    MainController::Instance->WorldLoadingSettings = WorldLoadingSettings(std::string("st_04"), std::string("st_03"));
    game.Engine().Scenes().LoadScene(GameScenes::World);
    TrainController& train = *TrainController::Instance;
    train.SetEngineSpeed(120.0f);
    game.Frames(30);
    std::vector<Image> shots;
    for (const char* camera : {"camera1", "camera2", "camera3"}) {
        game.Frames(2);
        shots.push_back(game.Shot(camera));
        ASSERT_TRUE(shots.back().Valid());
        train.ChangeCamera();
    }
    // The chase camera has the last carriage in the middle of the picture; the cab fills most of camera 2;
    // camera 3 looks out from the nose with no cab or body in the way.
    EXPECT_GT(TrainShare(shots[0], 560, 200, 720, 520), 0.6f);
    EXPECT_GT(TrainShare(shots[1], 0, 0, 1280, 720), 0.4f);
    EXPECT_LT(CabShare(shots[2], 440, 200, 840, 520), 0.5f * CabShare(shots[1], 440, 200, 840, 520));
    EXPECT_GT(Changed(shots[1], shots[2]), 0.3f);
    EXPECT_EQ(train.CurrentCamNumber(), 1);
}

}  // namespace

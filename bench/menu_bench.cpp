// Coming back to the main menu: its scene built anew (the map from the world's description, its
// ground painted, the board filled) and its first frame, as after every drive and every garage visit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_ReturnToMainMenu(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tubeline-menu-bench";
    std::filesystem::create_directories(data);
    engine::Files::SetPersistentDataPath(data.string());
    std::string error;
    auto content = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
    if (!content) throw std::runtime_error(error);
    MainController::ResetForNewRun();
    engine::HeadlessPlatform platform;
    {
        engine::Engine engine(platform, {.FixedFrameTime = 1.0 / 60.0});
        engine::UiSystem ui(engine);
        GameScenes::Register(engine.Scenes(), *content);
        engine.Scenes().LoadScene(GameScenes::MainMenu);
        engine.RunFrames(2);
        for (auto _ : state) {
            engine.Scenes().LoadScene(GameScenes::MainMenu);
            engine.Tick();
        }
    }
    MainController::ResetForNewRun();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ReturnToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

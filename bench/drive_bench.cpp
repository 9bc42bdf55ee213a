// One headless frame of the world scene on the shipped network, with a train of five carriages under way: the
// motion and the carriages' steps, the physics steps with their trigger reports, the audio's step, the GUI pass;
// and the same frame with its drawing gathered as a window's would be. Every heap allocation made during the
// timed frames is counted; a frame should make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "App/GameContent.h"
#include "Configs/AudiosConfig.h"
#include "Controllers/AudioController.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Scenes/GameScenes.h"
#include "engine/AudioMixer.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/UiSystem.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A data folder of its own, gone afterwards.
struct DataFolder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() / ("tubeline_drive_bench_" + std::to_string(std::rand()));
    DataFolder() { std::filesystem::create_directories(Path); }
    ~DataFolder() { std::filesystem::remove_all(Path); }
};

// The game as the executable runs it headless, in the world scene on st_04 to st_03.
struct Drive {
    DataFolder Folder;
    GameContent Content;
    engine::AudioMixer Mixer{48000};
    std::optional<AudiosConfig> Audios;
    engine::HeadlessPlatform Platform;
    std::unique_ptr<engine::Engine> Engine;
    std::unique_ptr<engine::UiSystem> Ui;

    Drive() {
        engine::Files::SetPersistentDataPath(Folder.Path.string());
        std::string error;
        auto content = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
        if (!content) throw std::runtime_error(error);
        Content = std::move(*content);
        Mixer.Build(engine::AudioMixerDescription::Standard());
        Audios = std::move(*AudiosConfig::Load(std::string(TUBELINE_CONTENT_DIR) + "/config/AudiosConfig.json",
                                               TUBELINE_CONTENT_DIR, Mixer)
                               .Value);
        MainController::ResetForNewRun();
        MainController::CreateAudioController = [this] { return std::make_unique<AudioController>(*Audios, nullptr); };
        engine::EngineSettings settings;
        settings.FixedFrameTime = 1.0 / 60.0;
        Engine = std::make_unique<engine::Engine>(Platform, settings);
        Engine->SetService<engine::AudioMixer>(&Mixer);
        Engine->SetService<engine::TemplateLibrary>(&Content.Templates);
        Ui = std::make_unique<engine::UiSystem>(*Engine);
        GameScenes::Register(Engine->Scenes(), Content);
        Engine->Scenes().LoadScene(GameScenes::MainMenu);
        Engine->RunFrames(1);

        // train_02 with all five of its carriages.
        auto& trains = *MainController::TrainsController;
        for (const auto& train : trains.Trains)
            if (train->TrainId() == "train_02") trains.SelectCurrentTrain(train);
        while (trains.CurrentTrain->CarriagesCount() < 5) trains.CurrentTrain->BuyCarriage();
        MainController::Instance->WorldLoadingSettings = WorldLoadingSettings(std::string("st_04"), std::string("st_03"));
        Engine->Scenes().LoadScene(GameScenes::World);

        // Past the first station at full speed, then slowing to a creep on the open track before the second, so
        // that the timed frames neither come to a station, nor to the end of the route, nor stream a location in.
        TrainController& train = *TrainController::Instance;
        train.SetEngineSpeed(train.Train->EngineSpeedMax());
        while (train.GetProgress() < 250.0f) Engine->RunFrames(1);
        train.SetEngineSpeed(0.02f);
        Engine->RunFrames(600);
    }
    ~Drive() {
        Ui.reset();
        Engine.reset();
        MainController::ResetForNewRun();
        MainController::CreateAudioController = nullptr;
    }
};

void WorldFrames(benchmark::State& state, bool gatherDrawing) {
    Drive drive;
    // Headless, nothing is drawn; the logic's frame leaves out gathering what a window would draw.
    if (!gatherDrawing) drive.Engine->SetRenderHook([](engine::Engine&, engine::RenderFrame&) {});
    drive.Engine->RunFrames(10);
    const long long before = allocations.load();
    for (auto _ : state) drive.Engine->Tick();
    const long long made = allocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    if (TrainController::Instance->IsEndPath() || TrainController::Instance->Train->CurrentSpeed <= 0.0f)
        state.SkipWithError("the train stopped during the timed frames");
}
void BM_WorldFrame(benchmark::State& state) { WorldFrames(state, false); }
void BM_WorldFrameGathered(benchmark::State& state) { WorldFrames(state, true); }
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameGathered)->Name("BM_WorldFrame/gathered")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

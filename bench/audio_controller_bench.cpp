// The audio controller's per-frame step with eight engine bands, and one second of mixing the
// shipped sounds as a drive plays them (both music tracks, two engine bands, the brake, clicks).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Configs/AudiosConfig.h"
#include "Controllers/AudioController.h"
#include "Controllers/ITrainSpeedSource.h"
#include "engine/AudioMixer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

namespace {

struct SteadyTrain final : ITrainSpeedSource {
    float Speed = 0.0f;
    float CurrentSpeed() const override { return Speed; }
};

// The shipped asset on a mixer and a running scene, with the controller under its root.
struct Game {
    engine::AudioMixer Mixer{48000};
    engine::HeadlessPlatform Platform;
    std::unique_ptr<engine::Engine> Engine;
    AudiosConfig Config;
    std::unique_ptr<AudioController> Audio;
    SteadyTrain Train;

    explicit Game(int bands) {
        Mixer.Build(engine::AudioMixerDescription::Standard());
        Config = *AudiosConfig::Load(std::string(TUBELINE_CONTENT_DIR) + "/config/AudiosConfig.json",
                                     TUBELINE_CONTENT_DIR, Mixer)
                      .Value;
        // Bands of 40 with fades of 10, made from the shipped engine sounds.
        const std::vector<AudiosConfig::TrainAudioConfig> shipped = Config.TrainAudioConfigs;
        Config.TrainAudioConfigs.clear();
        for (int i = 0; i < bands; ++i) {
            AudiosConfig::TrainAudioConfig band = shipped[std::size_t(i) % shipped.size()];
            band.MinTrainSpeed = 40 * i;
            band.MaxTrainSpeed = 40 * (i + 1);
            band.Mixing = 10;
            Config.TrainAudioConfigs.push_back(band);
        }
        engine::EngineSettings settings;
        settings.FixedFrameTime = 1.0 / 60.0;
        Engine = std::make_unique<engine::Engine>(Platform, settings);
        Engine->Scenes().Register("Bench", [](engine::Scene& s) { s.CreateGameObject("Bootstrap"); });
        Engine->Scenes().LoadScene("Bench");
        Audio = std::make_unique<AudioController>();
        Audio->Init(Config, Engine->Scenes().ActiveScene().RootObjects().front()->Transform());
        Audio->SetTrainSpeedSource(&Train);
        Engine->RunFrames(1);  // a frame time for the smoothing
    }
    ~Game() {
        Audio.reset();
        Engine.reset();  // the sources go before the mixer
    }
};

void BM_AudioUpdate(benchmark::State& state) {
    Game game(8);
    float speed = 0.0f;
    for (auto _ : state) {
        // Sweeps the speed through every band and its fades.
        speed = speed >= 330.0f ? 0.0f : speed + 0.7f;
        game.Train.Speed = speed;
        game.Audio->Update();
    }
}
BENCHMARK(BM_AudioUpdate);

void BM_MixShippedSounds(benchmark::State& state) {
    constexpr int Rate = 48000;
    constexpr int Chunk = 512;  // a typical device buffer
    Game game(4);
    game.Train.Speed = 45.0f;  // the first band fading out, the second full: two engine loops heard
    for (int i = 0; i < 60; ++i) game.Audio->Update();
    game.Audio->PlayBrakeTrain();
    std::vector<float> out(2 * Chunk);
    for (auto _ : state) {
        for (int at = 0; at < Rate; at += Chunk) {
            if (at % (Rate / 4) < Chunk) game.Audio->PlayClickSound();
            game.Mixer.Fill(out.data(), std::min(Chunk, Rate - at));
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["share_of_real_time_%"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixShippedSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

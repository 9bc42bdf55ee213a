// A location streaming in: building its template from the description and instantiating it, as the first
// drive through it does, and instantiating the kept template, as every later one does.
#include <benchmark/benchmark.h>

#include <memory>

#include "World/LocationTemplates.h"
#include "World/WayPointView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

namespace {

const WorldDescription& World() {
    static const WorldDescription world = [] {
        std::string error;
        auto loaded = WorldDescription::Load(WorldDescription::DefaultPath(), &error);
        if (!loaded) throw std::runtime_error(error);
        return *loaded;
    }();
    return world;
}

// The shipped location with the most way point markers.
const LocationDescription& Largest() {
    static const LocationDescription* largest = [] {
        const LocationDescription* best = nullptr;
        std::size_t most = 0;
        for (const LocationDescription& location : World().Locations) {
            const auto made = LocationTemplates::Build(location, World().Step, World().GateLead);
            const std::size_t markers = made->GetComponentsInChildren<WayPointView>(true).size();
            if (markers > most) most = markers, best = &location;
        }
        return best;
    }();
    return *largest;
}

struct Stage {
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, engine::EngineSettings{1.0 / 60.0, 0.02f}};
    engine::GameObject& streamer = engine.Scenes().ActiveScene().CreateGameObject("Locations");

    // The copy goes at the end of a frame, outside the measured time.
    void Remove(benchmark::State& state, engine::GameObject& copy) {
        state.PauseTiming();
        engine::Destroy(copy);
        engine.Tick();
        state.ResumeTiming();
    }
};

void BM_InstantiateLocation(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        const auto made = LocationTemplates::Build(Largest(), World().Step, World().GateLead);
        engine::GameObject& copy = stage.engine.Scenes().Instantiate(*made, &stage.streamer.Transform());
        benchmark::DoNotOptimize(&copy);
        stage.Remove(state, copy);
    }
    state.SetLabel(Largest().Id);
}
BENCHMARK(BM_InstantiateLocation)->Unit(benchmark::kMillisecond);

void BM_InstantiateKeptLocation(benchmark::State& state) {
    Stage stage;
    const auto made = LocationTemplates::Build(Largest(), World().Step, World().GateLead);
    for (auto _ : state) {
        engine::GameObject& copy = stage.engine.Scenes().Instantiate(*made, &stage.streamer.Transform());
        benchmark::DoNotOptimize(&copy);
        stage.Remove(state, copy);
    }
    state.SetLabel(Largest().Id);
}
BENCHMARK(BM_InstantiateKeptLocation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

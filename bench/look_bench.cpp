// Dressing a location template in its look (ground, track, tubes, stations, scenery), per shipped location,
// with the triangles it makes; and the whole of a location streaming in for the first time.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "App/GameContent.h"
#include "World/LocationTemplates.h"
#include "World/Look/LocationLook.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

namespace {

const GameContent& Content() {
    // Loaded on the first call and kept for the whole run. Both benchmarks call this before their
    // loops, so loading is never timed.
    static const std::optional<GameContent> content = GameContent::Load(TUBELINE_CONTENT_DIR, nullptr);
    return *content;
}

void BM_DressLocation(benchmark::State& state) {
    const GameContent& content = Content();
    const LocationDescription& location = content.World.Locations[static_cast<std::size_t>(state.range(0))];
    std::size_t triangles = 0;
    std::size_t renderers = 0;
    std::map<std::string, std::size_t> bySurface;
    for (auto _ : state) {
        // Dressing changes the object it is given, so each iteration needs a fresh template.
        // Building it happens with the clock stopped, which leaves Dress as the only timed work.
        state.PauseTiming();
        std::unique_ptr<engine::GameObject> made = LocationTemplates::Build(location, content.World.Step, content.World.GateLead);
        state.ResumeTiming();
        LocationLook::Dress(*made, content.World, content.LocationLooks);
        state.PauseTiming();
        // Cleared in each iteration, so the counters describe one dressed location and not a sum
        // that grows with the number of iterations.
        triangles = 0;
        bySurface.clear();
        const auto found = made->GetComponentsInChildren<engine::MeshRenderer>(true);
        renderers = found.size();
        for (const engine::MeshRenderer* renderer : found) {
            // Counted per renderer: a mesh shared by two renderers counts twice, as it would be
            // drawn. The map adds up the same triangles under the name of each renderer's
            // material.
            triangles += renderer->SharedMesh->TriangleCount();
            bySurface[renderer->SharedMaterial->Name] += renderer->SharedMesh->TriangleCount();
        }
        // Freed before the clock resumes; left to the end of the scope, its destruction would be
        // timed.
        made.reset();
        state.ResumeTiming();
    }
    state.SetLabel(location.Id);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["renderers"] = static_cast<double>(renderers);
    for (const auto& [surface, count] : bySurface) state.counters[surface] = static_cast<double>(count);
}
// The argument is an index into the world's locations, 0 to 4, so the range has to match the
// number shipped. The label gives the location's id.
BENCHMARK(BM_DressLocation)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What the first drive through a location pays as it streams in: its template built and dressed, then copied
// into the scene.
void BM_BuildDressAndInstantiateLocation(benchmark::State& state) {
    const GameContent& content = Content();
    const LocationDescription& location = content.World.Locations[static_cast<std::size_t>(state.range(0))];
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, engine::EngineSettings{1.0 / 60.0, 0.02f});
    // Parent of every copy; it outlives the loop, while the copies come and go.
    engine::GameObject& streamer = engine.Scenes().ActiveScene().CreateGameObject("Locations");
    for (auto _ : state) {
        std::unique_ptr<engine::GameObject> made = LocationTemplates::Build(location, content.World.Step, content.World.GateLead);
        LocationLook::Dress(*made, content.World, content.LocationLooks);
        // The copy goes into the scene and the template stays outside it, so the two are disposed
        // of separately below.
        engine::GameObject& copy = engine.Scenes().Instantiate(*made, &streamer.Transform());
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        // The cleanup is not timed. A frame is run after Destroy so that the engine can finish
        // with the copy before the next one is made, and the template is freed before the clock
        // resumes.
        engine::Destroy(copy);
        engine.Tick();
        made.reset();
        state.ResumeTiming();
    }
    state.SetLabel(location.Id);
}
BENCHMARK(BM_BuildDressAndInstantiateLocation)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

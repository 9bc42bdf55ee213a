// Cost of drawing a new task on the shipped network with every location unlocked and a full board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Configs/GameConfigs.h"
#include "Controllers/LocationsController.h"
#include "Controllers/PathsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "Controllers/StationsController.h"
#include "Controllers/TasksController.h"
#include "Models/World/Paths/GamePathRules.h"
#include "Models/World/WorldSettingsFile.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Localisation.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace {

// Adds nothing of its own; it gives the task controller a behaviour that sits on an object of a
// running scene.
class Host : public engine::Behaviour {};

void BM_GenerateNewTask(benchmark::State& state) {
    // Log calls would otherwise write during the timed loop. The empty sink set at the end of the
    // function takes this one out again.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::string folder = (std::filesystem::temp_directory_path() / "tubeline_economy_bench").string();
    // Cleared before use as well as after, so that files left by an interrupted run are not there
    // when the controllers are built.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Files::SetPersistentDataPath(folder);

    const auto configs = GameConfigs::Load(GameConfigs::DefaultFolder());
    if (!configs.Value) {
        // SkipWithError only marks the benchmark as failed; the return is what keeps the code
        // below from using an empty Value.
        state.SkipWithError("the shipped configuration does not load");
        return;
    }
    std::vector<std::string> locationIds;
    for (const auto& location : configs.Value->Locations.LocationConfigs) locationIds.push_back(location.Id);
    WorldSettings world;
    // A true result here means an error, the reverse of the configuration's check above. The ids
    // come from the configuration, and the network is written into world.
    if (WorldSettingsFile::Load(std::string(TUBELINE_CONTENT_DIR) + "/world/WorldSettings.json", locationIds, world)) {
        state.SkipWithError("the shipped network does not load");
        return;
    }

    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, engine::EngineSettings{0.02, 0.02f});
    Host& host = engine.Scenes().ActiveScene().CreateGameObject("Bootstrap").AddComponent<Host>();
    {
        // The controllers are built in order of need, since each is handed ones made before it.
        // The inner scope destroys them while the engine and the host still live, and before the
        // data folder is removed.
        SerializationController serialization;
        ResourcesController resources(ResourcesConfig{0, 1'000'000}, serialization);
        LocationsController locations(resources, configs.Value->Locations, serialization);
        // Every location is bought before the stations, rules and tasks are built on top of them.
        // The ids were read from the same configuration, so each lookup is for a location it
        // describes.
        for (const auto& id : locationIds) locations.BuyLocation(*locations.GetLocation(id));
        const engine::Localisation localisation;
        StationsController stations(world.LocalPaths, configs.Value->Stations, locations, serialization, localisation);
        GamePathRules rules(locations, [] { return std::optional<PathType>(); });
        PathsController paths(world.LocalPaths, rules);
        TasksController tasks(locations, paths, stations, configs.Value->Tasks, serialization, host);
        // Brings the board up to date with the unlocked locations before timing starts. The two
        // counters are read after it and before the loop, so they describe the state the first
        // draw meets.
        tasks.OnLocationsUpdated();
        state.counters["board"] = static_cast<double>(tasks.Tasks.size());
        state.counters["stations"] = static_cast<double>(tasks.RealStations().size());
        for (auto _ : state) benchmark::DoNotOptimize(tasks.GenerateNewTask(false, {}));
    }
    // Runs after the inner scope has closed, so no controller is alive when its folder goes.
    std::filesystem::remove_all(folder);
    engine::Log::SetSink({});
}
BENCHMARK(BM_GenerateNewTask);

}  // namespace

BENCHMARK_MAIN();

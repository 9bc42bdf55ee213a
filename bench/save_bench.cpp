// How long a whole save takes to write (with and without the flush to disk) and to read back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Controllers/SerializationController.h"
#include "engine/Files.h"

namespace {

// A save the size of a well-played game: 5 trains, 10 tasks, 20 stations, 5 locations.
PlayerData FullSave() {
    PlayerData data;
    for (int i = 1; i <= 5; ++i) {
        const std::string id = "0" + std::to_string(i);
        data.LocationDatas.emplace_back("loc_" + id, i <= 3);
        data.TrainDatas.emplace_back(i == 1, "train_" + id, i <= 2, 3 + i);
    }
    for (int i = 1; i <= 20; ++i)
        data.RealStationDatas.emplace_back("st_" + std::to_string(100 + i).substr(1), 0.5f + 0.05f * static_cast<float>(i));
    data.ResourceDatas.emplace_back(ResourceType::Gold, 123456);
    data.ResourceDatas.emplace_back(ResourceType::Diamond, 42);
    for (int i = 0; i < 10; ++i)
        data.TaskDatas.emplace_back("st_0" + std::to_string(i % 9 + 1), "st_1" + std::to_string(i % 9), 150 + 50 * i);
    return data;
}

// A data folder of its own, so the bench never touches a player's save.
struct BenchFolder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() / "tubeline_save_bench";
    BenchFolder() {
        std::filesystem::remove_all(Path);
        engine::Files::SetPersistentDataPath(Path.string());
    }
    ~BenchFolder() { std::filesystem::remove_all(Path); }
};

void BM_SaveWrite_Flushed(benchmark::State& state) {
    BenchFolder folder;
    const PlayerData data = FullSave();
    const std::string file = (folder.Path / "PlayerData.json").string();
    for (auto _ : state) {
        // What Save does: the whole text, written through a flushed temporary file and a rename.
        const bool written = engine::Files::WriteAllText(file, SerializationController::ToText(data));
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_SaveWrite_Flushed)->Unit(benchmark::kMicrosecond);

void BM_SaveWrite_Unflushed(benchmark::State& state) {
    BenchFolder folder;
    const PlayerData data = FullSave();
    const std::filesystem::path file = folder.Path / "PlayerData.json";
    for (auto _ : state) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << SerializationController::ToText(data);
    }
}
BENCHMARK(BM_SaveWrite_Unflushed)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    BenchFolder folder;
    const std::string file = (folder.Path / "PlayerData.json").string();
    engine::Files::WriteAllText(file, SerializationController::ToText(FullSave()));
    for (auto _ : state) {
        const auto text = engine::Files::ReadAllText(file);
        auto data = SerializationController::FromText(*text);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

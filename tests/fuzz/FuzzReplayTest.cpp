// The fuzz targets under g++: every seed and every input kept in fuzz/regressions goes through its
// target, so what once crashed stays fixed without clang.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "FuzzTargets.h"
#include "engine/Log.h"

namespace {

// Reads each fuzz input whole and feeds it to its target in a parameterised test, one instance per
// entry of fuzz::Targets(). The fixture swallows engine log output while a target runs, and Replay
// turns a thrown std::exception into a failure that names the file. A target must have at least
// one seed, while a missing regressions folder is accepted.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
protected:
    void SetUp() override { engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); }
    void TearDown() override { engine::Log::SetSink({}); }

    // The catch sits inside the per-file call, so one throwing input is recorded and the loop goes
    // on to the next file.
    static void Replay(const fuzz::Target& target, const std::filesystem::path& file) {
        SCOPED_TRACE(file.string());
        try {
            target.Run(Bytes(file));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
};

TEST_P(FuzzReplay, SeedsAndKeptInputsPassTheTarget) {
    const fuzz::Target& target = GetParam();
    const std::vector<std::filesystem::path> seeds = fuzz::SeedFiles(target.Name);
    EXPECT_FALSE(seeds.empty()) << "fuzz/seeds.txt lists no seed for " << target.Name;
    for (const auto& seed : seeds) Replay(target, seed);
    const auto kept = std::filesystem::path(TUBELINE_SOURCE_DIR) / "fuzz/regressions" / target.Name;
    // directory_iterator throws on a missing folder, so a target with no kept inputs has to return
    // here.
    if (!std::filesystem::is_directory(kept)) return;
    for (const auto& entry : std::filesystem::directory_iterator(kept))
        if (entry.is_regular_file()) Replay(target, entry.path());
}

// gtest builds test names from this text, so each target's Name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

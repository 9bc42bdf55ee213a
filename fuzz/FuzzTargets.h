// The fuzz targets: each takes the bytes of one kind of file the game reads and must neither crash,
// hang nor break a promise of the code that reads it. libFuzzer drives one target per executable
// (FuzzMain.cpp); the replay test runs the seeds and every kept input of fuzz/regressions through them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using TargetFunction = void (*)(std::string_view input);

struct Target {
    const char* Name;  // its folder under fuzz/regressions, its executable fuzz_<name>
    TargetFunction Run;
};

// Every target, in the order the run script takes them.
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// The seed files of a target, as fuzz/seeds.txt lists them (globs resolved, sorted).
std::vector<std::filesystem::path> SeedFiles(std::string_view name);

// A promise the code under test broke on this input.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};
inline void Require(bool holds, const char* promise) {
    if (!holds) throw Broken(promise);
}

// A folder of this process for the files a target writes; emptied on request, removed at exit.
std::filesystem::path Scratch(std::string_view name);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void SaveReader(std::string_view input);
void Startup(std::string_view input);
void ConfigLoaders(std::string_view input);
void WorldFile(std::string_view input);
void WavReader(std::string_view input);
void FontLoader(std::string_view input);
void OldSaves(std::string_view input);
void SettingsFiles(std::string_view input);

}  // namespace fuzz

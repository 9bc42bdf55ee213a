// The table of fuzz targets, their seeds, and the scratch folders they write in.
#include "FuzzTargets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fuzz {
namespace {

// Removes this process's scratch folders when it ends.
struct ScratchRoot {
    // The process id keeps fuzzers running side by side out of each other's folders. Nothing is
    // created until Scratch asks for a folder.
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tubeline-fuzz-" + std::to_string(::getpid()));
    ~ScratchRoot() {
        // A filesystem failure lands in this error code; thrown out of a destructor, it would end
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

ScratchRoot& Root() {
    // Made on first use and destroyed at a normal exit. A crash or abort skips the destructor and
    // leaves the folder behind.
    static ScratchRoot root;
    return root;
}

// The files matching pattern, relative to the repository: a plain path, or a folder and "*" with
// an optional suffix ("content/config/*.json").
std::vector<std::filesystem::path> Resolve(const std::string& pattern) {
    const std::filesystem::path full = std::filesystem::path(TUBELINE_SOURCE_DIR) / pattern;
    const std::string leaf = full.filename().string();
    // A plain path is returned as it stands, without a check that the file exists.
    if (leaf.empty() || leaf[0] != '*') return {full};
    // "*.json" leaves ".json"; a lone "*" leaves an empty suffix, which matches each regular file
    // in the folder.
    const std::string suffix = leaf.substr(1);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing folder sets the error and yields an empty list instead of an exception. Subfolders
    // are not entered.
    for (std::filesystem::directory_iterator it(full.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() >= suffix.size() && name.ends_with(suffix)) files.push_back(it->path());
    }
    return files;
}

}  // namespace

const std::vector<Target>& Targets() {
    // Static, so the pointers FindTarget returns stay valid while the program runs.
    static const std::vector<Target> targets = {
        {"save_reader", SaveReader},   {"startup", Startup},         {"config_loaders", ConfigLoaders},
        {"world_file", WorldFile},     {"wav_reader", WavReader},    {"font_loader", FontLoader},
        {"old_saves", OldSaves},       {"settings_files", SettingsFiles},
    };
    return targets;
}

// Names must match exactly; an unknown one gives null, which the caller has to check.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets())
        if (name == target.Name) return &target;
    return nullptr;
}

std::vector<std::filesystem::path> SeedFiles(std::string_view name) {
    std::ifstream list(std::filesystem::path(TUBELINE_SOURCE_DIR) / "fuzz/seeds.txt");
    std::vector<std::filesystem::path> files;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string target;
        // A line is a target's name followed by its patterns. Blank lines and those starting with
        // # are skipped, and several lines for one target add up. If the list cannot be opened,
        // the result is empty.
        if (!(words >> target) || target[0] == '#' || target != name) continue;
        for (std::string pattern; words >> pattern;)
            for (auto& file : Resolve(pattern)) files.push_back(std::move(file));
    }
    // Directory order is unspecified, so sorting gives the same sequence on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::path Scratch(std::string_view name) {
    const std::filesystem::path folder = Root().Path / name;
    std::error_code ignored;
    // Errors in emptying are ignored, but a folder that cannot be created throws. A second call
    // with the same name wipes what was written after the first.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given, and an existing file is replaced, not appended to.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz

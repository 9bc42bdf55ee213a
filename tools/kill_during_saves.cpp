// The crash harness: a child process saves the game in a loop and is killed at a random moment, again
// and again. After every kill the save must be whole and hold at least the last save that completed,
// and after the next start no temporary file may be left in the data folder.
//
//   kill_during_saves [--trials N] [--seed N] [--data-dir DIR]
//
// Exit 0 when every trial holds, 1 when one fails (each failure is one line), 2 for bad arguments.
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "App/GameApp.h"
#include "Controllers/SerializationController.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The gold balance of the save in folder, or nullopt when the file is missing or not a whole save.
std::optional<std::int32_t> SavedGold(const std::string& folder) {
    const auto text = engine::Files::ReadAllText(folder + "/PlayerData.json");
    if (!text) return std::nullopt;
    const auto data = SerializationController::FromText(*text);
    if (!data) return std::nullopt;
    for (const ResourceData& resource : data->ResourceDatas)
        if (resource.ResourceType == ResourceType::Gold) return resource.Count;
    return std::nullopt;
}

int Temporaries(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp") != std::string::npos;
    return count;
}

// In the child: saves with the gold one higher each time, and reports each balance whose save
// completed on fd. Never returns.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int fd) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Files::SetPersistentDataPath(folder);
    SerializationController serialization;
    std::int32_t gold = SavedGold(folder).value_or(0);
    SerializationController::Sources sources;
    sources.ResourceDatas = [&gold] { return std::vector<ResourceData>{{ResourceType::Gold, gold}}; };
    serialization.SetSources(sources);
    for (;;) {
        ++gold;
        if (!serialization.Save()) ::_exit(3);
        if (::write(fd, &gold, sizeof gold) != sizeof gold) ::_exit(4);
    }
}

// The game's own start in a child process, headless for one frame; its exit code.
int StartTheGame(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::ostringstream out, err;
        const int code = RunGameApp({"--headless", "--frames", "1", "--data-dir", folder, "--seed", "1"}, {}, out, err);
        if (code != 0) std::cerr << err.str();
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 100;
    std::uint64_t seed = std::random_device{}();
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--trials" && hasValue) {
            trials = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--data-dir" && hasValue) {
            folder = argv[++i];
        } else {
            std::cerr << "usage: kill_during_saves [--trials N] [--seed N] [--data-dir DIR]\n";
            return 2;
        }
    }
    if (trials < 1) {
        std::cerr << "kill_during_saves: --trials must be at least 1\n";
        return 2;
    }
    const bool ownFolder = folder.empty();
    if (ownFolder) folder = (std::filesystem::temp_directory_path() / ("tubeline-kills-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});

    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(200, 30000);
    int failures = 0, cutShort = 0, completedSaves = 0;
    const auto fail = [&failures](int trial, const std::string& what) {
        ++failures;
        std::cout << "trial " << trial << ": " << what << "\n";
    };

    // The balance of the last save known to be whole; none before the first.
    std::optional<std::int32_t> completed = SavedGold(folder);
    for (int trial = 1; trial <= trials; ++trial) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(folder, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) fail(trial, "the saving child ended by itself (status " + std::to_string(status) + ")");
        for (std::int32_t reported = 0; ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) {
            completed = reported;
            ++completedSaves;
        }
        ::close(pipeEnds[0]);

        // The one save that may have completed unreported is the next one.
        const std::optional<std::int32_t> gold = SavedGold(folder);
        const bool neverSaved = !completed && !engine::Files::Exists(folder + "/PlayerData.json");
        if (!gold && !neverSaved)
            fail(trial, "the save is not whole");
        else if (gold && completed && *gold < *completed)
            fail(trial, "the save holds " + std::to_string(*gold) + ", older than the completed " + std::to_string(*completed));
        else if (gold && *gold > completed.value_or(0) + 1)
            fail(trial, "the save holds " + std::to_string(*gold) + ", newer than any save begun after " +
                            std::to_string(completed.value_or(0)));
        cutShort += Temporaries(folder) > 0;

        if (const int code = StartTheGame(folder); code != 0) fail(trial, "the next start ended with " + std::to_string(code));
        if (const int left = Temporaries(folder); left > 0)
            fail(trial, std::to_string(left) + " temporary files are left after the next start");
        const std::optional<std::int32_t> started = SavedGold(folder);
        if (gold && started != gold) fail(trial, "the next start did not keep the saved balance");
        if (!started) fail(trial, "the next start left no whole save");
        completed = started;
    }
    std::cout << "kill_during_saves: " << trials << " trials (seed " << seed << "), " << completedSaves
              << " saves completed, " << cutShort << " kills cut a save short, " << failures << " failures\n";
    if (ownFolder) std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}

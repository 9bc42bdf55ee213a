// Temporary folders and log capture for the shell's tests.
#include "game/shell/TestFolder.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace shell_test {

// Gives tests a temporary folder that goes away with its object, a record of the engine's log
// lines, and small text file helpers. Folder names join a random number with a counter shared by
// the process, so neighbouring tests do not meet in one folder. A LogCapture takes over the log's
// sink and sets an empty one when it ends, so two captures must not overlap.
TestFolder::TestFolder() {
    static std::atomic<int> counter{0};
    std::random_device device;
    _path = (std::filesystem::temp_directory_path() /
             ("tubeline_shell_" + std::to_string(device()) + "_" + std::to_string(counter++)))
                .string();
    std::filesystem::create_directories(_path);
}

TestFolder::~TestFolder() {
    // With an error code a failed removal is not thrown, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() { engine::Log::SetSink({}); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::string LogCapture::All() const {
    std::string all;
    // Lines takes the lock and returns a copy. Locking here as well would deadlock, as the mutex
    // is not recursive.
    for (const std::string& line : Lines()) all += line + "\n";
    return all;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace shell_test

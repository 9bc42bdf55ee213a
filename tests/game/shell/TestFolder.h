// Test helpers shared by the shell's suites: a fresh temporary folder and a captured debug log.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace shell_test {

// A new empty folder under the system's temporary folder, removed again when the test ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> Lines() const;
    std::string All() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

std::vector<std::string> ReadLines(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace shell_test

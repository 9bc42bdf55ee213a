// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the same test run at once from several checkouts.
        std::string name = std::string("tubeline_") + (info ? std::string(info->test_suite_name()) + "_" + info->name() : "test") +
                           "_" + std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return _path.string(); }
    std::string File(const std::string& name) const { return (_path / name).string(); }

    // Writes text as it is (no atomic write: tests set up fixtures with it).
    void Write(const std::string& name, const std::string& text) const {
        const auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path _path;
};

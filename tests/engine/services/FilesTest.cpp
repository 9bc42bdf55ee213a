// Whole-file reads and atomic writes: a failed write leaves the old file whole and nothing behind.
#include "engine/Files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "services/FileWriteFault.h"

namespace {

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::FileWriteFault::Set(engine::FileWriteStep::None); }
    TempFolder _folder;
    LogCapture _log;
};

TEST_F(FilesTest, WriteCreatesThenReplacesTheWholeFile) {
    const std::string path = _folder.File("save.json");
    ASSERT_TRUE(engine::Files::WriteAllText(path, "a long first text"));
    EXPECT_EQ(engine::Files::ReadAllText(path), "a long first text");
    ASSERT_TRUE(engine::Files::WriteAllText(path, "short"));
    EXPECT_EQ(engine::Files::ReadAllText(path), "short");
    ASSERT_TRUE(engine::Files::WriteAllText(path, ""));
    EXPECT_EQ(engine::Files::ReadAllText(path), "");
    const std::string binary("nul\0inside\n", 11);
    ASSERT_TRUE(engine::Files::WriteAllText(path, binary));
    EXPECT_EQ(engine::Files::ReadAllText(path), binary);
    EXPECT_EQ(Names(_folder.Path()), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(_log.Warnings.empty());
}

TEST_F(FilesTest, FailedWriteAtEveryStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::string path = _folder.File("save.json");
    const std::string old = "{\n    \"Count\": 12\n}\n";
    ASSERT_TRUE(engine::Files::WriteAllText(path, old));

    for (const auto step : {engine::FileWriteStep::AfterWrite, engine::FileWriteStep::AfterSync}) {
        _log.Warnings.clear();
        engine::FileWriteFault::Set(step);
        EXPECT_FALSE(engine::Files::WriteAllText(path, "{\"Count\": 13}"));
        EXPECT_EQ(_folder.Read("save.json"), old);
        EXPECT_EQ(Names(_folder.Path()), std::vector<std::string>{"save.json"});
        ASSERT_EQ(_log.Warnings.size(), 1u);
        EXPECT_NE(_log.Warnings[0].find(path), std::string::npos);
    }
    engine::FileWriteFault::Set(engine::FileWriteStep::None);
    EXPECT_TRUE(engine::Files::WriteAllText(path, "{\"Count\": 13}"));
}

TEST_F(FilesTest, FailedFirstWriteCreatesNoFile) {
    engine::FileWriteFault::Set(engine::FileWriteStep::AfterSync);
    EXPECT_FALSE(engine::Files::WriteAllText(_folder.File("new.json"), "text"));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("new.json")));
    EXPECT_TRUE(Names(_folder.Path()).empty());
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsWithOneWarning) {
    EXPECT_FALSE(engine::Files::WriteAllText(_folder.File("no/such/folder/save.json"), "text"));
    EXPECT_EQ(_log.Warnings.size(), 1u);
}

TEST_F(FilesTest, MissingFilesAreSilentAndFoldersAreNotFiles) {
    EXPECT_FALSE(engine::Files::ReadAllText(_folder.File("missing.json")));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("missing.json")));
    EXPECT_TRUE(engine::Files::Delete(_folder.File("missing.json")));
    EXPECT_TRUE(_log.Warnings.empty());

    std::filesystem::create_directory(_folder.File("folder"));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("folder")));
    EXPECT_FALSE(engine::Files::ReadAllText(_folder.File("folder")));
    EXPECT_EQ(_log.Warnings.size(), 1u);  // a folder where a file should be is worth a line
}

TEST_F(FilesTest, DeleteRemovesTheFile) {
    _folder.Write("old.xml", "1\n");
    ASSERT_TRUE(engine::Files::Exists(_folder.File("old.xml")));
    EXPECT_TRUE(engine::Files::Delete(_folder.File("old.xml")));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("old.xml")));
}

TEST_F(FilesTest, DataFolderIsCreatedWithItsParentsAndKeptWithoutTrailingSlash) {
    const std::string folder = _folder.File("a/b/c");
    ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder + "//"));
    EXPECT_EQ(engine::Files::PersistentDataPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    _folder.Write("plain", "x");
    EXPECT_FALSE(engine::Files::SetPersistentDataPath(_folder.File("plain")));
    EXPECT_FALSE(engine::Files::SetPersistentDataPath(""));
    EXPECT_EQ(engine::Files::PersistentDataPath(), folder) << "a refused folder keeps the one chosen before";
    EXPECT_EQ(_log.Warnings.size(), 2u);
}

}  // namespace

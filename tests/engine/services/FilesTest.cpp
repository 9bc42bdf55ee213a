// Whole-file reads and atomic writes: a failed write leaves the old file whole and nothing behind.
#include "engine/Files.h"

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "services/FileWriteFault.h"

namespace {

// Exercises whole-file reading, atomic replacing, deleting, the data folder and the clearing of
// stale temporary files on a real file system. Each test works in its own temporary folder and
// captures warnings, since the number of warnings is part of what is checked. Names() lists a
// folder in sorted order, dot files included, which is how a leftover temporary file would be
// noticed. Write failures are provoked through FileWriteFault, and TearDown clears the fault even
// when an ASSERT has ended a test early.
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
    // Shorter than the first text, so a write over the old bytes without cutting the file would
    // leave a tail behind.
    ASSERT_TRUE(engine::Files::WriteAllText(path, "short"));
    EXPECT_EQ(engine::Files::ReadAllText(path), "short");
    ASSERT_TRUE(engine::Files::WriteAllText(path, ""));
    // An empty file reads as an empty text, which is different from the missing value a failed
    // read gives.
    EXPECT_EQ(engine::Files::ReadAllText(path), "");
    // The length is given because the constructor would otherwise stop at the NUL after three
    // characters.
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

    // Both steps come before the new text takes the old file's place, so the old content must
    // still be there in full.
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
    // The same write succeeds once the fault is gone, so the earlier failures left nothing that
    // blocks a retry.
    EXPECT_TRUE(engine::Files::WriteAllText(path, "{\"Count\": 13}"));
}

TEST_F(FilesTest, FailedFirstWriteCreatesNoFile) {
    engine::FileWriteFault::Set(engine::FileWriteStep::AfterSync);
    EXPECT_FALSE(engine::Files::WriteAllText(_folder.File("new.json"), "text"));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("new.json")));
    EXPECT_TRUE(Names(_folder.Path()).empty());
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsWithOneWarning) {
    // Writing does not create parent folders; SetPersistentDataPath is the call that does.
    EXPECT_FALSE(engine::Files::WriteAllText(_folder.File("no/such/folder/save.json"), "text"));
    EXPECT_EQ(_log.Warnings.size(), 1u);
}

TEST_F(FilesTest, MissingFilesAreSilentAndFoldersAreNotFiles) {
    EXPECT_FALSE(engine::Files::ReadAllText(_folder.File("missing.json")));
    EXPECT_FALSE(engine::Files::Exists(_folder.File("missing.json")));
    // Deleting a file that is not there counts as success, since the wanted state already holds.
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
    // Both trailing slashes must go, because file names are later joined to this path.
    ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder + "//"));
    EXPECT_EQ(engine::Files::PersistentDataPath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    _folder.Write("plain", "x");
    EXPECT_FALSE(engine::Files::SetPersistentDataPath(_folder.File("plain")));
    EXPECT_FALSE(engine::Files::SetPersistentDataPath(""));
    EXPECT_EQ(engine::Files::PersistentDataPath(), folder) << "a refused folder keeps the one chosen before";
    EXPECT_EQ(_log.Warnings.size(), 2u);
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreReadEachWithOneWarning) {
    std::filesystem::create_symlink("/dev/zero", _folder.File("zero.json"));
    // Opening a pipe for reading blocks until a writer appears, and /dev/zero never ends, so a
    // reader that did not check the file type would hang on either.
    ASSERT_EQ(::mkfifo(_folder.File("pipe.json").c_str(), 0600), 0);
    _folder.Write("small.json", "{}");
    // One byte over the limit. Growing the file this way leaves a hole, so hardly any disk space
    // is used.
    std::filesystem::resize_file(_folder.File("small.json"), engine::Files::MaxTextFileBytes + 1);  // sparse
    for (const char* name : {"zero.json", "pipe.json", "small.json"}) {
        _log.Warnings.clear();
        EXPECT_FALSE(engine::Files::ReadAllText(_folder.File(name))) << name;
        ASSERT_EQ(_log.Warnings.size(), 1u) << name;
        EXPECT_NE(_log.Warnings[0].find(name), std::string::npos);
    }
    _folder.Write("font.ttf", std::string(100, 'x'));
    std::string reason;
    // The limit is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(engine::Files::TryReadAllText(_folder.File("font.ttf"), 99, reason));
    EXPECT_NE(reason.find("larger than 99 bytes"), std::string::npos) << reason;
    EXPECT_EQ(engine::Files::TryReadAllText(_folder.File("font.ttf"), 100, reason), std::string(100, 'x'));
    EXPECT_FALSE(engine::Files::TryReadAllText(_folder.File("missing"), 100, reason));
    // An empty reason is how a caller tells a missing file from one that could not be read. The
    // text from the refused read above must therefore not linger.
    EXPECT_TRUE(reason.empty());
}

TEST_F(FilesTest, StaleTemporariesOfOurPatternAreRemovedAndLiveOnesKept) {
    const pid_t child = ::fork();
    // _exit skips exit handlers and destructors, so the child cannot remove the folder or flush
    // output that belongs to the parent.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);  // a process id that no longer runs
    // The child has been waited for, since until then its id would still exist as a zombie. The
    // parent process serves as the live one.
    const std::string dead = std::to_string(child), self = std::to_string(::getpid()), live = std::to_string(::getppid());
    // The pattern is a dot, a .json name, .tmp, a process id, an underscore and a number. This
    // process's own id counts as stale too.
    const std::vector<std::string> stale = {".PlayerData.json.tmp" + dead + "_0", ".prefs.json.tmp" + self + "_12"};
    // Each name misses on one point: a live process, no leading dot, no process id, not a .json
    // name with a number, and the finished file itself.
    const std::vector<std::string> kept = {".PlayerData.json.tmp" + live + "_3", "PlayerData.json.tmp" + dead + "_0",
                                           ".PlayerData.json.tmp_1", ".notes.tmp" + dead, "PlayerData.json"};
    for (const auto& name : stale) _folder.Write(name, "{");
    for (const auto& name : kept) _folder.Write(name, "{");
    EXPECT_EQ(engine::Files::RemoveStaleTemporaries(_folder.Path()), 2);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(_folder.Path()), expected);
    EXPECT_EQ(engine::Files::RemoveStaleTemporaries(_folder.File("missing")), 0);
}

TEST_F(FilesTest, CanWriteRefusesAFolderInTheFilesPlaceAndAFolderThatTakesNoFile) {
    std::string reason;
    EXPECT_TRUE(engine::Files::CanWrite(_folder.File("PlayerData.json"), reason)) << reason;
    _folder.Write("prefs.json", "{}");
    EXPECT_TRUE(engine::Files::CanWrite(_folder.File("prefs.json"), reason)) << reason;
    std::filesystem::create_directory(_folder.File("PlayerData.json"));
    EXPECT_FALSE(engine::Files::CanWrite(_folder.File("PlayerData.json"), reason));
    EXPECT_NE(reason.find("is a folder"), std::string::npos) << reason;
    EXPECT_FALSE(engine::Files::CanWrite("/proc/PlayerData.json", reason));  // even root cannot add files here
    EXPECT_NE(reason.find("cannot create a file in /proc"), std::string::npos) << reason;
    // The successful checks left no trial file behind; PlayerData.json in this list is the folder
    // made above.
    EXPECT_EQ(Names(_folder.Path()), (std::vector<std::string>{"PlayerData.json", "prefs.json"}));
}

}  // namespace

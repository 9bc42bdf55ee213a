// The integer preference store survives a restart, and a broken store starts empty without crashing.
#include "engine/Prefs.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "services/FileWriteFault.h"

namespace {

// Saves integer preferences to a file and reads them back through a second Prefs object, which
// stands for a restart. Values set in memory reach the file only through Save(), and a store that
// cannot be read in full starts empty with one warning. Each test has its own folder and log
// capture, and TearDown clears any write fault.
class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::FileWriteFault::Set(engine::FileWriteStep::None); }
    TempFolder _folder;
    LogCapture _log;
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    {
        engine::Prefs prefs(_folder.File("prefs.json"));
        EXPECT_FALSE(prefs.HasKey("FirstActivation"));
        EXPECT_EQ(prefs.GetInt("FirstActivation", 7), 7);
        prefs.SetInt("FirstActivation", 1);
        // The ends of the int range must come back exactly, without wrapping or rounding.
        prefs.SetInt("Low", std::numeric_limits<int>::min());
        prefs.SetInt("High", std::numeric_limits<int>::max());
        prefs.SetInt("FirstActivation", 2);  // the last value stands
        ASSERT_TRUE(prefs.Save());
    }
    const engine::Prefs reread(_folder.File("prefs.json"));
    EXPECT_TRUE(reread.HasKey("FirstActivation"));
    EXPECT_EQ(reread.GetInt("FirstActivation"), 2);
    EXPECT_EQ(reread.GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(reread.GetInt("High"), std::numeric_limits<int>::max());
    EXPECT_EQ(reread.GetInt("firstactivation", -1), -1) << "keys are case-sensitive";
    EXPECT_TRUE(_log.Warnings.empty());
}

TEST_F(PrefsTest, BrokenStoresStartEmptyWithOneWarningAndTheNextSaveReplacesThem) {
    // In order: cut short, not an object, one value that is no number, one above the int maximum
    // of 2147483647, and a fraction. In the third the valid A is dropped as well.
    for (const char* text : {"{\"A\": 1", "[1, 2]", "{\"A\": 1, \"B\": \"two\"}", "{\"A\": 3000000000}", "{\"A\": 1.5}"}) {
        _log.Warnings.clear();
        _folder.Write("prefs.json", text);
        engine::Prefs prefs(_folder.File("prefs.json"));
        EXPECT_FALSE(prefs.HasKey("A")) << text;
        EXPECT_EQ(_log.Warnings.size(), 1u) << text;

        prefs.SetInt("A", 5);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(engine::Prefs(_folder.File("prefs.json")).GetInt("A"), 5);
    }
}

TEST_F(PrefsTest, AStoreThatIsALinkToAnEndlessDeviceIsNotReadAndTheSaveReplacesTheLink) {
    std::filesystem::create_symlink("/dev/zero", _folder.File("prefs.json"));
    engine::Prefs prefs(_folder.File("prefs.json"));
    EXPECT_EQ(_log.Warnings.size(), 1u);
    prefs.SetInt("A", 5);
    ASSERT_TRUE(prefs.Save());
    // Reading 5 back shows that the link itself was replaced; a write that followed it would have
    // gone to the device and been lost.
    EXPECT_EQ(engine::Prefs(_folder.File("prefs.json")).GetInt("A"), 5);
}

TEST_F(PrefsTest, FailedSaveKeepsTheStoredValues) {
    engine::Prefs prefs(_folder.File("prefs.json"));
    prefs.SetInt("A", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("A", 2);
    engine::FileWriteFault::Set(engine::FileWriteStep::AfterWrite);
    EXPECT_FALSE(prefs.Save());
    engine::FileWriteFault::Set(engine::FileWriteStep::None);
    EXPECT_EQ(engine::Prefs(_folder.File("prefs.json")).GetInt("A"), 1);
    // The failed save leaves the new value in memory, so a later Save() can still store it, while
    // the file keeps 1.
    EXPECT_EQ(prefs.GetInt("A"), 2);
}

TEST_F(PrefsTest, InDataFolderUsesThePersistentDataPath) {
    ASSERT_TRUE(engine::Files::SetPersistentDataPath(_folder.Path()));
    EXPECT_EQ(engine::Prefs::InDataFolder().FilePath(), _folder.File("prefs.json"));
}

}  // namespace

// The executable's start-up: exit codes for bad flags, broken content and no display; a headless run's save.
#include "App/GameApp.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "App/ContentPaths.h"
#include "engine/Platform.h"
#include "Controllers/SerializationController.h"
#include "engine/Files.h"
#include "game/shell/TestFolder.h"

namespace {

// Runs the whole start-up through RunGameApp as a command line would, and judges it by its exit
// code, its two text streams and the files left in the data folder. The codes expected are 0 for a
// finished run, 1 for a start that fails and 2 for bad flags. Run passes an empty window factory
// unless a test gives one, and the data folder reaches the game only through the --data-dir flag.
// The content folder is static state outside the fixture, so it is remembered on construction and
// put back on destruction, whatever a test set it to.
struct GameApp : ::testing::Test {
    shell_test::TestFolder folder;
    std::ostringstream out, err;
    std::string contentBefore = ContentPaths::ContentDir();
    ~GameApp() override { ContentPaths::SetContentDir(contentBefore); }

    int Run(const std::vector<std::string>& args, WindowPlatformFactory window = {}) {
        return RunGameApp(args, window, out, err);
    }
};

TEST_F(GameApp, BadFlagsExitWithTwoAndPrintTheUsage) {
    // In turn: an unknown flag, a frame count that is no number, a screenshot asked of a headless
    // run, and a scene name that does not exist.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--frames", "x"}, {"--headless", "--screenshot", "a.png"}, {"--headless", "--scene", "Nowhere", "--data-dir", folder.Path()}}) {
        // Without this the text of the case before would still be in the stream and could satisfy
        // the searches below.
        err.str("");
        EXPECT_EQ(Run(args), 2) << args[0];
        EXPECT_NE(err.str().find("usage: tubeline"), std::string::npos);
        EXPECT_EQ(err.str().find('\n'), err.str().find("\nusage") );  // one line before the usage
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("--data-dir DIR"), std::string::npos);
}

TEST_F(GameApp, ABrokenConfigurationStopsTheStartNamingFileAndMember) {
    // A copy of the shipped content with one member of one asset spoiled.
    const std::string content = folder.File("content");
    std::filesystem::copy(contentBefore, content, std::filesystem::copy_options::recursive);
    // The file stays well-formed JSON and only InitialGoldCount has the wrong type, so the failure
    // has to come from reading that member and the message can name it.
    shell_test::WriteText(content + "/config/ResourcesConfig.json", R"({"InitialDiamondsCount": 5, "InitialGoldCount": "many"})");
    ContentPaths::SetContentDir(content);
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", folder.File("data")}), 1);
    const std::string error = err.str();
    // Exactly one line break means a one-line message, without the usage text that bad flags
    // bring.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("ResourcesConfig.json"), std::string::npos) << error;
    EXPECT_NE(error.find("InitialGoldCount"), std::string::npos) << error;
    // The start has to fail before the save is written, or a broken configuration would leave its
    // mark on the player's data.
    EXPECT_FALSE(engine::Files::Exists(folder.File("data/PlayerData.json")));

    // The second case is a file that is missing rather than spoiled. It gives the same exit code
    // and still names the file, but there is no member to name.
    std::filesystem::remove(content + "/config/ResourcesConfig.json");
    err.str("");
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", folder.File("data")}), 1);
    EXPECT_NE(err.str().find("ResourcesConfig.json"), std::string::npos) << err.str();
}

TEST_F(GameApp, AWindowedStartWithoutADisplaySuggestsHeadless) {
    // A factory that returns a null platform plays the part of a machine without a display.
    EXPECT_EQ(Run({"--frames", "1", "--data-dir", folder.Path()}, [](const engine::WindowSettings&) { return std::unique_ptr<engine::Platform>(); }), 1);
    EXPECT_NE(err.str().find("--headless"), std::string::npos);
}

TEST_F(GameApp, AHeadlessRunOnAnEmptyFolderLeavesAValidSave) {
    // Neither "fresh" nor "fresh/data" exists yet, so the run has to create both levels before it
    // can save.
    const std::string data = folder.File("fresh/data");
    ASSERT_EQ(Run({"--headless", "--frames", "5", "--data-dir", data, "--seed", "7"}), 0) << err.str();
    const auto text = engine::Files::ReadAllText(data + "/PlayerData.json");
    ASSERT_TRUE(text);
    std::string error;
    // The game's own reader decides whether the save is valid, and its reason is printed if it
    // refuses.
    EXPECT_TRUE(SerializationController::FromText(*text, &error)) << error;
}

TEST_F(GameApp, FrameStatsTellTheFirstFrameAndTimeTheFramesAfterTheWarmUp) {
    ASSERT_EQ(Run({"--headless", "--frames", "25", "--data-dir", folder.Path(), "--frame-stats"}), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("first-frame\n"), std::string::npos) << text;
    // 25 frames run and 15 are counted, so the first 10 are the warm-up that the timing leaves
    // out.
    EXPECT_NE(text.find("frame-stats frames=15 seconds="), std::string::npos) << text;
    EXPECT_NE(text.find(" cpu-seconds="), std::string::npos) << text;
}

TEST_F(GameApp, ADataFolderThatCannotKeepTheSaveStopsTheStartAndAWindowSaysWhy) {
    // A folder that already bears the save's name makes it impossible to write a file there,
    // whatever rights the user has.
    std::filesystem::create_directories(folder.File("data/PlayerData.json"));
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", folder.File("data")}), 1);
    const std::string line = err.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_NE(line.find("PlayerData.json is a folder"), std::string::npos) << line;

    err.str("");
    int windows = 0;
    // Counts how often a window is asked for and hands out a headless platform, so this windowed
    // start needs no display.
    const WindowPlatformFactory window = [&windows](const engine::WindowSettings&) {
        ++windows;
        return std::unique_ptr<engine::Platform>(std::make_unique<engine::HeadlessPlatform>());
    };
    EXPECT_EQ(Run({"--frames", "3", "--data-dir", "/proc/self"}, window), 1);  // even root cannot write there
    EXPECT_NE(err.str().find("cannot keep your progress in the data folder /proc/self"), std::string::npos) << err.str();
    EXPECT_EQ(windows, 1) << "the window shows the message before the game quits";
}

TEST_F(GameApp, TemporaryFilesOfWritesCutShortAreClearedAtStart) {
    const std::string data = folder.File("data");
    std::filesystem::create_directories(data);
    // One name carries this process's own id and the other a different number, so the clearing is
    // tried on leftovers of both kinds. The contents stop in the middle, as after a write cut
    // short.
    shell_test::WriteText(data + "/.PlayerData.json.tmp" + std::to_string(::getpid()) + "_7", "{\"Resource");
    shell_test::WriteText(data + "/.prefs.json.tmp999999999_0", "{");
    ASSERT_EQ(Run({"--headless", "--frames", "2", "--data-dir", data}), 0) << err.str();
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(GameApp, ANamedSceneOpensOnceTheMenuHasStarted) {
    ASSERT_EQ(Run({"--headless", "--frames", "3", "--data-dir", folder.Path(), "--scene", "TrainsChanger"}), 0) << err.str();
    // The menu's bootstrap ran first: it wrote the save.
    EXPECT_TRUE(engine::Files::Exists(folder.File("PlayerData.json")));
}

}  // namespace

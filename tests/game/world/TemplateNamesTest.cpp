// The start-up check of template names: every name the configuration uses has a template, and one that
// does not stops the start with one line naming the file, the member and the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "App/ContentPaths.h"
#include "App/GameApp.h"
#include "App/GameContent.h"
#include "engine/Files.h"
#include "game/shell/TestFolder.h"

TEST(TemplateNames, EveryShippedNameHasATemplateThatMakesALocation) {
    std::string error;
    auto content = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
    ASSERT_TRUE(content) << error;
    for (const auto& use : GameContent::TemplateUses(content->Configs, TUBELINE_CONTENT_DIR "/config")) {
        // A name without a template fails here with its member, and the loop goes on to the rest.
        EXPECT_TRUE(content->Templates.Has(use.Name)) << use.Member;
    }
    EXPECT_NE(content->Templates.Get("Locations/loc_05"), nullptr);
}

TEST(TemplateNames, ANameWithoutATemplateStopsTheStart) {
    shell_test::TestFolder folder;
    const std::string content = folder.File("content");
    // The edit below is made in a copy, so the shipped content stays as it is for the other tests.
    std::filesystem::copy(TUBELINE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string config = content + "/config/LocationsConfig.json";
    std::string text = *engine::Files::ReadAllText(config);
    // 18 is the length of the quoted name: 16 characters and two quotes. Only the first match is
    // replaced, which the expected line places in the third entry, index 2.
    text.replace(text.find("\"Locations/loc_03\""), 18, "\"Locations/loc_09\"");
    shell_test::WriteText(config, text);
    const std::string expected = config + ": LocationConfigs[2].LocationView: \"Locations/loc_09\" names no template";

    std::string error;
    EXPECT_FALSE(GameContent::Load(content, &error));
    EXPECT_EQ(error, expected);

    // The content folder is shared by the whole process. It is put back right after the run, and
    // since EXPECT macros don't leave the test on failure, that line is reached either way.
    const std::string before = ContentPaths::ContentDir();
    ContentPaths::SetContentDir(content);
    std::ostringstream out, err;
    EXPECT_EQ(RunGameApp({"--headless", "--frames", "2", "--data-dir", folder.File("data")}, {}, out, err), 1);
    ContentPaths::SetContentDir(before);
    // The app prints the loader's own line, with the program's name before it and a newline after.
    EXPECT_EQ(err.str(), "tubeline: " + expected + "\n");
}

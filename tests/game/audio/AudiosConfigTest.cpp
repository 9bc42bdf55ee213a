// The audio asset: the shipped one, assets the game must not start on, and sound files that are gone.
#include "Configs/AudiosConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "App/ContentPaths.h"
#include "App/GameApp.h"
#include "engine/Json.h"
#include "game/shell/TestFolder.h"

namespace {

// Altered copies go to the test folder; the content folder itself is only read.
const std::string Content = TUBELINE_CONTENT_DIR;
const std::string Shipped = Content + "/config/AudiosConfig.json";

// Parses afresh on each call, so an edit by one test case cannot leak into the next.
engine::Json ShippedJson() {
    std::ifstream in(Shipped);
    std::stringstream text;
    text << in.rdbuf();
    return *engine::ParseJson(text.str());
}

struct AudiosConfigTest : ::testing::Test {
    // A loaded config keeps pointers to this mixer and its groups, so the mixer has to outlive it.
    engine::AudioMixer mixer;
    shell_test::TestFolder folder;
    shell_test::LogCapture log;
    void SetUp() override { ASSERT_TRUE(mixer.Build(engine::AudioMixerDescription::Standard())); }

    // The shipped asset changed by edit, written to the test folder.
    std::string Write(const std::function<void(engine::Json&)>& edit) {
        engine::Json json = ShippedJson();
        edit(json);
        const std::string path = folder.File("AudiosConfig.json");
        shell_test::WriteText(path, json.dump(2));
        return path;
    }
};

TEST_F(AudiosConfigTest, ShippedAssetNamesEverySoundAndOverlappingBands) {
    const ConfigResult<AudiosConfig> config = AudiosConfig::Load(Shipped, Content, mixer);
    ASSERT_TRUE(config) << config.Error;
    // A sound file that cannot be loaded shows up as a log line and not as an error, so a silent
    // log is what proves the files are there.
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    EXPECT_EQ(config->masterMixer, &mixer);
    EXPECT_EQ(config->MaxTrainSoundVolume, 0.5f);
    for (const std::string& name : AudiosConfig::RequiredSoundNames()) {
        SCOPED_TRACE(name);
        const auto sound = std::find_if(config->sounds.begin(), config->sounds.end(),
                                        [&](const SoundConfig& s) { return s.name == name; });
        ASSERT_NE(sound, config->sounds.end());
        ASSERT_TRUE(sound->clip);
        EXPECT_FALSE(sound->clip->Empty());
        EXPECT_EQ(sound->clip->Name(), name);  // the shipped files are named after their sounds
        ASSERT_NE(sound->output, nullptr);
        // The prefix covers both Music and MusicOnStop; Reward goes to Notification and the rest
        // to SFX.
        EXPECT_EQ(sound->output->Name(), name.starts_with("Music") ? "Music" : name == "Reward" ? "Notification" : "SFX");
    }
    ASSERT_GE(config->TrainAudioConfigs.size(), 4u);
    EXPECT_EQ(config->TrainAudioConfigs.front().MinTrainSpeed, 0);
    for (std::size_t i = 0; i < config->TrainAudioConfigs.size(); ++i) {
        const auto& band = config->TrainAudioConfigs[i];
        EXPECT_FALSE(band.AudioClipExt->Empty());
        EXPECT_FALSE(band.AudioClipInt->Empty());
        // Stricter than the loader's rule that Mixing must not be negative: the shipped bands must
        // really fade into each other.
        EXPECT_GE(band.Mixing, 1);
        // Each band starts where the one below ends, so a speed is never without an engine sound.
        if (i > 0) { EXPECT_EQ(band.MinTrainSpeed, config->TrainAudioConfigs[i - 1].MaxTrainSpeed); }
    }
}

TEST_F(AudiosConfigTest, AssetsTheGameMustNotStartOn) {
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> edit;
        const char* error;  // besides the asset's path
    };
    // Each edit spoils one member, and the error gives its place in the JSON. The first row also
    // removes the name sounds[2] had, yet the duplicate is what is reported. 1e39 is a valid
    // double but above the largest float, about 3.4e38.
    const Case cases[] = {
        {"a name twice", [](engine::Json& j) { j["sounds"][2]["name"] = "Click"; },
         "sounds[2].name: \"Click\" is used twice"},
        {"one of the five missing", [](engine::Json& j) { j["sounds"].erase(4); },
         "sounds: no sound named \"MusicOnStop\""},
        {"an unknown group", [](engine::Json& j) { j["sounds"][0]["output"] = "Voices"; },
         "sounds[0].output: no mixer group \"Voices\""},
        {"a member missing", [](engine::Json& j) { j["sounds"][1].erase("pitch"); }, "sounds[1].pitch: missing member"},
        {"a band upside down", [](engine::Json& j) { j["TrainAudioConfigs"][1]["MinTrainSpeed"] = 500; },
         "TrainAudioConfigs[1]: MinTrainSpeed is above MaxTrainSpeed"},
        {"a negative fade", [](engine::Json& j) { j["TrainAudioConfigs"][0]["Mixing"] = -1; },
         "TrainAudioConfigs[0].Mixing: must not be negative"},
        {"a volume that is no number", [](engine::Json& j) { j["MaxTrainSoundVolume"] = "loud"; },
         "MaxTrainSoundVolume: expected a number"},
        {"a volume beyond a float", [](engine::Json& j) { j["MaxTrainSoundVolume"] = 1e39; },
         "MaxTrainSoundVolume: number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Write(c.edit);
        const ConfigResult<AudiosConfig> config = AudiosConfig::Load(path, Content, mixer);
        ASSERT_FALSE(config);
        // An exact match, so the asset's path comes first and just one problem is reported.
        EXPECT_EQ(config.Error, path + ": " + c.error);
    }
}

TEST_F(AudiosConfigTest, AMixerWithoutTheExposedVolumesOrTheEffectsGroupIsRefused) {
    engine::AudioMixerDescription noMusicVol = engine::AudioMixerDescription::Standard();
    // Only the exposed parameter goes; the Music group itself stays.
    std::erase_if(noMusicVol.Parameters, [](const auto& p) { return p.Name == "MusicVol"; });
    engine::AudioMixerDescription noSfx;
    noSfx.Groups = {{"Master", "", 0.0f}, {"Music", "Master", 0.0f}, {"Notification", "Master", 0.0f}};
    // SFXVol is tied to Notification so that all four volumes are exposed and the absent SFX group
    // is the only thing left to refuse.
    noSfx.Parameters = {{"MasterVol", "Master"}, {"MusicVol", "Music"}, {"SFXVol", "Notification"},
                        {"NotificationVol", "Notification"}};
    for (const auto& [description, error] : {std::pair{noMusicVol, "the mixer exposes no volume \"MusicVol\""},
                                             std::pair{noSfx, "the mixer has no group \"SFX\""}}) {
        SCOPED_TRACE(error);
        engine::AudioMixer other;
        // Both descriptions build; it is Load that turns the mixer down, although the asset is the
        // good shipped one.
        ASSERT_TRUE(other.Build(description));
        const ConfigResult<AudiosConfig> config = AudiosConfig::Load(Shipped, Content, other);
        ASSERT_FALSE(config);
        EXPECT_EQ(config.Error, Shipped + ": " + error);
    }
}

TEST_F(AudiosConfigTest, AMissingOrBrokenSoundFileIsOneLineAndThatSoundAlone) {
    const std::string content = folder.File("content");
    std::filesystem::create_directories(content);
    // Copying the sounds is enough: the asset is still read from Shipped, and its sound files are
    // looked up under the content folder passed to Load.
    std::filesystem::copy(Content + "/sounds", content + "/sounds", std::filesystem::copy_options::recursive);
    std::filesystem::remove(content + "/sounds/Reward.wav");
    // Starts with the tag of a WAV file but has no valid content behind it, so the file is there
    // and yet cannot be decoded.
    shell_test::WriteText(content + "/sounds/Engine2Int.wav", "RIFF but not really");
    const ConfigResult<AudiosConfig> config = AudiosConfig::Load(Shipped, content, mixer);
    ASSERT_TRUE(config) << config.Error;
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << log.All();
    // Named sounds are loaded before the bands, so Reward comes first.
    EXPECT_NE(lines[0].find(content + "/sounds/Reward.wav"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(content + "/sounds/Engine2Int.wav"), std::string::npos) << lines[1];
    // A sound that failed still has a clip, only an empty one, so the pointer can be used without
    // a null check.
    for (const SoundConfig& sound : config->sounds) EXPECT_EQ(sound.clip->Empty(), sound.name == "Reward") << sound.name;
    EXPECT_TRUE(config->TrainAudioConfigs[1].AudioClipInt->Empty());
    // The empty clip keeps the name from the file, and the outside clip of the same band is
    // unaffected.
    EXPECT_EQ(config->TrainAudioConfigs[1].AudioClipInt->Name(), "Engine2Int");
    EXPECT_FALSE(config->TrainAudioConfigs[1].AudioClipExt->Empty());
}

TEST_F(AudiosConfigTest, TheGameStopsAtStartOnABrokenAssetNamingItAndTheSound) {
    // The content folder is a global setting, so it is put back right after the run, before the
    // checks.
    const std::string before = ContentPaths::ContentDir();
    const std::string content = folder.File("content");
    std::filesystem::copy(Content, content, std::filesystem::copy_options::recursive);
    engine::Json json = ShippedJson();
    // Produces a duplicate Reward, which the loader reports by name.
    json["sounds"][0]["name"] = "Reward";
    shell_test::WriteText(content + "/config/AudiosConfig.json", json.dump(2));
    ContentPaths::SetContentDir(content);
    std::ostringstream out, err;
    // If the start wrongly succeeded, the two-frame limit would still end the run. Saved data goes
    // to the test folder.
    const int code = RunGameApp({"--headless", "--frames", "2", "--data-dir", folder.File("data")}, {}, out, err);
    ContentPaths::SetContentDir(before);
    EXPECT_EQ(code, 1);
    const std::string error = err.str();
    // One newline means one line of error output.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("AudiosConfig.json"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Reward\""), std::string::npos) << error;
}

}  // namespace

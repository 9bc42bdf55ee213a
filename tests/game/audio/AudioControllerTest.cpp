// The audio controller: its scene objects, the volumes in decibels, the mute, the music cross-over,
// the engine bands with their fades and smoothing, the camera groups and the bad-name warnings.
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/ScriptedRandom.h"
#include "game/audio/AudioFixture.h"

namespace {

using namespace audio_test;

TEST(AudioController, InitBuildsNamedSourceObjectsAndStartsTheLoops) {
    AudioFixture t;
    t.Init(t.TwoBands());
    // Each object is named Sound, the sound's index in config.sounds, an underscore and its name,
    // so reordering the config changes these paths.
    const char* const named[] = {"Sound0_Click", "Sound1_TrainBrakes", "Sound2_Reward", "Sound3_Music",
                                 "Sound4_MusicOnStop"};
    for (const char* name : named) EXPECT_NE(t.Root->Find(name), nullptr) << name;
    ASSERT_EQ(t.Audio.TrainSoundsExtRoot(), t.Root->Find("TrainExternalSounds"));
    ASSERT_EQ(t.Audio.TrainSoundsIntRoot(), t.Root->Find("TrainInternalSounds"));
    EXPECT_NE(t.Root->Find("TrainExternalSounds/High outside"), nullptr);
    EXPECT_NE(t.Root->Find("TrainInternalSounds/Low inside"), nullptr);

    ASSERT_EQ(t.Audio.TrainSoundsExt().size(), 2u);
    ASSERT_EQ(t.Audio.TrainSoundsInt().size(), 2u);
    for (const auto* list : {&t.Audio.TrainSoundsExt(), &t.Audio.TrainSoundsInt()})
        for (const engine::AudioSource* source : *list) {
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_TRUE(source->Loop());
            // No frame has run yet. The loops play silently from the start, and Update raises
            // their volume later.
            EXPECT_EQ(source->Volume(), 0.0f);
            EXPECT_EQ(source->Output(), t.Mixer.FindGroup("SFX"));
        }

    // Both tracks run for good; only the calm one is heard until the train moves.
    ASSERT_NE(t.Audio.Music(), nullptr);
    ASSERT_NE(t.Audio.MusicOnStop(), nullptr);
    EXPECT_TRUE(t.Audio.Music()->source->IsPlaying());
    EXPECT_TRUE(t.Audio.Music()->source->Loop());
    // Configured at 1.0 but started at 0, whereas the calm track below starts at its configured
    // 0.6.
    EXPECT_EQ(t.Audio.Music()->source->Volume(), 0.0f);
    EXPECT_TRUE(t.Audio.MusicOnStop()->source->IsPlaying());
    EXPECT_EQ(t.Audio.MusicOnStop()->source->Volume(), 0.6f);
    EXPECT_EQ(t.Audio.MusicOnStop()->source->Output(), t.Mixer.FindGroup("Music"));
    // Effects wait to be asked.
    EXPECT_FALSE(t.Audio.GetSound("Click")->source->IsPlaying());
    EXPECT_TRUE(t.Lines.empty());
}

// Each row starts a fresh controller with the two bands, applies the settings, then runs frames.
struct Case {
    const char* what;
    float musicValue = 1.0f;
    float sfxValue = 1.0f;
    // The argument speaks of the sound, not of the mute: false puts the master at -80 dB and true
    // puts it back to 0.
    std::optional<bool> muteIsOn = {};  // ToggleMute(isON) after the volumes
    std::optional<float> speed = {};    // none: no train
    bool inside = false;
    // Band volumes move by at most 0.125 per frame: 3 frames from silence reach 0.375 and 4 reach
    // 0.5. The rows with 8 frames therefore see settled values.
    int frames = 1;                 // of 1/8 s each
    // Empty expectations are not checked. A setting becomes 20 * log10(value) dB, so 0.1 gives
    // -20, and 0 is pinned at -80 since its logarithm has no finite value.
    std::optional<float> musicVolDb = {}, sfxVolDb = {}, masterVolDb = {};
    // The driving track follows (speed - 20) / 30, held between 0 and 1: 25 gives 5/30 and 90
    // gives 1. The calm track is at 1 for speeds 20 and 25 and at 0 for 30 and 90. Neither is
    // smoothed, so one frame is enough.
    std::optional<float> music = {}, musicOnStop = {};
    // A band is full inside its speed range and fades linearly over 10 beyond either end. Low ends
    // at 40, so 42 gives 0.8 and 45 gives 0.5 of V; High starts at 40, so 35 gives 0.5 of V and 28
    // gives 0.
    std::optional<float> low = {}, high = {};  // both sources of the band, outside and inside
    std::optional<bool> outsideActive = {}, insideActive = {};
};

TEST(AudioController, EdgeCases) {
    // Full volume of a band. TwoBands does not set MaxTrainSoundVolume, so the rows rely on the
    // config's default.
    constexpr float V = 0.5f;
    const Case cases[] = {
        {.what = "music 0 is -80 dB", .musicValue = 0.0f, .musicVolDb = -80.0f, .masterVolDb = 0.0f},
        {.what = "music 0.5 is about -6.02 dB", .musicValue = 0.5f, .musicVolDb = -6.0206f},
        {.what = "music 1 is 0 dB", .musicValue = 1.0f, .sfxValue = 0.1f, .musicVolDb = 0.0f, .sfxVolDb = -20.0f},
        {.what = "at 25 both tracks, the driving one at a sixth", .speed = 25.0f, .music = 5.0f / 30.0f,
         .musicOnStop = 1.0f},
        {.what = "at 30 only the driving music, at a third", .speed = 30.0f, .music = 10.0f / 30.0f,
         .musicOnStop = 0.0f},
        {.what = "at 20 only the calm music", .speed = 20.0f, .music = 0.0f, .musicOnStop = 1.0f},
        {.what = "above 50 the driving music is full", .speed = 90.0f, .music = 1.0f, .musicOnStop = 0.0f},
        {.what = "at 45 the low band fades to half", .speed = 45.0f, .frames = 8, .low = V / 2, .high = V},
        {.what = "at 42 the low band is at 0.8", .speed = 42.0f, .frames = 8, .low = 0.8f * V, .high = V},
        {.what = "at 28 the high band fades in", .speed = 28.0f, .frames = 8, .low = V, .high = 0.0f},
        {.what = "at 35 the high band fades in halfway", .speed = 35.0f, .frames = 8, .low = V, .high = V / 2},
        {.what = "beyond every fade zone", .speed = 95.0f, .frames = 8, .low = 0.0f, .high = 0.0f},
        {.what = "0 to 0.5 is not reached before half a second", .speed = 10.0f, .frames = 3, .low = 0.375f,
         .high = 0.0f},
        {.what = "0 to 0.5 is reached after half a second", .speed = 10.0f, .frames = 4, .low = V, .high = 0.0f},
        {.what = "an outside camera plays the outside group", .speed = 10.0f, .outsideActive = true,
         .insideActive = false},
        {.what = "an inside camera silences the outside group at once", .speed = 10.0f, .inside = true,
         .outsideActive = false, .insideActive = true},
        {.what = "no train: no engine sounds, music as it was", .frames = 3, .music = 0.0f, .musicOnStop = 0.6f,
         .low = 0.0f, .outsideActive = false, .insideActive = false},
        {.what = "mute is -80 whatever the settings", .musicValue = 0.3f, .sfxValue = 0.7f, .muteIsOn = false,
         .musicVolDb = 20.0f * std::log10(0.3f), .masterVolDb = -80.0f},
        {.what = "mute at full volume too", .muteIsOn = false, .masterVolDb = -80.0f},
        {.what = "unmute restores 0", .musicValue = 0.0f, .muteIsOn = true, .musicVolDb = -80.0f, .masterVolDb = 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioFixture t;
        t.Init(t.TwoBands());
        t.Volumes = {c.musicValue, c.sfxValue};
        t.Audio.OnVolumeChange();
        if (c.muteIsOn) t.Audio.ToggleMute(*c.muteIsOn);
        if (c.speed) {
            t.Train.Speed = *c.speed;
            t.Audio.SetTrainSpeedSource(&t.Train);
        }
        t.Audio.ChangeAudioDependingOfCamera(c.inside);
        t.Frames(c.frames);

        if (c.musicVolDb) { EXPECT_NEAR(t.Db("MusicVol"), *c.musicVolDb, 1e-4); }
        if (c.sfxVolDb) {
            EXPECT_NEAR(t.Db("SFXVol"), *c.sfxVolDb, 1e-4);
            EXPECT_NEAR(t.Db("NotificationVol"), *c.sfxVolDb, 1e-4);
        }
        if (c.masterVolDb) { EXPECT_EQ(t.Db("MasterVol"), *c.masterVolDb); }
        if (c.music) { EXPECT_FLOAT_EQ(t.Audio.Music()->source->Volume(), *c.music); }
        if (c.musicOnStop) { EXPECT_FLOAT_EQ(t.Audio.MusicOnStop()->source->Volume(), *c.musicOnStop); }
        if (c.low) {
            // Index 0 is the low band, in config order. Both sides carry the same volume whatever
            // the camera; the active flag of their root objects decides which one is heard.
            EXPECT_FLOAT_EQ(t.Audio.TrainSoundsExt()[0]->Volume(), *c.low);
            EXPECT_FLOAT_EQ(t.Audio.TrainSoundsInt()[0]->Volume(), *c.low);
        }
        if (c.high) {
            EXPECT_FLOAT_EQ(t.Audio.TrainSoundsExt()[1]->Volume(), *c.high);
            EXPECT_FLOAT_EQ(t.Audio.TrainSoundsInt()[1]->Volume(), *c.high);
        }
        if (c.outsideActive) { EXPECT_EQ(t.Audio.TrainSoundsExtRoot()->ActiveSelf(), *c.outsideActive); }
        if (c.insideActive) { EXPECT_EQ(t.Audio.TrainSoundsIntRoot()->ActiveSelf(), *c.insideActive); }
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(t.Lines.empty()) << t.Lines.front();
    }
}

// The mixed output at one moment, left channel.
float MixedLevel(engine::AudioMixer& mixer) {
    float out[2 * 256];
    mixer.Fill(out, 256);  // volume changes glide over one buffer
    mixer.Fill(out, 256);
    // Samples are interleaved in pairs, so index 2 * 255 = 510 is the left sample of the last of
    // the 256 frames.
    return out[2 * 255];
}

TEST(AudioController, CameraSwitchChangesWhichEngineSoundIsMixed) {
    AudioFixture t;
    AudiosConfig config = t.TwoBands();
    config.sounds.clear();  // engine sounds alone in the mix
    config.TrainAudioConfigs.resize(1);
    t.Init(config);
    t.Train.Speed = 10.0f;
    t.Audio.SetTrainSpeedSource(&t.Train);
    t.Frames(4);  // the band is at 0.5 on both sides
    // The outside clip holds 0.25 and the inside one 0.5, so the two levels, 0.125 and 0.25, tell
    // which group is mixed.
    EXPECT_FLOAT_EQ(MixedLevel(t.Mixer), 0.25f * 0.5f);
    t.Audio.ChangeAudioDependingOfCamera(true);
    // One frame is enough although a band gains only 0.125 per frame: the inside source was
    // brought to 0.5 along with the outside one while its group was inactive.
    t.Frames(1);
    EXPECT_FLOAT_EQ(MixedLevel(t.Mixer), 0.5f * 0.5f);
    // Back outside: the loop plays on where it was, with no restart.
    t.Audio.ChangeAudioDependingOfCamera(false);
    t.Frames(1);
    EXPECT_FLOAT_EQ(MixedLevel(t.Mixer), 0.25f * 0.5f);
    EXPECT_TRUE(t.Audio.TrainSoundsInt()[0]->IsPlaying());
}

TEST(AudioController, ASpeedThatIsNoNumberSilencesTheBandsWithOneLinePerBand) {
    AudioFixture t;
    t.Init(t.TwoBands());
    // Ordered comparisons with NaN are false, so the speed lies neither inside a band nor in a
    // fade. One frame with two bands gives two lines.
    t.Train.Speed = std::numeric_limits<float>::quiet_NaN();
    t.Audio.SetTrainSpeedSource(&t.Train);
    t.Frames(1);
    ASSERT_EQ(t.Lines.size(), 2u);
    EXPECT_EQ(t.Lines[0], "Bad speed case in audio, should not happen");
    EXPECT_EQ(t.Audio.TrainSoundsExt()[0]->Volume(), 0.0f);
}

TEST(AudioController, UnknownNamesWarnAndPlayNothing) {
    struct Row {
        bool inited;
        bool fromObject;
        const char* line;
    };
    for (const Row row : {Row{false, false, "SoundManager: Not inited (Horn)"},
                          Row{true, false, "SoundManager: No sound found (Horn)"},
                          Row{true, true, "Bad sound name \"Horn\" at Bootstrap/Panel/Button"}}) {
        SCOPED_TRACE(row.line);
        AudioFixture t;
        if (row.inited) t.Init(t.TwoBands());
        engine::GameObject& button = t.Root->CreateChild("Panel").CreateChild("Button");
        // Passing an object changes the warning to one that gives its path in the scene; the
        // result is null either way.
        EXPECT_EQ(t.Audio.GetSound("Horn", row.fromObject ? &button : nullptr), nullptr);
        if (!row.fromObject) {
            t.Audio.Play("Horn");
            t.Audio.PlayMusic("Horn");
            t.Audio.Stop("Horn");
        }
        ASSERT_FALSE(t.Lines.empty());
        for (const std::string& line : t.Lines) EXPECT_EQ(line, row.line);
        // GetSound, Play, PlayMusic and Stop log one line each, which makes 4; the row with an
        // object calls only GetSound.
        EXPECT_EQ(t.Lines.size(), row.fromObject ? 1u : 4u);
    }
}

TEST(AudioController, BrakeLoopsWhileHeldAndStopsWhenLetGo) {
    AudioFixture t;
    t.Init(t.TwoBands());
    engine::AudioSource& brake = *t.Audio.GetSound("TrainBrakes")->source;
    t.Audio.PlayBrakeTrain();
    EXPECT_TRUE(brake.IsPlaying());
    EXPECT_TRUE(brake.Loop());
    EXPECT_EQ(brake.Volume(), 0.7f);
    t.Audio.PlayBrakeOffTrain();
    EXPECT_FALSE(brake.IsPlaying());
    // StopAll silences the music as well.
    t.Audio.StopAll();
    EXPECT_FALSE(t.Audio.Music()->source->IsPlaying());
    EXPECT_FALSE(t.Audio.MusicOnStop()->source->IsPlaying());
}

TEST(AudioController, ClickPlaysOnceOnTopAtAVariedVolumeAndPitch) {
    AudioFixture t;
    AudiosConfig config = t.TwoBands();
    config.sounds[0].volumeFluctuation = 0.1f;
    config.sounds[0].pitchFluctuation = 0.2f;
    config.sounds.resize(1);  // the click alone in the mix
    config.TrainAudioConfigs.clear();
    t.Init(config);
    engine::ScriptedRandom random;
    // The offsets drawn: first the volume's, then the pitch's.
    random.PushFloats({-0.05f, 0.1f});
    engine::Random::SetDefault(&random);
    t.Audio.PlayClickSound();
    // The default must be reset before random goes out of scope, or later draws would go through a
    // dangling pointer.
    engine::Random::SetDefault(nullptr);
    const engine::AudioSource& click = *t.Audio.GetSound("Click")->source;
    // The scripted values are added to the configured 0.8 and 1.0, giving 0.75 and 1.1.
    EXPECT_FLOAT_EQ(click.Volume(), 0.8f - 0.05f);
    EXPECT_FLOAT_EQ(click.Pitch(), 1.0f + 0.1f);
    // No underrun means that the click drew no more than the two values pushed.
    EXPECT_EQ(random.Underruns(), 0u);
    float out[2 * 256];
    t.Mixer.Fill(out, 256);
    // Left sample of frame 200. The clip is 480 frames long, and at pitch 1.1 this is about its
    // frame 220, so the click is still sounding.
    EXPECT_GT(std::abs(out[2 * 200]), 0.0f);
}

}  // namespace

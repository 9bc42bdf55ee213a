// Sources mixed into the device buffer: tones come out at the gain of their group tree, loops wrap
// smoothly, pitch and clip rate set the heard frequency, and settings change safely while mixing.
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioMixerDescription;
using engine::AudioSource;

// Drives the mixer by calling Fill directly and measures the stereo buffers it returns. Tone makes
// clips with known samples, Mix renders a stretch of output, and Peak and CrossingsPerSecond
// reduce it to a level or a frequency. Each Fill moves the playing voices forward, so the order of
// Mix calls and setting changes is part of what a test checks. The fixture supplies the standard
// group tree and collects log lines, while some tests build small mixers of their own to run out
// of voices. The last test moves Fill to a second thread.
constexpr int DeviceRate = 48000;

// A sine of whole periods, so that it loops without a seam.
std::shared_ptr<const AudioClip> Tone(double frequency, int rate, int periods, float amplitude = 0.5f,
                                      int channels = 1) {
    // 44 periods of 440 Hz at 48000 make exactly 4800 frames. Where the count is not whole it is
    // rounded, as with 100 periods of 400 Hz at 22050: 5512.5 becomes 5513, and such a tone only
    // nearly meets its own start.
    const int frames = int(std::lround(periods * rate / frequency));
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * float(std::sin(2.0 * std::numbers::pi * frequency * i / rate));
        // The right channel is inverted, so swapped or blended channels would show up.
        for (int c = 0; c < channels; ++c) samples.push_back(c == 1 ? -v : v);
    }
    return std::make_shared<AudioClip>("tone", std::move(samples), channels, rate);
}

// Renders frames of interleaved stereo in Fill calls of at most chunk frames; the last may be
// shorter, as 4800 frames at 512 end with one of 192. The chunk size matters to some tests because
// volume glides over the length of one Fill. Calling it and ignoring the result just lets time
// pass.
std::vector<float> Mix(AudioMixer& mixer, int frames, int chunk = 512) {
    std::vector<float> out(2 * size_t(frames));
    for (int at = 0; at < frames; at += chunk) mixer.Fill(out.data() + 2 * at, std::min(chunk, frames - at));
    return out;
}

float Peak(const std::vector<float>& stereo, int channel) {
    float peak = 0.0f;
    // Samples alternate left and right, so channel is 0 or 1 and the step is 2.
    for (size_t i = size_t(channel); i < stereo.size(); i += 2) peak = std::max(peak, std::abs(stereo[i]));
    return peak;
}

// Sign changes of the left channel per second of output.
double CrossingsPerSecond(const std::vector<float>& stereo) {
    int crossings = 0;
    // Zero counts as positive, so a wave passing exactly through zero is counted once and not
    // twice. A tone changes sign twice per period, which is why the caller halves the result.
    for (size_t i = 2; i < stereo.size(); i += 2)
        if ((stereo[i - 2] < 0.0f) != (stereo[i] < 0.0f)) ++crossings;
    return crossings / (double(stereo.size() / 2) / DeviceRate);
}

class AudioMixing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { _lines.emplace_back(line); });
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // mixer without its groups.
        ASSERT_TRUE(_mixer.Build(AudioMixerDescription::Standard()));
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    // Each test gets its own fixture and mixer, so volumes set in one do not reach another.
    AudioMixer _mixer{DeviceRate};
    std::vector<std::string> _lines;
};

TEST_F(AudioMixing, ToneAtZeroDecibelsComesOutSampleForSample) {
    const auto tone = Tone(440.0, DeviceRate, 44);
    AudioSource source(_mixer);
    // Clip and device share a rate and pitch is 1, so each output frame is one clip frame. The
    // comparison starts at frame 0, so a fade-in would fail it, and a mono clip has to reach both
    // sides at full level.
    source.SetClip(tone);
    source.SetOutput(_mixer.FindGroup("SFX"));
    source.Play();
    const std::vector<float> out = Mix(_mixer, tone->Frames());
    for (int i = 0; i < tone->Frames(); ++i) {
        ASSERT_FLOAT_EQ(out[2 * size_t(i)], tone->Sample(i, 0)) << i;
        ASSERT_FLOAT_EQ(out[2 * size_t(i) + 1], tone->Sample(i, 0)) << i;
    }
}

TEST_F(AudioMixing, StereoClipKeepsItsChannels) {
    const auto tone = Tone(300.0, DeviceRate, 10, 0.5f, 2);
    AudioSource source(_mixer);
    source.SetClip(tone);
    // No output group is set, and the clip must still come out at its full level.
    source.Play();
    const std::vector<float> out = Mix(_mixer, tone->Frames());
    for (int i = 0; i < tone->Frames(); ++i) {
        ASSERT_FLOAT_EQ(out[2 * size_t(i)], tone->Sample(i, 0));
        ASSERT_FLOAT_EQ(out[2 * size_t(i) + 1], tone->Sample(i, 1));
    }
}

TEST_F(AudioMixing, GroupAndMasterVolumesMultiplyThroughTheTree) {
    struct Case {
        const char* parameter;  // the group the source plays through is set by this parameter
        const char* group;
        float groupDb;
        float masterDb;
        float volume;
        float expectedPeak;
    };
    // -6.0206 dB is a gain of one half. The fourth row multiplies the tone's 0.5 by a half for the
    // group, a half for the master and 0.5 for the source: 0.0625. At -80 dB and below the gain is
    // exactly zero.
    const std::vector<Case> cases = {
        {"SFXVol", "SFX", 0.0f, 0.0f, 1.0f, 0.5f},
        {"SFXVol", "SFX", -6.0206f, 0.0f, 1.0f, 0.25f},
        {"MusicVol", "Music", 0.0f, -6.0206f, 1.0f, 0.25f},
        {"MusicVol", "Music", -6.0206f, -6.0206f, 0.5f, 0.0625f},
        {"NotificationVol", "Notification", 6.0206f, 0.0f, 1.0f, 1.0f},
        {"SFXVol", "SFX", -80.0f, 0.0f, 1.0f, 0.0f},
        {"SFXVol", "SFX", 0.0f, -80.0f, 1.0f, 0.0f},
        {"SFXVol", "SFX", -200.0f, 0.0f, 1.0f, 0.0f},
    };
    // At 480 Hz a period is 100 frames, so frame 25 falls on the crest and the measured peak is
    // the true amplitude.
    const auto tone = Tone(480.0, DeviceRate, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.groupDb) + " master " + std::to_string(c.masterDb));
        // Both volumes are set before the source plays, so the peak measures the final level and
        // not a glide from the previous row.
        ASSERT_TRUE(_mixer.SetFloat(c.parameter, c.groupDb));
        ASSERT_TRUE(_mixer.SetFloat("MasterVol", c.masterDb));
        AudioSource source(_mixer);
        source.SetClip(tone);
        source.SetVolume(c.volume);
        source.SetOutput(_mixer.FindGroup(c.group));
        source.Play();
        const std::vector<float> out = Mix(_mixer, tone->Frames());
        EXPECT_NEAR(Peak(out, 0), c.expectedPeak, 1e-3);
        EXPECT_NEAR(Peak(out, 1), c.expectedPeak, 1e-3);
        if (c.expectedPeak == 0.0f) {
            // The tolerance above would let a faint remainder through; a muted group has to give
            // true zeros.
            EXPECT_EQ(Peak(out, 0), 0.0f);
        }
        // The next row may use another group, so this one goes back to 0 dB. The master needs no
        // reset because each row sets it.
        ASSERT_TRUE(_mixer.SetFloat(c.parameter, 0.0f));
    }
    // A sibling group's volume leaves this one alone.
    ASSERT_TRUE(_mixer.SetFloat("MusicVol", -80.0f));
    AudioSource sfx(_mixer);
    sfx.SetClip(tone);
    sfx.SetOutput(_mixer.FindGroup("SFX"));
    sfx.Play();
    EXPECT_NEAR(Peak(Mix(_mixer, tone->Frames()), 0), 0.5f, 1e-3);
}

TEST_F(AudioMixing, ExposedParametersReadBackAndUnknownNamesFail) {
    float db = 1.0f;
    EXPECT_TRUE(_mixer.SetFloat("MusicVol", -6.5f));
    EXPECT_TRUE(_mixer.GetFloat("MusicVol", db));
    EXPECT_EQ(db, -6.5f);
    EXPECT_EQ(_mixer.FindGroup("Music")->VolumeDb(), -6.5f);
    // Values below the floor are stored as -80, and that is what reads back.
    EXPECT_TRUE(_mixer.SetFloat("MasterVol", -300.0f));
    EXPECT_TRUE(_mixer.GetFloat("MasterVol", db));
    EXPECT_EQ(db, -80.0f);
    // Parameters have names of their own: a group's name is not accepted, and case matters.
    EXPECT_FALSE(_mixer.SetFloat("Music", 0.0f));
    EXPECT_FALSE(_mixer.GetFloat("musicvol", db));
    // NaN is refused, and the earlier value of 0 stays.
    EXPECT_FALSE(_mixer.SetFloat("SFXVol", std::nanf("")));
    EXPECT_TRUE(_mixer.GetFloat("SFXVol", db));
    EXPECT_EQ(db, 0.0f);
}

TEST_F(AudioMixing, DecibelsConvertToGain) {
    EXPECT_FLOAT_EQ(engine::DecibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(engine::DecibelsToGain(-20.0f), 0.1f, 1e-7);
    EXPECT_NEAR(engine::DecibelsToGain(-6.0206f), 0.5f, 1e-5);
    // Just above the floor the gain is still about 0.0001, so the step to exact zero comes at -80
    // dB itself.
    EXPECT_NEAR(engine::DecibelsToGain(-79.9f), 1.0116e-4f, 1e-7);
    EXPECT_EQ(engine::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(engine::DecibelsToGain(-1000.0f), 0.0f);
}

TEST_F(AudioMixing, GroupsAreFoundByNameAndPath) {
    ASSERT_EQ(_mixer.FindGroup("SFX")->Path(), "Master/SFX");
    EXPECT_EQ(_mixer.FindGroup("SFX")->Parent(), &_mixer.Master());
    EXPECT_EQ(_mixer.Master().Children().size(), 3u);
    const auto sfx = _mixer.FindMatchingGroups("SFX");
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(sfx[0]->Name(), "SFX");
    // The match is against the whole path, so the root's name finds the root and its three
    // children. FindGroup above takes the bare name and gives null when nothing has it.
    EXPECT_EQ(_mixer.FindMatchingGroups("Master").size(), 4u);
    EXPECT_EQ(_mixer.FindGroup("Nope"), nullptr);
}

TEST_F(AudioMixing, BadDescriptionsLogOnceAndLeaveALoneMaster) {
    using G = engine::AudioMixerGroupDescription;
    using P = engine::AudioMixerParameterDescription;
    struct Case {
        const char* what;
        AudioMixerDescription description;
        const char* logged;
    };
    // Each group gives its name, its parent and its volume in decibels. A parent has to be
    // described before its children, so A under B fails when B comes later, even though B is
    // valid.
    const std::vector<Case> cases = {
        {"empty", {}, "no groups"},
        {"root with a parent", {{G{"Master", "Other", 0}}, {}}, "root"},
        {"second root", {{G{"Master", "", 0}, G{"Music", "", 0}}, {}}, "Music"},
        {"parent described later", {{G{"Master", "", 0}, G{"A", "B", 0}, G{"B", "Master", 0}}, {}}, "\"B\""},
        {"twice", {{G{"Master", "", 0}, G{"A", "Master", 0}, G{"A", "Master", 0}}, {}}, "twice"},
        {"unnamed", {{G{"Master", "", 0}, G{"", "Master", 0}}, {}}, "no name"},
        {"parameter to unknown group", {{G{"Master", "", 0}}, {P{"MusicVol", "Music"}}}, "MusicVol"},
        {"parameter twice", {{G{"Master", "", 0}}, {P{"V", "Master"}, P{"V", "Master"}}}, "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _lines.clear();
        AudioMixer mixer;
        EXPECT_FALSE(mixer.Build(c.description));
        ASSERT_EQ(_lines.size(), 1u);
        EXPECT_NE(_lines[0].find(c.logged), std::string::npos) << _lines[0];
        // Groups accepted before the error are dropped as well; what remains is a single root that
        // can still be played through.
        ASSERT_EQ(mixer.Groups().size(), 1u);
        EXPECT_EQ(mixer.Master().Name(), "Master");
        float db;
        EXPECT_FALSE(mixer.GetFloat("MusicVol", db));
    }
}

TEST_F(AudioMixing, RebuildingSendsEveryVoiceToTheNewRoot) {
    const auto tone = Tone(480.0, DeviceRate, 48);
    AudioSource source(_mixer);
    source.SetClip(tone);
    source.SetLoop(true);
    source.SetOutput(_mixer.FindGroup("Music"));
    // Muting Music first makes the move audible: the looping voice is silent until the rebuild
    // sends it to the root, where the tone's 0.5 comes through.
    ASSERT_TRUE(_mixer.SetFloat("MusicVol", -80.0f));
    source.Play();
    EXPECT_EQ(Peak(Mix(_mixer, 1000), 0), 0.0f);
    ASSERT_TRUE(_mixer.Build(AudioMixerDescription::Standard()));
    EXPECT_NEAR(Peak(Mix(_mixer, 1000), 0), 0.5f, 1e-3);
    source.SetVolume(0.5f);  // still routed to the old, gone group: goes to the root
    Mix(_mixer, 1000);       // the glide to the new volume
    EXPECT_NEAR(Peak(Mix(_mixer, 1000), 0), 0.25f, 1e-3);
}

TEST_F(AudioMixing, LoopWrapsWithoutADiscontinuity) {
    // 100 Hz at 48 kHz: the steepest step between samples is 2*pi*100/48000 of the amplitude.
    const auto tone = Tone(100.0, DeviceRate, 3, 0.8f);
    AudioSource source(_mixer);
    source.SetClip(tone);
    source.SetLoop(true);
    source.Play();
    // Odd chunk sizes put the wrap in the middle of a buffer as well as on its edge.
    const std::vector<float> out = Mix(_mixer, tone->Frames() * 5, 333);
    // For an amplitude of 0.8 the limit is about 0.0106, including one percent for rounding. A
    // jump at the seam would be larger than the wave's own steepest step.
    const float maxStep = 0.8f * float(2.0 * std::numbers::pi * 100.0 / DeviceRate) * 1.01f;
    for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(std::abs(out[i] - out[i - 2]), maxStep) << i / 2;
    EXPECT_TRUE(source.IsPlaying());
    // Silence would also pass the step check, so the peak shows that the tone was really there.
    EXPECT_NEAR(Peak(out, 0), 0.8f, 1e-3);
}

TEST_F(AudioMixing, ResampledLoopWrapsWithoutADiscontinuity) {
    // A 22050 Hz loop read at 48 kHz with a pitch that never lands on a whole sample.
    const auto tone = Tone(147.0, 22050, 2, 0.8f);
    AudioSource source(_mixer);
    source.SetClip(tone);
    source.SetLoop(true);
    // Each output frame moves 22050 / 48000 * 1.37, about 0.629, clip frames. Near the end of the
    // 300-frame loop the reader therefore has to blend the last frame with the first.
    source.SetPitch(1.37f);
    source.Play();
    const std::vector<float> out = Mix(_mixer, DeviceRate / 2, 480);
    // Pitch steepens the wave, so it enters the limit; five percent is left for the error of
    // blending between samples.
    const float maxStep = 0.8f * float(2.0 * std::numbers::pi * 147.0 * 1.37 / DeviceRate) * 1.05f;
    for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(std::abs(out[i] - out[i - 2]), maxStep) << i / 2;
}

TEST_F(AudioMixing, PitchAndClipRateSetTheHeardFrequency) {
    struct Case {
        double toneHz;
        int clipRate;
        float pitch;
        double heardHz;
    };
    // A clip's own rate must not change what is heard: 400 Hz stored at 22050 stays 400 Hz, and
    // only the pitch factor scales it.
    const std::vector<Case> cases = {
        {400.0, 48000, 1.0f, 400.0}, {400.0, 48000, 2.0f, 800.0}, {400.0, 48000, 0.5f, 200.0},
        {400.0, 22050, 1.0f, 400.0}, {400.0, 22050, 1.5f, 600.0}, {250.0, 96000, 1.0f, 250.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toneHz) + " Hz at " + std::to_string(c.clipRate) + " pitch " + std::to_string(c.pitch));
        // The source ends with each round, taking its looping voice along, so tones from different
        // rows never overlap.
        AudioSource source(_mixer);
        source.SetClip(Tone(c.toneHz, c.clipRate, 100));
        source.SetLoop(true);
        source.SetPitch(c.pitch);
        source.Play();
        // The tolerance of 2 Hz covers part periods at the ends of the second and the rounded
        // length of some tones.
        EXPECT_NEAR(CrossingsPerSecond(Mix(_mixer, DeviceRate)) / 2.0, c.heardHz, 2.0);
    }
}

TEST_F(AudioMixing, ClipWithoutLoopEndsAndPlayRestartsIt) {
    const auto tone = Tone(480.0, DeviceRate, 10);  // 1000 frames
    AudioSource source(_mixer);
    source.SetClip(tone);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The 1000-frame clip ends inside the fourth chunk of 256, so the rest of that buffer has to
    // be zeros as well as the later ones.
    std::vector<float> out = Mix(_mixer, 1500, 256);
    EXPECT_FALSE(source.IsPlaying());
    for (size_t i = 2 * 1000; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;

    source.Play();
    out = Mix(_mixer, 400);
    source.Play();  // again from the top, not from frame 400
    out = Mix(_mixer, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * size_t(i)], tone->Sample(i, 0));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Mix(_mixer, 512), 0), 0.0f);
}

TEST_F(AudioMixing, PauseKeepsThePlaceInTheClip) {
    const auto tone = Tone(480.0, DeviceRate, 10);
    AudioSource source(_mixer);
    source.SetClip(tone);
    source.Play();
    // The chunk is given as 300 so that a single Fill moves the clip to exactly that frame.
    Mix(_mixer, 300, 300);
    source.Pause();
    // Time spent paused must not move the position: the resumed sound starts at frame 300, not
    // 812.
    EXPECT_EQ(Peak(Mix(_mixer, 512), 0), 0.0f);
    source.UnPause();
    const std::vector<float> out = Mix(_mixer, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * size_t(i)], tone->Sample(300 + i, 0));
}

TEST_F(AudioMixing, VolumeChangesGlideAcrossOneBuffer) {
    // A clip of constant ones makes each output sample equal to the gain, so the glide can be read
    // directly.
    const std::vector<float> ones(4800, 1.0f);
    AudioSource source(_mixer);
    source.SetClip(std::make_shared<AudioClip>("dc", ones, 1, DeviceRate));
    source.SetLoop(true);
    source.SetVolume(0.0f);
    source.Play();
    // This Fill settles the voice at zero. The change that follows then has a starting level to
    // glide from.
    Mix(_mixer, 100, 100);
    source.SetVolume(1.0f);
    const std::vector<float> out = Mix(_mixer, 200, 100);
    for (int i = 1; i < 100; ++i) EXPECT_GT(out[2 * size_t(i)], out[2 * size_t(i - 1)]);
    // The glide lasts one Fill, here 100 frames: it reaches the target on the last of them, and
    // the second buffer stays there.
    EXPECT_FLOAT_EQ(out[2 * 99], 1.0f);
    EXPECT_FLOAT_EQ(out[2 * 150], 1.0f);
}

TEST_F(AudioMixing, OneShotsPlayOnTopAndGiveTheirVoicesBack) {
    const std::vector<float> quarter(100, 0.25f);
    const auto blip = std::make_shared<AudioClip>("blip", quarter, 1, DeviceRate);
    // Four voices are enough for the looping clip and two one-shots, but not for the twenty that
    // follow unless finished ones are given back.
    AudioMixer mixer(DeviceRate, 4);
    AudioSource source(mixer);
    source.SetClip(std::make_shared<AudioClip>("bed", std::vector<float>(1000, 0.25f), 1, DeviceRate));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(blip, 2.0f);  // 0.25 * 0.5 * 2
    source.PlayOneShot(blip, 1.0f);
    std::vector<float> out(2 * 200);
    mixer.Fill(out.data(), 200);
    // The bed gives 0.25 * 0.5 = 0.125. The source's volume scales its one-shots too, so they add
    // 0.25 and 0.125. By frame 150 the 100-frame blips are over and only the bed is left.
    EXPECT_FLOAT_EQ(out[0], 0.125f + 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(out[2 * 150], 0.125f);
    // Many more one-shots than voices, each ending before the next: the slots come back.
    for (int i = 0; i < 20; ++i) {
        source.PlayOneShot(blip, 1.0f);
        mixer.Fill(out.data(), 200);
        EXPECT_FLOAT_EQ(out[0], 0.25f) << i;
    }
    // A sound dropped for lack of a voice would have logged a warning.
    EXPECT_TRUE(_lines.empty());
    source.PlayOneShot(blip, 1.0f);
    source.Stop();  // takes its one-shots with it
    mixer.Fill(out.data(), 10);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(AudioMixing, FullMixerDropsSoundsWithOneWarning) {
    AudioMixer mixer(DeviceRate, 2);
    // Each source takes up a voice even when it never plays, so the first two fill this mixer and
    // the third gets none.
    AudioSource a(mixer), b(mixer), c(mixer);
    c.SetClip(Tone(480.0, DeviceRate, 10));
    c.Play();
    c.PlayOneShot(Tone(480.0, DeviceRate, 10));
    EXPECT_FALSE(c.IsPlaying());
    // Both the clip and the one-shot are dropped, yet only one line is logged.
    EXPECT_EQ(_lines.size(), 1u);
    std::vector<float> out(2 * 64);
    mixer.Fill(out.data(), 64);
    EXPECT_EQ(Peak(out, 0), 0.0f);
}

TEST_F(AudioMixing, EmptyClipAndNoClipAreSilent) {
    AudioSource none(_mixer), empty(_mixer);
    empty.SetClip(std::make_shared<AudioClip>("empty", std::vector<float>{}, 1, DeviceRate));
    // Playing with no clip set has to be harmless, and so does a clip without frames, which gives
    // the mixer nothing to wrap around.
    none.Play();
    empty.Play();
    empty.PlayOneShot(std::make_shared<AudioClip>("empty", std::vector<float>{}, 1, DeviceRate));
    EXPECT_EQ(Peak(Mix(_mixer, 256), 0), 0.0f);
}

TEST_F(AudioMixing, MainThreadChangesWhileTheAudioThreadMixes) {
    std::atomic<bool> done = false;
    std::atomic<int> fills = 0;
    // Not atomic, because only the audio thread touches it until join, and the main thread reads
    // it after that.
    float worst = 0.0f;
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done.load()) {
            _mixer.Fill(out.data(), 256);
            for (const float s : out) worst = std::max(worst, std::abs(s));
            fills.fetch_add(1);
        }
    });
    std::vector<std::shared_ptr<const AudioClip>> clips = {Tone(200.0, 22050, 20), Tone(300.0, 48000, 20),
                                                           Tone(500.0, 44100, 5, 0.3f, 2)};
    // Waiting for at least 50 fills as well as 2000 rounds makes sure the two threads really
    // overlap, even if the audio thread starts late.
    for (int round = 0; round < 2000 || fills.load() < 50; ++round) {
        // The source lives for one round, so its voices are also released while Fill may be
        // running.
        AudioSource source(_mixer);
        source.SetClip(clips[size_t(round) % clips.size()]);
        source.SetLoop(round % 2 == 0);
        source.SetPitch(0.5f + float(round % 7) * 0.25f);
        source.SetOutput(_mixer.FindGroup(round % 3 == 0 ? "Music" : "SFX"));
        source.Play();
        source.PlayOneShot(clips[size_t(round + 1) % clips.size()], 0.5f);
        _mixer.SetFloat("SFXVol", -float(round % 40));
        source.SetClip(clips[size_t(round + 2) % clips.size()]);  // swapped away while it may be mixed
        source.Play();
        // This can give up the test's last reference to a clip, so the memory has to stay valid
        // for as long as a running Fill reads from it.
        clips[size_t(round) % clips.size()] = Tone(200.0 + round % 50, 22050, 20);  // drops the old clip
        if (round % 5 == 0) source.Stop();
    }
    // The flag has to be set before join, or the audio thread would never leave its loop.
    done = true;
    audio.join();
    // A round has at most a clip at 0.5 and a one-shot at 0.5 * 0.5, together 0.75, and no group
    // is raised above 0 dB. A peak over 1 would point to leftover voices or damaged samples.
    EXPECT_LE(worst, 1.0f);
    // All sources are gone by now, so a voice still in use would be one that was never given back.
    EXPECT_EQ(_mixer.VoicesInUse(), 0);
}

}  // namespace

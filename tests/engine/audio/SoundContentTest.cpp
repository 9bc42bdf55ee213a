// The shipped sounds: every one the game plays is there and readable, loops close without a click,
// the music is long enough, and the cab's engine sounds are duller than the ones heard outside.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace {

using engine::AudioClip;

std::shared_ptr<AudioClip> LoadSound(const std::string& name, std::vector<std::string>& lines) {
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto clip = AudioClip::Load(std::string(TUBELINE_CONTENT_DIR) + "/sounds/" + name + ".wav");
    engine::Log::SetSink(nullptr);
    return clip;
}

std::vector<float> Steps(const AudioClip& clip) {
    std::vector<float> steps;
    for (int i = 1; i < clip.Frames(); ++i) steps.push_back(std::abs(clip.Sample(i, 0) - clip.Sample(i - 1, 0)));
    return steps;
}

// How much of the sound is in its fast changes: the first difference's RMS over the signal's.
double Brightness(const AudioClip& clip) {
    double signal = 0.0, change = 0.0;
    for (int i = 1; i < clip.Frames(); ++i) {
        signal += double(clip.Sample(i, 0)) * clip.Sample(i, 0);
        const double d = clip.Sample(i, 0) - clip.Sample(i - 1, 0);
        change += d * d;
    }
    return std::sqrt(change / signal);
}

struct Sound {
    const char* name;
    bool loop;
    double minSeconds;
};

const std::vector<Sound> Sounds = {
    {"Click", false, 0.01},        {"Reward", false, 0.3},        {"TrainBrakes", true, 1.0},
    {"Music", true, 20.0},         {"MusicOnStop", true, 20.0},   {"Engine1Ext", true, 1.0},
    {"Engine1Int", true, 1.0},     {"Engine2Ext", true, 1.0},     {"Engine2Int", true, 1.0},
    {"Engine3Ext", true, 1.0},     {"Engine3Int", true, 1.0},     {"Engine4Ext", true, 1.0},
    {"Engine4Int", true, 1.0},
};

TEST(SoundContent, EverySoundIsThereAndSmall) {
    for (const Sound& s : Sounds) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> lines;
        const auto clip = LoadSound(s.name, lines);
        EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines[0]);
        EXPECT_GE(clip->LengthSeconds(), s.minSeconds);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_LE(clip->SampleRate(), 22050);
        float peak = 0.0f;
        for (const float v : clip->Samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 0.99f);  // headroom: nothing clipped
    }
}

TEST(SoundContent, LoopsCloseWithoutAClickAndEffectsEndInSilence) {
    for (const Sound& s : Sounds) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> lines;
        const auto clip = LoadSound(s.name, lines);
        ASSERT_GT(clip->Frames(), 100);
        const float seam = std::abs(clip->Sample(0, 0) - clip->Sample(clip->Frames() - 1, 0));
        if (s.loop) {
            // A click is a jump far beyond the sound's own steps; the seam must look like any other step.
            std::vector<float> steps = Steps(*clip);
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            EXPECT_LE(seam, steps[steps.size() * 999 / 1000]);
        } else {
            EXPECT_LT(std::abs(clip->Sample(0, 0)), 0.01f);
            EXPECT_LT(std::abs(clip->Sample(clip->Frames() - 1, 0)), 0.01f);
        }
    }
}

TEST(SoundContent, CabEngineSoundsAreMuffled) {
    for (int band = 1; band <= 4; ++band) {
        SCOPED_TRACE(band);
        std::vector<std::string> lines;
        const auto outside = LoadSound("Engine" + std::to_string(band) + "Ext", lines);
        const auto inside = LoadSound("Engine" + std::to_string(band) + "Int", lines);
        EXPECT_LT(Brightness(*inside), Brightness(*outside) * 0.9);
    }
}

TEST(SoundContent, EngineBandsGetBrighterWithSpeed) {
    std::vector<std::string> lines;
    double previous = 0.0;
    for (int band = 1; band <= 4; ++band) {
        const double b = Brightness(*LoadSound("Engine" + std::to_string(band) + "Ext", lines));
        EXPECT_GT(b, previous) << band;
        previous = b;
    }
}

}  // namespace

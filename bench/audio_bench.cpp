// Cost of the software mix: sixteen looping sources for one second of 48 kHz stereo.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"

namespace {

// Both channels of a stereo clip get the same value, interleaved frame by frame. Two seconds of a
// whole-number frequency hold a whole number of cycles, so the end of the clip meets its start
// without a step when it loops.
std::shared_ptr<const engine::AudioClip> Tone(double hz, int rate, int channels) {
    std::vector<float> samples;
    const int frames = rate * 2;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(0.05f * float(std::sin(2.0 * std::numbers::pi * hz * i / rate)));
    return std::make_shared<engine::AudioClip>("tone", std::move(samples), channels, rate);
}

void BM_MixAudio(benchmark::State& state) {
    constexpr int Rate = 48000;
    constexpr int Chunk = 512;  // a typical device buffer
    engine::AudioMixer mixer(Rate);
    mixer.Build(engine::AudioMixerDescription::Standard());
    // Declared after the mixer the sources were built on, so they are destroyed before it.
    std::vector<std::unique_ptr<engine::AudioSource>> sources;
    for (int i = 0; i < 16; ++i) {
        auto source = std::make_unique<engine::AudioSource>(mixer);
        // Mostly 22050 Hz mono effects, as the game ships, with a few stereo and device-rate clips.
        source->SetClip(Tone(110.0 * (i + 1), i % 4 == 3 ? Rate : 22050, i % 5 == 4 ? 2 : 1));
        // The clips last about two seconds at their own rate and the timed loop may mix far more.
        // Without looping, the later iterations would measure finished sources.
        source->SetLoop(true);
        // From 0.8 for the first source to 1.55 for the sixteenth.
        source->SetPitch(0.8f + 0.05f * float(i));
        source->SetVolume(0.5f);
        source->SetOutput(mixer.FindGroup(i % 2 ? "SFX" : "Music"));
        source->Play();
        sources.push_back(std::move(source));
    }
    std::vector<float> out(2 * Chunk);
    for (auto _ : state) {
        for (int at = 0; at < Rate; at += Chunk) {
            // 48,000 is not a multiple of 512: 93 full chunks leave a last one of 384 frames. The
            // buffer holds two samples for each frame.
            mixer.Fill(out.data(), std::min(Chunk, Rate - at));
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    // Inverted, this rate is the time per iteration divided by 0.01. One iteration mixes one
    // second, so 3 ms of work reads as 0.3 percent.
    state.counters["share_of_real_time_%"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixAudio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

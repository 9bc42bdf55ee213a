// The game's audio through a real sound device (SDL's disk driver writes the mix to a file): a
// played click is in the output, and a muted master leaves the output silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "Configs/AudiosConfig.h"
#include "Controllers/AudioController.h"
#include "engine/AudioMixer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "window/WindowTestSupport.h"

namespace {

using namespace windowtest;

// The shipped sounds on a device writing to file, with the controller on a scene object.
class DeviceAudio {
public:
    explicit DeviceAudio(const std::string& fileName) : _file(TempDir() / fileName), _engine(_headless) {
        std::filesystem::remove(_file);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        _device = engine::CreateWindowPlatform({"audio controller test", 64, 64});
        if (!_device || _device->AudioSampleRate() <= 0) return;
        Rate = _device->AudioSampleRate();
        _mixer.SetSampleRate(Rate);
        _mixer.Build(engine::AudioMixerDescription::Standard());
        auto loaded = AudiosConfig::Load(std::string(TUBELINE_CONTENT_DIR) + "/config/AudiosConfig.json",
                                         TUBELINE_CONTENT_DIR, _mixer);
        if (!loaded) {
            ADD_FAILURE() << loaded.Error;
            return;
        }
        Config = std::move(*loaded.Value);
        for (SoundConfig& sound : Config.sounds) sound.volumeFluctuation = sound.pitchFluctuation = 0.0f;
        _engine.Scenes().Register("Audio", [](engine::Scene& s) { s.CreateGameObject("Bootstrap"); });
        _engine.Scenes().LoadScene("Audio");
        Audio.Init(Config, _engine.Scenes().ActiveScene().RootObjects().front()->Transform());
    }
    ~DeviceAudio() {
        if (_device) _device->SetAudioFill({});
    }
    bool Ready() const { return Rate > 0 && !Config.sounds.empty(); }

    // From here on the device mixes the game's sounds.
    void Connect() {
        _device->SetAudioFill([this](float* out, int frames) {
            _mixer.Fill(out, frames);
            std::lock_guard lock(_mutex);
            _produced += frames;
            _more.notify_all();
        });
    }
    // Waits until the device has taken that many more frames of the mix.
    bool MixMore(long long frames) {
        std::unique_lock lock(_mutex);
        const long long until = _produced + frames;
        // The bound only guards against a device that never asks; it does not pace the test.
        return _more.wait_for(lock, std::chrono::seconds(30), [&] { return _produced >= until; });
    }
    // Closes the device and reads back its left channel.
    std::vector<float> Output() {
        _device.reset();
        std::ifstream in(_file, std::ios::binary);
        std::vector<float> stereo(std::filesystem::file_size(_file) / sizeof(float));
        in.read(reinterpret_cast<char*>(stereo.data()), std::streamsize(stereo.size() * sizeof(float)));
        std::vector<float> left;
        for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }

    int Rate = 0;
    AudiosConfig Config;
    AudioController::Volumes Volumes;
    AudioController Audio{[this] { return Volumes; }};

private:
    std::filesystem::path _file;
    engine::AudioMixer _mixer;
    std::unique_ptr<engine::Platform> _device;
    engine::HeadlessPlatform _headless;
    engine::Engine _engine;
    std::mutex _mutex;
    std::condition_variable _more;
    long long _produced = 0;
};

const SoundConfig& Named(const AudiosConfig& config, const std::string& name) {
    return *std::find_if(config.sounds.begin(), config.sounds.end(), [&](const SoundConfig& s) { return s.name == name; });
}

TEST(AudioControllerDevice, APlayedClickIsInTheMix) {
    DeviceAudio audio("click.raw");
    if (!audio.Ready()) GTEST_SKIP() << "no display or no audio device";
    audio.Volumes = {0.0f, 1.0f};  // music off, so the click is alone
    audio.Audio.OnVolumeChange();
    audio.Connect();
    ASSERT_TRUE(audio.MixMore(audio.Rate / 10));
    audio.Audio.PlayClickSound();
    ASSERT_TRUE(audio.MixMore(audio.Rate / 2));
    const std::vector<float> left = audio.Output();

    // The clip as the mixer plays it: resampled to the device, at the sound's volume.
    const SoundConfig& click = Named(audio.Config, "Click");
    const engine::AudioClip& clip = *click.clip;
    const double step = double(clip.SampleRate()) / audio.Rate;
    std::vector<float> expected;
    for (double at = 0.0; at < clip.Frames() - 1; at += step) {
        const int i = int(at);
        const float frac = float(at - i);
        expected.push_back((clip.Sample(i, 0) + (clip.Sample(i + 1, 0) - clip.Sample(i, 0)) * frac) * click.volume);
    }
    const auto first = std::find_if(left.begin(), left.end(), [](float v) { return v != 0.0f; });
    ASSERT_NE(first, left.end()) << "the output is silent";
    const long start = long(first - left.begin());
    EXPECT_GT(start, audio.Rate / 20) << "nothing before the click";
    // The clip may begin with a few zeros; take the start that matches best.
    float bestError = 1.0f;
    for (long s = std::max(0L, start - 8); s <= start; ++s) {
        float error = 0.0f;
        for (std::size_t k = 0; k < expected.size() && s + long(k) < long(left.size()); ++k)
            error = std::max(error, std::abs(left[std::size_t(s) + k] - expected[k]));
        bestError = std::min(bestError, error);
    }
    EXPECT_LT(bestError, 1e-4f);
    const float peak = *std::max_element(expected.begin(), expected.end());
    EXPECT_GT(peak, 0.1f);
    // After it, silence again: no music, no engine sounds without a train.
    for (std::size_t k = std::size_t(start) + expected.size() + 16; k < left.size(); ++k)
        ASSERT_EQ(left[k], 0.0f) << "at " << k;
}

TEST(AudioControllerDevice, NothingIsAudibleWhileMuted) {
    DeviceAudio audio("muted.raw");
    if (!audio.Ready()) GTEST_SKIP() << "no display or no audio device";
    audio.Volumes = {1.0f, 1.0f};
    audio.Audio.OnVolumeChange();
    audio.Audio.ToggleMute(false);
    audio.Connect();
    audio.Audio.PlayClickSound();
    audio.Audio.PlayBrakeTrain();
    audio.Audio.Play("Reward");
    ASSERT_TRUE(audio.MixMore(audio.Rate / 2));
    const std::vector<float> left = audio.Output();
    ASSERT_GE(left.size(), std::size_t(audio.Rate / 2));
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](float v) { return v != 0.0f; }), 0);
}

}  // namespace

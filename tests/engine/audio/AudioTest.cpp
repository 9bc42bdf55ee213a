// The engine's mixer reaches the device: attached at the device's rate, silent without a device.
#include "engine/Audio.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"

namespace {

using engine::Audio;

// A device of a chosen rate that mixes when told to.
class DevicePlatform final : public engine::Platform {
public:
    // A rate of 0 stands for a platform with no audio device.
    explicit DevicePlatform(int rate) : _rate(rate) {}
    void PollEvents(std::vector<engine::InputEvent>&) override {}
    double RealTimeSeconds() override { return 0.0; }
    engine::Vector2 ScreenSize() const override { return {640.0f, 480.0f}; }
    engine::ScreenRect SafeArea() const override { return {{0.0f, 0.0f}, {640.0f, 480.0f}}; }
    void SetScreenSleep(bool) override {}
    void Present(const engine::RenderFrame&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    int AudioSampleRate() const override { return _rate; }
    void SetAudioFill(engine::AudioFill fill) override { _fill = std::move(fill); }

    bool HasFill() const { return bool(_fill); }
    // Starts from zeros, so a device without a fill gives silence rather than stale samples.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * size_t(frames), 0.0f);
        if (_fill) _fill(out.data(), frames);
        return out;
    }

private:
    int _rate;
    engine::AudioFill _fill;
};

TEST(Audio, EngineMixerHasTheStandardGroupsAndParameters) {
    engine::AudioMixer& mixer = Audio::Mixer();
    EXPECT_EQ(&mixer, &Audio::Mixer());
    ASSERT_NE(mixer.FindGroup("SFX"), nullptr);
    EXPECT_EQ(mixer.FindGroup("SFX")->Parent(), &mixer.Master());
    // Only receives the value; the check is that each name is known to the mixer.
    float db;
    for (const char* name : {"MasterVol", "MusicVol", "SFXVol", "NotificationVol"}) EXPECT_TRUE(mixer.GetFloat(name, db)) << name;
}

TEST(Audio, AttachedMixerPlaysThroughTheDeviceAtItsRate) {
    DevicePlatform device(44100);
    Audio::Attach(device);
    ASSERT_TRUE(device.HasFill());
    EXPECT_EQ(Audio::Mixer().SampleRate(), 44100);

    // One cycle of a 22050 Hz clip at a 44100 Hz device takes twice as many frames.
    std::vector<float> square;
    // The clip advances half a frame per output frame (22050 / 44100). Output frame 90 is clip
    // frame 45, in the high half; 110 is 55, in the low half; 199 is 99.5, still in the last
    // sample; 200 is the clip's end.
    for (int i = 0; i < 100; ++i) square.push_back(i < 50 ? 0.5f : -0.5f);
    engine::AudioSource source(Audio::Mixer());
    source.SetClip(std::make_shared<engine::AudioClip>("square", square, 1, 22050));
    source.Play();
    const std::vector<float> out = device.Mix(250);
    EXPECT_FLOAT_EQ(out[2 * 90], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 110], -0.5f);
    EXPECT_FLOAT_EQ(out[2 * 199], -0.5f);
    EXPECT_EQ(out[2 * 200], 0.0f);  // 200 frames of clip, then silence

    // The device is a local while the mixer is shared, so the fill is taken back before the device
    // goes out of scope.
    Audio::Detach(device);
    EXPECT_FALSE(device.HasFill());
    // Attach changed the shared mixer's rate; it is put back so later tests in the same process do
    // not inherit 44100.
    Audio::Mixer().SetSampleRate(48000);
}

TEST(Audio, NoDeviceMeansNoFill) {
    DevicePlatform none(0);
    // A rate of 0 makes Attach leave the platform without a callback.
    Audio::Attach(none);
    EXPECT_FALSE(none.HasFill());
}

}  // namespace

// A running scene with the audio controller on a bootstrap-like root, fed by test clips and a fake train.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Configs/AudiosConfig.h"
#include "Controllers/AudioController.h"
#include "Controllers/ITrainSpeedSource.h"
#include "engine/AudioMixer.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

namespace audio_test {

struct FakeTrain final : ITrainSpeedSource {
    float Speed = 0.0f;
    float CurrentSpeed() const override { return Speed; }
};

// Calls the controller's Update every frame, as the bootstrap does.
struct AudioDriver final : engine::Behaviour {
    AudioController* Audio = nullptr;
    void Update() override {
        if (Audio) Audio->Update();
    }
};

// A clip holding one value throughout, so the mix shows who is audible.
inline std::shared_ptr<const engine::AudioClip> Level(const std::string& name, float value, int frames = 4800) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(std::size_t(frames), value), 1, 48000);
}

// Frames of exactly 1/8 s, so volume steps add up without rounding.
constexpr double FrameTime = 0.125;

class AudioFixture {
public:
    AudioFixture() : Engine(Platform, Settings()) {
        Mixer.Build(engine::AudioMixerDescription::Standard());
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { Lines.emplace_back(line); });
        Engine.Scenes().Register("Audio", [](engine::Scene& s) { s.CreateGameObject("Bootstrap"); });
        Engine.Scenes().LoadScene("Audio");
        Root = Engine.Scenes().ActiveScene().RootObjects().front();
        Root->AddComponent<AudioDriver>().Audio = &Audio;
    }
    ~AudioFixture() { engine::Log::SetSink(nullptr); }

    // The five named sounds and two bands, [0, 40] and [40, 80], both fading over 10.
    AudiosConfig TwoBands() {
        AudiosConfig config;
        config.masterMixer = &Mixer;
        engine::AudioMixerGroup* sfx = Mixer.FindGroup("SFX");
        engine::AudioMixerGroup* music = Mixer.FindGroup("Music");
        config.sounds = {
            {"Click", Level("Click", 0.1f, 480), sfx, 0.8f, 0.0f, 1.0f, 0.0f},
            {"TrainBrakes", Level("TrainBrakes", 0.1f), sfx, 0.7f, 0.0f, 1.0f, 0.0f},
            {"Reward", Level("Reward", 0.1f), Mixer.FindGroup("Notification"), 0.9f, 0.0f, 1.0f, 0.0f},
            {"Music", Level("Music", 0.1f), music, 1.0f, 0.0f, 1.0f, 0.0f},
            {"MusicOnStop", Level("MusicOnStop", 0.1f), music, 0.6f, 0.0f, 1.0f, 0.0f},
        };
        config.TrainAudioConfigs = {
            {Level("Low outside", 0.25f), Level("Low inside", 0.5f), 40, 0, 10},
            {Level("High outside", 0.25f), Level("High inside", 0.5f), 80, 40, 10},
        };
        return config;
    }

    void Init(const AudiosConfig& config) { Audio.Init(config, Root->Transform()); }
    void Frames(int count) { Engine.RunFrames(count); }
    float Db(const char* parameter) const {
        float db = 1234.0f;
        Mixer.GetFloat(parameter, db);
        return db;
    }

    engine::AudioMixer Mixer;
    engine::HeadlessPlatform Platform;
    engine::Engine Engine;
    AudioController::Volumes Volumes;
    AudioController Audio{[this] { return Volumes; }};
    FakeTrain Train;
    engine::GameObject* Root = nullptr;
    std::vector<std::string> Lines;

private:
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.FixedFrameTime = FrameTime;
        return settings;
    }
};

}  // namespace audio_test

// One named sound joined with the audio source that plays it.
#pragma once

#include "Configs/AudiosConfig.h"
#include "engine/AudioSource.h"

class Sound {
public:
    // Copies the clip, group, volume and pitch into source; nothing plays until asked.
    Sound(SoundConfig config, engine::AudioSource& source);

    SoundConfig config;
    engine::AudioSource* source;

    // Once, on top of whatever the source plays, at a freshly varied volume and pitch.
    void Play(float volumeScale);
    // The same through another source, at scale 1.
    void PlayFromSource(engine::AudioSource& src) const;
    // From the start as a loop, at the base volume and pitch.
    void PlayMusic();
    void Stop();

private:
    void Vary(engine::AudioSource& target) const;
};

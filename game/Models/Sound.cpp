// A sound's plays: varied one-shots for effects, a steady loop for music.
#include "Models/Sound.h"

#include <utility>

#include "engine/Random.h"

// The source is borrowed, not owned, and must outlive this Sound. The body reads the member config
// because the parameter has been moved from.
Sound::Sound(SoundConfig soundConfig, engine::AudioSource& audioSource)
    : config(std::move(soundConfig)), source(&audioSource) {
    source->SetClip(config.clip);
    source->SetOutput(config.output);
    source->SetVolume(config.volume);
    source->SetPitch(config.pitch);
}

void Sound::Vary(engine::AudioSource& target) const {
    engine::RandomSource& random = engine::Random::Default();
    // Drawn around the configured value, not the current one, so variations never add up: 0.8 with
    // a fluctuation of 0.1 stays about 0.7 to 0.9.
    target.SetVolume(config.volume + random.Range(-config.volumeFluctuation, config.volumeFluctuation));
    target.SetPitch(config.pitch + random.Range(-config.pitchFluctuation, config.pitchFluctuation));
}

void Sound::Play(float volumeScale) {
    Vary(*source);
    source->PlayOneShot(config.clip, volumeScale);
}

void Sound::PlayFromSource(engine::AudioSource& src) const {
    Vary(src);
    src.PlayOneShot(config.clip, 1.0f);
}

void Sound::PlayMusic() {
    // Undoes what an earlier Play may have varied on this same source.
    source->SetVolume(config.volume);
    source->SetPitch(config.pitch);
    source->SetLoop(true);
    source->Play();
}

void Sound::Stop() { source->Stop(); }

// A source is a handle on one voice of the mixer; it keeps its settings for the main thread's reads.
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace engine {

// Holds one voice in a mixer for as long as the object lives, and passes every change on to it.
// The setters write to _settings and then send the whole set through Push. Pausing takes its own
// path: ApplyPause joins the _paused flag with whether the source is live, and must run again
// whenever either changes.
AudioSource::AudioSource() : AudioSource(Audio::Mixer()) {}

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer), _voice(mixer.AddVoice(_settings)) {}

// The copy gets a voice of its own in the same mixer, so playback is not shared. _paused is copied
// too, but reaches the new voice only at the next ApplyPause.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _mixer(other._mixer),
      _settings(other._settings),
      _playOnAwake(other._playOnAwake),
      _paused(other._paused),
      _voice(_mixer.AddVoice(_settings)) {}

AudioSource::~AudioSource() { _mixer.RemoveVoice(_voice); }

void AudioSource::Push() { _mixer.SetVoice(_voice, _settings); }

void AudioSource::ApplyPause() {
    // A source outside any engine counts as heard; one inside an engine is held paused while not
    // live, even with _paused false.
    const bool heard = IsLive() || GetEngine() == nullptr;
    _mixer.SetVoicePaused(_voice, _paused || !heard);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _settings.Clip = std::move(clip);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    _settings.Loop = loop;
    Push();
}

void AudioSource::SetVolume(float volume) {
    // The finite test comes first because clamp would let NaN through: 1.5 becomes 1, while NaN
    // and infinity become 0.
    _settings.Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Push();
}

void AudioSource::SetPitch(float pitch) {
    _settings.Pitch = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f;
    Push();
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
    _settings.Output = group;
    Push();
}

void AudioSource::Play() {
    _paused = false;
    // The pause state goes first, so the voice does not start under an old pause.
    ApplyPause();
    _mixer.PlayVoice(_voice);
}

void AudioSource::Stop() { _mixer.StopVoice(_voice); }
bool AudioSource::IsPlaying() const { return _mixer.IsVoicePlaying(_voice); }

void AudioSource::Pause() {
    _paused = true;
    ApplyPause();
}

void AudioSource::UnPause() {
    _paused = false;
    ApplyPause();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // Unlike Play, this leaves _paused as it was.
    ApplyPause();
    _mixer.PlayOneShot(_voice, std::move(clip), volumeScale);
}

void AudioSource::EngineAwake() {
    // The engine's mixer follows the device of whichever engine its sources wake in.
    if (&_mixer == &Audio::Mixer())
        if (Engine* engine = GetEngine()) Audio::Attach(engine->GetPlatform());
    if (_playOnAwake && _settings.Clip) Play();
}

// The argument is unused: ApplyPause asks IsLive, which must already hold the new state.
void AudioSource::EngineLive(bool live) { ApplyPause(); }

}  // namespace engine

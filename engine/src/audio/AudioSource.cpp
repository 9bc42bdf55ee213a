// A source is a handle on one voice of the mixer; it keeps its settings for the main thread's reads.
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer), _voice(mixer.AddVoice(_settings)) {}

AudioSource::~AudioSource() { _mixer.RemoveVoice(_voice); }

void AudioSource::Push() { _mixer.SetVoice(_voice, _settings); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _settings.Clip = std::move(clip);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    _settings.Loop = loop;
    Push();
}

void AudioSource::SetVolume(float volume) {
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

void AudioSource::Play() { _mixer.PlayVoice(_voice); }
void AudioSource::Stop() { _mixer.StopVoice(_voice); }
bool AudioSource::IsPlaying() const { return _mixer.IsVoicePlaying(_voice); }
void AudioSource::Pause() { _mixer.SetVoicePaused(_voice, true); }
void AudioSource::UnPause() { _mixer.SetVoicePaused(_voice, false); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    _mixer.PlayOneShot(_voice, std::move(clip), volumeScale);
}

}  // namespace engine

// A player of one clip at a time through a mixer group, with loop, volume and pitch, plus one-shots.
#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Component.h"

namespace engine {

// On an object in a scene the source is heard only while it takes part in the frame: switching it
// or its object off pauses it where it is, switching back on carries on from there, so looping
// sounds under objects that come and go never restart or gap. A source on no object in any engine
// (tools, tests) is heard whenever it plays.
class AudioSource final : public Component {
public:
    // Plays through the engine's mixer (Audio::Mixer()).
    AudioSource();
    explicit AudioSource(AudioMixer& mixer);
    // The settings, on a voice of its own, not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // A new clip stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _settings.Clip; }
    void SetLoop(bool loop);
    bool Loop() const { return _settings.Loop; }
    // 0..1; changes glide over one mix buffer so they do not click.
    void SetVolume(float volume);
    float Volume() const { return _settings.Volume; }
    // Playback rate: 2 is an octave up and twice as fast; 0 holds still.
    void SetPitch(float pitch);
    float Pitch() const { return _settings.Pitch; }
    // Null plays through the mixer's root group.
    void SetOutput(AudioMixerGroup* group);
    AudioMixerGroup* Output() const { return _settings.Output; }
    // Starts the clip when the source first wakes in a running scene (its object first active).
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    bool PlayOnAwake() const { return _playOnAwake; }

    // Starts the clip from its beginning (again, if it was playing), undoing Pause.
    void Play();
    // Stops the clip and this source's one-shots.
    void Stop();
    // True from Play until Stop or, without loop, until the clip has run out; a source that is
    // switched off keeps this while it waits to be heard again.
    bool IsPlaying() const;
    // Plays clip once on top of whatever plays, at Volume() * volumeScale and the current pitch.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Paused sources keep their place in the clip and are silent.
    void Pause();
    void UnPause();

    AudioMixer& Mixer() const { return _mixer; }

private:
    void EngineAwake() override;
    void EngineLive(bool live) override;
    void Push();
    // Silent when paused by the caller, or switched off in a scene.
    void ApplyPause();

    AudioMixer& _mixer;
    AudioMixer::VoiceSettings _settings;
    bool _playOnAwake = true;
    bool _paused = false;  // by Pause(), apart from being switched off
    int _voice;
};

}  // namespace engine

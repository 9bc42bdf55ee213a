// A player of one clip at a time through a mixer group, with loop, volume and pitch, plus one-shots.
#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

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

    // Starts the clip from its beginning (again, if it was playing).
    void Play();
    // Stops the clip and this source's one-shots.
    void Stop();
    // True from Play until Stop or, without loop, until the clip has run out.
    bool IsPlaying() const;
    // Plays clip once on top of whatever plays, at Volume() * volumeScale and the current pitch.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Paused sources keep their place in the clip and are silent.
    void Pause();
    void UnPause();

private:
    void Push();

    AudioMixer& _mixer;
    AudioMixer::VoiceSettings _settings;
    int _voice;
};

}  // namespace engine

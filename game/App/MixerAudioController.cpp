// Volumes and mute on the mixer's exposed parameters.
#include "App/MixerAudioController.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioMixer.h"

// Turns the saved volume settings and the master mute into decibel values on the mixer. The
// settings are fetched through the callback at each volume change, not kept here, and the mute has
// its own parameter, so unmuting leaves the other volumes as they were.
MixerAudioController::MixerAudioController(engine::AudioMixer& mixer, std::function<Volumes()> savedVolumes)
    : _mixer(mixer), _savedVolumes(std::move(savedVolumes)) {}

// 0.5 gives about -6 dB; a setting above 1 is held at 0 dB, so it cannot amplify.
float MixerAudioController::ToDecibels(float value) {
    return 20.0f * std::log10(std::clamp(value, MinSoundValue, 1.0f));
}

void MixerAudioController::OnVolumeChange() {
    // Without a callback both volumes are 1, which is 0 dB.
    const Volumes volumes = _savedVolumes ? _savedVolumes() : Volumes{};
    _mixer.SetFloat("MusicVol", ToDecibels(volumes.MusicValue));
    const float sfx = ToDecibels(volumes.SFXValue);
    _mixer.SetFloat("NotificationVol", sfx);
    _mixer.SetFloat("SFXVol", sfx);
}

void MixerAudioController::ToggleMute(bool isON) { _mixer.SetFloat("MasterVol", isON ? SoundOn : SoundOff); }

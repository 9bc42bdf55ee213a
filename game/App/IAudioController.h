// What the bootstrap asks of the audio controller: saved volumes, the master mute, the per-frame step.
#pragma once

namespace engine {
class Transform;
}

class IAudioController {
public:
    virtual ~IAudioController() = default;
    // Places its audio sources under parent.
    virtual void Init(engine::Transform& parent) = 0;
    // Applies the saved volumes to the mixer.
    virtual void OnVolumeChange() = 0;
    // isON true: sound on; false: silence. Main thread only.
    virtual void ToggleMute(bool isON) = 0;
    virtual void Update() = 0;
};

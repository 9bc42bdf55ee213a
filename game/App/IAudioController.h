// What the bootstrap, the train and the screens ask of the audio controller: saved volumes, the master mute,
// the per-frame step, named sounds, the brake loop, the camera's side of the train and the train's speed.
#pragma once

#include <string_view>

namespace engine {
class Transform;
}
class ITrainSpeedSource;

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

    // A named sound of the audio configuration, once; an unknown name logs a warning and plays nothing.
    virtual void Play(std::string_view soundName) = 0;
    virtual void PlayClickSound() = 0;
    // The brake loop, while the brake is held.
    virtual void PlayBrakeTrain() = 0;
    virtual void PlayBrakeOffTrain() = 0;
    // True while the active camera is inside the cab: the cab's engine sounds play instead of the outside ones.
    virtual void ChangeAudioDependingOfCamera(bool isCameraInside) = 0;
    // The drive's train, while there is one; null outside the world. The source must outlive its registration:
    // the train clears it when it goes.
    virtual void SetTrainSpeedSource(const ITrainSpeedSource* trainSpeed) = 0;
};

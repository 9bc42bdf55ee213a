// The engine's one mixer, and its connection to the platform's audio device.
#pragma once

#include "engine/AudioMixer.h"
#include "engine/Platform.h"

namespace engine {

class Audio {
public:
    // Made on first use with the standard groups (Master: Music, SFX, Notification); lives until the
    // process ends, so a device thread that outlives the frame loop never mixes from a dead mixer.
    static AudioMixer& Mixer();
    // Mixes into the platform's device at its rate. A platform without a device (rate 0) stays silent.
    static void Attach(Platform& platform);
    // Takes the mixer off the device; the platform's fill is empty afterwards.
    static void Detach(Platform& platform);
};

}  // namespace engine

// Pausing with the object rather than stopping keeps looping sounds seamless across switches.
#include "Models/AudioSourceComponent.h"

void AudioSourceComponent::EngineLive(bool live) {
    if (live)
        _source->UnPause();
    else
        _source->Pause();
}

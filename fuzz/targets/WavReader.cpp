// The WAV reader: any bytes give a clip or a reason; a clip holds samples in -1..1 and survives
// being written as 16-bit PCM and read again.
#include <cmath>

#include "FuzzTargets.h"
#include "engine/AudioClip.h"

namespace fuzz {

void WavReader(std::string_view input) {
    std::shared_ptr<engine::AudioClip> clip;
    const std::string error = engine::AudioClip::TryDecode(input, "fuzz", clip);
    if (!error.empty()) {
        Require(clip == nullptr, "a refused file gives no clip");
        return;
    }
    Require(clip && (clip->Channels() == 1 || clip->Channels() == 2) && clip->SampleRate() > 0, "a clip has a shape");
    for (const float sample : clip->Samples()) Require(std::isfinite(sample) && std::fabs(sample) <= 1.0f, "samples lie in -1..1");
    std::shared_ptr<engine::AudioClip> again;
    Require(engine::AudioClip::TryDecode(clip->EncodeWav16(), "again", again).empty(), "a written clip reads back");
    Require(again->Frames() == clip->Frames() && again->Channels() == clip->Channels() &&
                again->SampleRate() == clip->SampleRate(),
            "a clip read back has its shape");
}

}  // namespace fuzz

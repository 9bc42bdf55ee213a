// An audio source living on a scene object: silent (and holding its place) while the object is
// inactive, playing on where it was when the object comes back.
#pragma once

#include <memory>

#include "engine/AudioSource.h"
#include "engine/Component.h"

class AudioSourceComponent final : public engine::Component {
public:
    explicit AudioSourceComponent(engine::AudioMixer& mixer) : _source(std::make_unique<engine::AudioSource>(mixer)) {}

    engine::AudioSource& Source() const { return *_source; }

private:
    void EngineLive(bool live) override;

    std::unique_ptr<engine::AudioSource> _source;
};

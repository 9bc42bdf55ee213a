// A tube whose entrance gate opens once, in front of the first train that comes.
#pragma once

#include "World/TubeView.h"

namespace engine {
class AnimationPlayer;
}

class TubeWithGateView : public TubeView {
public:
    // The clip of Animation that opens the gate.
    static constexpr const char* OpenClip = "Open";

    engine::AnimationPlayer* Animation = nullptr;

    // Plays the opening the first time; later calls do nothing.
    void OpenGate();
    bool IsOpen() const { return _isOpen; }

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    bool _isOpen = false;
};

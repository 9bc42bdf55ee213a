// Opening a tube's gate, once.
#include "World/TubeWithGateView.h"

#include "engine/AnimationPlayer.h"
#include "engine/ReferenceMap.h"

// The first call plays the clip and latches _isOpen; without an Animation the gate still counts as
// open.
void TubeWithGateView::OpenGate() {
    if (_isOpen) return;
    if (Animation) Animation->Play(OpenClip);
    _isOpen = true;
}

void TubeWithGateView::RemapReferences(const engine::ReferenceMap& map) {
    TubeView::RemapReferences(map);
    map.Remap(Animation);
}

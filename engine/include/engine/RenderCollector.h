// Implemented by components that put something into the frame's drawing (cameras, meshes, lights, UI).
#pragma once

#include "engine/RenderFrame.h"

namespace engine {

// A component that also derives from RenderCollector is asked to add to each frame while it is
// live (enabled on an active object of a running scene). Lower orders collect first.
class RenderCollector {
public:
    virtual ~RenderCollector() = default;
    virtual void CollectRender(RenderFrame& frame) = 0;
    virtual int RenderOrder() const { return 0; }
};

}  // namespace engine

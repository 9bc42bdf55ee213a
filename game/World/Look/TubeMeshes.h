// The glass tubes the track runs through, the rings that hold them, and the round gate of a gated tube.
#pragma once

#include <vector>

#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"

class TubeMeshes {
public:
    static constexpr float Radius = 3.4f;        // wide enough for every train, banked
    static constexpr float CentreHeight = 2.0f;  // the tube's axis above the rail tops

    // The glass's outside, through the track's frames.
    static engine::Mesh Glass(const std::vector<engine::SweepFrame>& frames);
    // A ring round the glass at each frame; accelerator tubes carry wider rings.
    static void AddRings(const std::vector<engine::SweepFrame>& frames, bool accelerator, engine::Mesh& into);
    // The gate's round door, standing across the track at the frame, centred on the tube's axis.
    static engine::Mesh GateDoor(const engine::SweepFrame& frame);
    // The collar round a gated tube's mouth, painted.
    static void AddGateCollar(const engine::SweepFrame& frame, engine::Mesh& into);
};

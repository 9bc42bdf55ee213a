// The colours of the painted parts of a location (track, platforms, pillars, scenery), given to the parts'
// vertices, so everything painted draws with one material and merges into few meshes.
#pragma once

#include "engine/Matrix4x4.h"
#include "engine/Mesh.h"
#include "engine/Vector.h"

enum class Swatch {
    Rail,
    Sleeper,
    Ballast,
    Deck,
    Concrete,
    PlatformEdge,
    SignBoard,
    SignFrame,
    Canopy,
    Steel,
    TubeRing,
    Pillar,
    Trunk,
    PineNeedles,
    Leaves,
    Rock,
    Wall,
    Roof,
    Window,
    Gate,
    Lamp,
};

class LookPalette {
public:
    // Gives every vertex of the mesh the swatch's colour.
    static void Paint(engine::Mesh& mesh, Swatch swatch);
    // Adds the part to into, painted with the swatch and moved by placement.
    static void AddPainted(engine::Mesh& into, engine::Mesh part, Swatch swatch,
                           const engine::Matrix4x4& placement = engine::Matrix4x4::Identity());
};

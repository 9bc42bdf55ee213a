// The colours of the painted parts of a location (track, platforms, pillars, scenery) in one small texture,
// so everything painted draws with one material and merges into few meshes.
#pragma once

#include <memory>

#include "engine/Mesh.h"
#include "engine/Texture.h"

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
    // The texture with every swatch; made once per call, small.
    static std::shared_ptr<const engine::Texture> MakeTexture();
    // The texture coordinate that shows a swatch's colour.
    static engine::Vector2 Uv(Swatch swatch);
    // Gives every vertex of the mesh the swatch's colour.
    static void Paint(engine::Mesh& mesh, Swatch swatch);
};

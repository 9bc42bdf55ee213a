// How a surface looks: a colour, an optional texture, and whether it is see-through.
#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// Renderers hold materials by shared pointer, so changing one changes every surface that uses it,
// and comparing pointers tells which material an object shows.
struct Material {
    std::string Name;
    engine::Color Color = engine::Color::White();  // multiplies the texture; alpha is opacity when Transparent
    std::shared_ptr<const Texture> MainTexture;    // none: the plain colour
    Vector2 TextureScale{1.0f, 1.0f};              // texture repeats per unit of the mesh's UVs
    bool Transparent = false;                       // blended, drawn after opaque surfaces, far to near
    engine::Color HorizonColor = engine::Color::White();  // as a sky: the colour at the horizon, Color above
};

}  // namespace engine

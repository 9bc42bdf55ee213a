// Textures the look paints by code: each pixel's colour from a function of where it is.
#pragma once

#include <functional>
#include <memory>

#include "engine/Texture.h"

// Pixels from (0, 0) at the top-left; colours are held to 0..1, and the texture is opaque.
std::shared_ptr<const engine::Texture> CodeTexture(int width, int height, engine::TextureWrap wrap,
                                                   const std::function<engine::Color(int x, int y)>& colourAt);

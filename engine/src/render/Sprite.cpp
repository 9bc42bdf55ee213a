// Sprites: a texture rectangle expressed as texture coordinates.
#include "engine/Sprite.h"

#include <algorithm>

namespace engine {

// Turns a pixel rectangle of a texture into normalised texture coordinates and a size in pixels.
// The constructors all funnel into the one that clips the rectangle to the texture, so the border
// constructor can measure its limits against the clipped size.
Sprite::Sprite(std::shared_ptr<const Texture> texture)
    : Sprite(texture, 0, 0, texture ? texture->Width() : 1, texture ? texture->Height() : 1) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, int x, int y, int w, int h)
    : _texture(texture ? std::move(texture) : Texture::Solid(Color::White(), TextureWrap::Clamp)) {
    const int width = _texture->Width();
    const int height = _texture->Height();
    const int x0 = std::clamp(x, 0, width);
    const int y0 = std::clamp(y, 0, height);
    // The right edge may not fall below x0, so a rectangle wholly outside the texture collapses to
    // zero size. On a 64-wide texture, x = -8 and w = 24 give edges 0 and 16, hence u from 0 to
    // 0.25.
    const int x1 = std::clamp(x + std::max(w, 0), x0, width);
    const int y1 = std::clamp(y + std::max(h, 0), y0, height);
    _uvMin = {static_cast<float>(x0) / static_cast<float>(width), static_cast<float>(y0) / static_cast<float>(height)};
    _uvMax = {static_cast<float>(x1) / static_cast<float>(width), static_cast<float>(y1) / static_cast<float>(height)};
    _pixelSize = {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, int x, int y, int w, int h, SpriteBorder border)
    : Sprite(std::move(texture), x, y, w, h) {
    const auto held = [](float v, float limit) { return std::clamp(v, 0.0f, limit); };
    _border.Left = held(border.Left, _pixelSize.x);
    // Left is served first and right gets the rest: on a 10-pixel width, 8 and 5 become 8 and 2.
    _border.Right = held(border.Right, _pixelSize.x - _border.Left);
    _border.Bottom = held(border.Bottom, _pixelSize.y);
    _border.Top = held(border.Top, _pixelSize.y - _border.Bottom);
}

std::shared_ptr<const Sprite> Sprite::Load(const std::filesystem::path& file, Color fallback) {
    return std::make_shared<const Sprite>(Texture::Load(file, fallback, TextureWrap::Clamp));
}

}  // namespace engine

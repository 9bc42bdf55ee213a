// A picture for the user interface: a texture, or a rectangle of one, with its size in pixels.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Texture.h"

namespace engine {

// The edges of a sprite that keep their size when it is drawn sliced (rounded corners, frames), in
// pixels of the sprite.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

class Sprite {
public:
    // The whole texture.
    explicit Sprite(std::shared_ptr<const Texture> texture);
    // The rectangle of the texture at (x, y) from its top-left corner, w by h pixels; it is cut to
    // the texture's bounds.
    Sprite(std::shared_ptr<const Texture> texture, int x, int y, int w, int h);
    // The same with a border for sliced drawing, held to the sprite's own size.
    Sprite(std::shared_ptr<const Texture> texture, int x, int y, int w, int h, SpriteBorder border);

    // A sprite of a whole image file; a missing or unreadable file gives the fallback colour (and
    // the one log line of Texture::Load).
    static std::shared_ptr<const Sprite> Load(const std::filesystem::path& file, Color fallback = Color::White());

    const std::shared_ptr<const Texture>& SourceTexture() const { return _texture; }
    Vector2 UvMin() const { return _uvMin; }
    Vector2 UvMax() const { return _uvMax; }
    Vector2 PixelSize() const { return _pixelSize; }
    const SpriteBorder& Border() const { return _border; }
    bool HasBorder() const { return _border.Left > 0.0f || _border.Bottom > 0.0f || _border.Right > 0.0f || _border.Top > 0.0f; }

private:
    std::shared_ptr<const Texture> _texture;
    Vector2 _uvMin;
    Vector2 _uvMax;
    Vector2 _pixelSize;
    SpriteBorder _border;
};

}  // namespace engine

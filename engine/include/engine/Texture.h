// An RGBA image in memory, loaded from an image file or made by code; the renderer uploads it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Vector.h"

namespace engine {

enum class TextureWrap {
    Repeat,  // tiles, for surfaces of the world
    Clamp,   // edges stretch, for sprites and glyph atlases
};

class Texture {
public:
    // Pixels are 8-bit RGBA, top row first; a size that does not match them gives a 1x1 white
    // texture instead.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureWrap wrap = TextureWrap::Repeat);

    // Reads a PNG, JPEG, BMP or TGA file. A missing or unreadable file logs one line naming it and
    // gives a 1x1 texture of the fallback colour, so whatever uses it still draws.
    static std::shared_ptr<const Texture> Load(const std::filesystem::path& file, Color fallback = Color::White(),
                                               TextureWrap wrap = TextureWrap::Repeat);
    static std::shared_ptr<const Texture> Solid(Color color, TextureWrap wrap = TextureWrap::Repeat);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureWrap Wrap() const { return _wrap; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // The pixel at (x, y) from the top-left corner; x and y must lie inside the image.
    Color PixelAt(int x, int y) const;
    // Writes the image as a PNG file; false (and one log line) when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    TextureWrap _wrap;
};

}  // namespace engine

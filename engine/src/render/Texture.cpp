// Textures from pixels, plain colours and image files (decoded by stb_image).
#include "engine/Texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Holds images as 8-bit RGBA built from raw bytes, one colour or an image file. Bad input is
// logged and replaced: a wrong byte count becomes one white pixel, and a file that cannot be
// opened or decoded becomes a single pixel of the fallback colour. PixelAt and WritePng rely on
// the constructor having made the size and the byte count agree.
std::uint8_t ToByte(float channel) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureWrap wrap)
    : _width(width), _height(height), _pixels(std::move(rgba)), _wrap(wrap) {
    // The signs are tested first, so the casts to size_t see only positive sizes.
    if (width <= 0 || height <= 0 || _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Warning("Texture: " + std::to_string(_pixels.size()) + " bytes do not make a " + std::to_string(width) + "x" +
                     std::to_string(height) + " RGBA image; using white");
        _width = 1;
        _height = 1;
        _pixels = {255, 255, 255, 255};
    }
}

std::shared_ptr<const Texture> Texture::Solid(Color color, TextureWrap wrap) {
    return std::make_shared<const Texture>(1, 1, std::vector<std::uint8_t>{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                                           wrap);
}

std::shared_ptr<const Texture> Texture::Load(const std::filesystem::path& file, Color fallback, TextureWrap wrap) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Image " + file.string() + " cannot be opened; drawing a plain colour instead");
        return Solid(fallback, wrap);
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image expand any format to RGBA, which the copy below counts on;
    // channels receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                                             &height, &channels, 4);
    if (!decoded) {
        Log::Warning("Image " + file.string() + " is unreadable (" + stbi_failure_reason() + "); drawing a plain colour instead");
        return Solid(fallback, wrap);
    }
    std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return std::make_shared<const Texture>(width, height, std::move(pixels), wrap);
}

Color Texture::PixelAt(int x, int y) const {
    // Rows are stored one after another, so in a 4-wide image pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36. The caller must keep x and y inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]);
}

bool Texture::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.string().c_str(), _width, _height, 4, _pixels.data(), _width * 4)) {
        Log::Warning("Image " + file.string() + " cannot be written");
        return false;
    }
    return true;
}

}  // namespace engine

// Filling a texture's pixels from a colour function.
#include "World/Look/CodeTexture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Clamping first keeps the cast within 0..255, and the added 0.5 rounds to the nearest: 0.5 gives
// 127.5 + 0.5 = 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::shared_ptr<const engine::Texture> CodeTexture(int width, int height, engine::TextureWrap wrap,
                                                   const std::function<engine::Color(int x, int y)>& colourAt) {
    // Filled with 255 because the loop writes three of every four bytes, leaving alpha opaque.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color c = colourAt(x, y);
            // Rows follow one another, four bytes a pixel: at width 4, pixel (1, 2) starts at (2 *
            // 4 + 1) * 4 = 36.
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            pixels[at] = Byte(c.r);
            pixels[at + 1] = Byte(c.g);
            pixels[at + 2] = Byte(c.b);
        }
    }
    return std::make_shared<const engine::Texture>(width, height, std::move(pixels), wrap);
}

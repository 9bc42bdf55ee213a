// The swatches' colours and where each sits in the palette texture.
#include "World/Look/LookPalette.h"

#include "World/Look/CodeTexture.h"

#include <array>

namespace {

constexpr int CellPixels = 4;  // wide enough that filtering at a cell's centre sees only that cell
constexpr int CellsPerRow = 8;
constexpr int Side = CellPixels * CellsPerRow;

constexpr std::array<engine::Color, static_cast<std::size_t>(Swatch::Lamp) + 1> Colours = {
    engine::Color::FromBytes(0x7a, 0x7c, 0x82),  // Rail
    engine::Color::FromBytes(0x5a, 0x45, 0x35),  // Sleeper
    engine::Color::FromBytes(0x8a, 0x82, 0x76),  // Ballast
    engine::Color::FromBytes(0x4a, 0x4f, 0x57),  // Deck
    engine::Color::FromBytes(0xc4, 0xbe, 0xb2),  // Concrete
    engine::Color::FromBytes(0xe8, 0xc2, 0x3a),  // PlatformEdge
    engine::Color::FromBytes(0x1f, 0x3a, 0x68),  // SignBoard
    engine::Color::FromBytes(0x2a, 0x2a, 0x2e),  // SignFrame
    engine::Color::FromBytes(0xa8, 0x44, 0x3a),  // Canopy
    engine::Color::FromBytes(0x9a, 0xa0, 0xa8),  // Steel
    engine::Color::FromBytes(0x9a, 0xa6, 0xb2),  // TubeRing
    engine::Color::FromBytes(0xae, 0xa8, 0x9c),  // Pillar
    engine::Color::FromBytes(0x6b, 0x4a, 0x2f),  // Trunk
    engine::Color::FromBytes(0x2f, 0x5e, 0x34),  // PineNeedles
    engine::Color::FromBytes(0x4f, 0x8a, 0x3a),  // Leaves
    engine::Color::FromBytes(0x8a, 0x87, 0x7f),  // Rock
    engine::Color::FromBytes(0xe6, 0xdc, 0xc4),  // Wall
    engine::Color::FromBytes(0x9c, 0x3b, 0x2e),  // Roof
    engine::Color::FromBytes(0x35, 0x50, 0x6a),  // Window
    engine::Color::FromBytes(0x6a, 0x72, 0x7e),  // Gate
    engine::Color::FromBytes(0xf4, 0xe8, 0xb0),  // Lamp
};


}  // namespace

std::shared_ptr<const engine::Texture> LookPalette::MakeTexture() {
    // Clamped, so the texture has no mipmaps that would blend neighbouring cells.
    return CodeTexture(Side, Side, engine::TextureWrap::Clamp, [](int x, int y) {
        const std::size_t cell = static_cast<std::size_t>((y / CellPixels) * CellsPerRow + x / CellPixels);
        return cell < Colours.size() ? Colours[cell] : engine::Color::White();
    });
}

engine::Vector2 LookPalette::Uv(Swatch swatch) {
    const int cell = static_cast<int>(swatch);
    const float column = static_cast<float>(cell % CellsPerRow);
    const float row = static_cast<float>(cell / CellsPerRow);
    return {(column + 0.5f) / CellsPerRow, (row + 0.5f) / CellsPerRow};
}

void LookPalette::Paint(engine::Mesh& mesh, Swatch swatch) {
    mesh.Uvs.assign(mesh.Vertices.size(), Uv(swatch));
}

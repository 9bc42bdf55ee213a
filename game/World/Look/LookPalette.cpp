// The swatches' colours.
#include "World/Look/LookPalette.h"

#include <array>

#include "engine/MeshBuilder.h"

namespace {

// Gives each vertex of a part a fixed colour picked by swatch, then merges the part into a larger
// mesh. The table is indexed by the enum's value, so its rows must keep the order of Swatch, and
// its size comes from Lamp, which must stay the last entry.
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

// Replaces any colours the mesh had and leaves exactly one per vertex, so vertices added later
// need painting again.
void LookPalette::Paint(engine::Mesh& mesh, Swatch swatch) {
    mesh.Colors.assign(mesh.Vertices.size(), Colours[static_cast<std::size_t>(swatch)]);
}

// Painting comes before the merge because Paint recolours a whole mesh and would overwrite the
// parts already in into.
void LookPalette::AddPainted(engine::Mesh& into, engine::Mesh part, Swatch swatch, const engine::Matrix4x4& placement) {
    Paint(part, swatch);
    engine::MeshBuilder::Append(into, part, placement);
}

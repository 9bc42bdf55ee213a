// Materials of the look, and the tiles' meshes turned into renderers.
#include "World/Look/LookMeshes.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "World/Look/TrackMeshes.h"
#include "engine/MeshRenderer.h"

namespace {

// Builds the materials a location's look draws with and gathers its geometry into one mesh per
// tile and surface. Callers fill the meshes through At or AtTile, then AddRenderers moves each
// filled mesh into a renderer on a child object, so it has to run after the last triangle is
// added. Surface values index both the meshes and the materials, which keeps the two in step.
std::shared_ptr<const engine::Material> MakeMaterial(std::string name, engine::Color colour, bool transparent,
                                                     std::shared_ptr<const engine::Texture> texture = nullptr) {
    auto material = std::make_shared<engine::Material>();
    material->Name = std::move(name);
    material->Color = colour;
    material->Transparent = transparent;
    material->MainTexture = std::move(texture);
    return material;
}

// Rounds down rather than towards zero, so tiles keep one size across the origin: -1 falls in tile
// -1 and 255 in tile 0, where a plain cast would put both in tile 0.
int TileOf(float coordinate) { return static_cast<int>(std::floor(coordinate / LookMeshes::TileSize)); }

}  // namespace

LookMaterials LookMaterials::Make(const LocationLookSettings& look, std::shared_ptr<const engine::Texture> letterAtlas) {
    LookMaterials m;
    const auto set = [&](LookSurface surface, std::shared_ptr<const engine::Material> material) {
        m.Surfaces[static_cast<std::size_t>(surface)] = std::move(material);
    };
    // Both in the colours of their vertices.
    set(LookSurface::Ground, MakeMaterial("Ground", engine::Color::White(), false));
    set(LookSurface::Painted, MakeMaterial("Painted", engine::Color::White(), false));
    auto bed = std::make_shared<engine::Material>();
    bed->Name = "TrackBed";
    bed->MainTexture = TrackMeshes::BedTexture();
    // Scales the second texture coordinate so that a length of one SleeperSpacing becomes 1, one
    // repeat of the texture.
    bed->TextureScale = {1.0f, 1.0f / TrackMeshes::SleeperSpacing};
    set(LookSurface::TrackBed, std::move(bed));
    set(LookSurface::Glass, MakeMaterial("Glass", {0.45f, 0.8f, 1.0f, 0.42f}, true));
    set(LookSurface::AcceleratorGlass, MakeMaterial("AcceleratorGlass", {1.0f, 0.62f, 0.22f, 0.45f}, true));
    // Brighter than any light makes it, so the rings glow on every side.
    set(LookSurface::Glow, MakeMaterial("Glow", {2.6f, 1.6f, 0.45f}, false));
    set(LookSurface::Water, MakeMaterial("Water", look.WaterColor, true));
    set(LookSurface::Lettering, MakeMaterial("Lettering", {1.0f, 0.97f, 0.86f}, true, std::move(letterAtlas)));
    auto sky = std::make_shared<engine::Material>();
    sky->Name = "Sky";
    sky->Color = look.SkyColor;
    sky->HorizonColor = look.HorizonColor;
    m.Sky = std::move(sky);
    return m;
}

engine::Mesh& LookMeshes::At(LookSurface surface, engine::Vector3 where) {
    return AtTile(surface, TileOf(where.x), TileOf(where.z));
}

// Creates the tile with empty meshes on its first use. References stay valid while other tiles are
// added, since a std::map does not move its elements.
engine::Mesh& LookMeshes::AtTile(LookSurface surface, int tileX, int tileZ) {
    return _tiles[{tileX, tileZ}][static_cast<std::size_t>(surface)];
}

void LookMeshes::AddRenderers(engine::GameObject& parent, const LookMaterials& materials) {
    // The ground goes after everything that stands on it, so that the hidden part of it is never shaded.
    constexpr std::array<LookSurface, LookSurfaceCount - 1> Standing = {
        LookSurface::Painted, LookSurface::TrackBed, LookSurface::Glow, LookSurface::Glass,
        LookSurface::AcceleratorGlass, LookSurface::Water, LookSurface::Lettering};
    // Makes one pass over the tiles for the given surfaces; calling it twice puts every "Tile"
    // object before the first "Ground" one.
    const auto add = [&](const std::string& prefix, std::span<const LookSurface> surfaces) {
        for (auto& [tile, meshes] : _tiles) {
            engine::GameObject* object = nullptr;
            for (const LookSurface surface : surfaces) {
                engine::Mesh& mesh = meshes[static_cast<std::size_t>(surface)];
                if (mesh.Empty()) continue;
                // Made only once a surface has something to draw, so a tile with nothing for this
                // pass gets no object.
                if (!object) object = &parent.CreateChild(prefix + std::to_string(tile.first) + "," + std::to_string(tile.second));
                object->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)), materials[surface]);
                // A moved-from mesh may hold anything; resetting it leaves it empty, so a further
                // call would not add it again.
                mesh = {};
            }
        }
    };
    add("Tile ", Standing);
    const LookSurface ground[] = {LookSurface::Ground};
    add("Ground ", ground);
}

// The meshes of a location's look, gathered per tile of the ground and per surface, so the whole location
// draws with a few meshes per tile and tiles out of view can be skipped.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "World/Look/LocationLooks.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

enum class LookSurface {
    Ground,            // the ground's colours by height
    Painted,           // everything coloured from the palette
    TrackBed,          // sleepers on gravel
    Glass,             // tubes
    AcceleratorGlass,  // accelerating tubes
    Glow,              // the accelerating tubes' rings
    Water,
    Lettering,         // the station signs' letters
};
constexpr std::size_t LookSurfaceCount = static_cast<std::size_t>(LookSurface::Lettering) + 1;

// One material per surface.
struct LookMaterials {
    std::array<std::shared_ptr<const engine::Material>, LookSurfaceCount> Surfaces;
    std::shared_ptr<const engine::Material> Sky;

    // The location's materials; the letters read from the atlas of the signs' font.
    static LookMaterials Make(const LocationLookSettings& look, std::shared_ptr<const engine::Texture> letterAtlas);
    const std::shared_ptr<const engine::Material>& operator[](LookSurface surface) const {
        return Surfaces[static_cast<std::size_t>(surface)];
    }
};

class LookMeshes {
public:
    static constexpr float TileSize = 256.0f;

    // The mesh of that surface in the tile that holds `where`.
    engine::Mesh& At(LookSurface surface, engine::Vector3 where);
    // The mesh of that surface in a tile given by its indices.
    engine::Mesh& AtTile(LookSurface surface, int tileX, int tileZ);

    // Children of parent with a renderer for each surface that has triangles: per tile, "Tile x,z" for what
    // stands on the ground and then "Ground x,z"; the meshes move into the renderers.
    void AddRenderers(engine::GameObject& parent, const LookMaterials& materials);

private:
    std::map<std::pair<int, int>, std::array<engine::Mesh, LookSurfaceCount>> _tiles;
};

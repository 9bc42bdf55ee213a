// The ground of a location: hills away from the track, a bed under it, a valley under its airspace stretches
// and a lake over its water stretches. Heights come from every location's track near the place, so the
// grounds of neighbouring locations meet without a seam; each location draws only the cells nearest to it.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Vector.h"

enum class GroundKind {
    Track,     // on the ground: the ground is its bed
    Airspace,  // high in the air: a valley under it
    Water,     // under water: a lake bed under it
};

// A straight piece of some location's track.
struct GroundSegment {
    engine::Vector3 From;
    engine::Vector3 To;
    GroundKind Kind = GroundKind::Track;
    int Location = 0;  // index into the locations given with it
};

// What shapes the ground of one location.
struct GroundLocation {
    float Relief = 0.0f;      // height of its hills
    float WaterLevel = 0.0f;  // its lakes' surface
};

// Which cells of a grid on the ground plane are one location's.
class GroundArea {
public:
    GroundArea() = default;
    GroundArea(engine::Vector2 origin, float cellSize, int columns, int rows, std::vector<std::uint8_t> owned)
        : _origin(origin), _cellSize(cellSize), _columns(columns), _rows(rows), _owned(std::move(owned)) {}

    bool Contains(float x, float z) const;
    bool CellOwned(int column, int row) const {
        return _owned[static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column)] != 0;
    }

private:
    engine::Vector2 _origin;  // world x and z of cell (0, 0)'s corner
    float _cellSize = 1.0f;
    int _columns = 0;  // cells
    int _rows = 0;
    std::vector<std::uint8_t> _owned;  // per cell, row by row
};

class Ground {
public:
    static constexpr float CellSize = 16.0f;
    static constexpr float Reach = 400.0f;     // how far the ground runs from the nearest track
    static constexpr float NearReach = 140.0f; // how far a track shapes the ground around it

    // The ground round the tracks of location `owner`.
    Ground(std::span<const GroundSegment> segments, std::span<const GroundLocation> locations, int owner);

    // The height the ground's mesh shows at a point of this location's ground (elsewhere it means nothing).
    float HeightAt(float x, float z) const;
    // Whether the point lies on this location's part of the ground.
    bool Owns(float x, float z) const { return _area.Contains(x, z); }
    const GroundArea& Area() const { return _area; }
    // A distance the point lies at least as far as from the nearest track (short of the truth by up to a
    // cell's size), up to NearReach.
    float TrackDistanceAt(float x, float z) const;

    struct Tile {
        int X = 0;  // the tile's index along x and z, at tileSize
        int Z = 0;
        engine::Mesh Mesh;  // one colour per triangle
    };
    // The owned cells in tiles of tileSize (a multiple of CellSize), coloured from the ground's colours
    // (lowest first, at least two) by height; tiles with no owned cell are left out.
    std::vector<Tile> Tiles(float tileSize, std::span<const engine::Color> colours) const;

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }

private:
    std::size_t Vertex(int column, int row) const { return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column); }
    bool Inside(float x, float z, int& column, int& row, float& fx, float& fz) const;

    engine::Vector2 _origin;  // world x and z of vertex (0, 0), on the world's grid of CellSize
    int _columns = 0;
    int _rows = 0;
    std::vector<float> _heights;       // per vertex
    std::vector<float> _shades;        // per vertex: 0 the lowest colour, 1 the highest
    std::vector<float> _trackDistance; // per vertex, up to NearReach
    GroundArea _area;
};

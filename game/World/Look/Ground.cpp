// Shaping the ground: tracks splat their bed, valley or lake onto a grid of heights; hills come from noise
// scaled by the nearby locations' relief.
#include "World/Look/Ground.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/MeshBuilder.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float CoarseCell = 64.0f;  // the grid that carries the far ground's level, relief and owner
constexpr int NoOwner = -1;

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::uint32_t Hash(std::int32_t x, std::int32_t z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// The colour at t (0..1) along colours spread evenly, blended between the two nearest.
engine::Color Gradient(std::span<const engine::Color> colours, float t) {
    const float along = t * static_cast<float>(colours.size() - 1);
    const std::size_t low = std::min(static_cast<std::size_t>(along), colours.size() - 2);
    const float f = along - static_cast<float>(low);
    const engine::Color a = colours[low], b = colours[low + 1];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

// Smooth value noise in [-1, 1] with lattice points `spacing` apart.
float ValueNoise(float x, float z, float spacing, std::uint32_t salt) {
    const float gx = x / spacing;
    const float gz = z / spacing;
    const float fx0 = std::floor(gx);
    const float fz0 = std::floor(gz);
    const auto ix = static_cast<std::int32_t>(fx0);
    const auto iz = static_cast<std::int32_t>(fz0);
    const float tx = SmoothStep(0.0f, 1.0f, gx - fx0);
    const float tz = SmoothStep(0.0f, 1.0f, gz - fz0);
    const auto corner = [&](std::int32_t dx, std::int32_t dz) {
        return static_cast<float>(Hash(ix + dx, iz + dz, salt) & 0xffffu) / 32767.5f - 1.0f;
    };
    const float a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
    const float b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
    return a + (b - a) * tz;
}

// Rolling hills from three octaves, about -1 to 1, given the finest, which also mottles the colours.
float Hills(float x, float z, float fine) {
    return (ValueNoise(x, z, 230.0f, 1) + 0.45f * ValueNoise(x, z, 95.0f, 2) + 0.2f * fine) / 1.65f;
}

// How a kind of track shapes the ground: flat within Flat of it, blended into the hills by Blend.
struct Shaping {
    float Flat;
    float Blend;
};

Shaping ShapingOf(GroundKind kind) {
    switch (kind) {
        case GroundKind::Airspace: return {18.0f, 100.0f};
        case GroundKind::Water: return {30.0f, 110.0f};
        case GroundKind::Track: break;
    }
    return {18.0f, 80.0f};
}

constexpr float BedDepth = 1.0f;        // the rail tops above the ground they lie on
constexpr float ValleyDepth = 18.0f;    // the ground under an airspace stretch, below the track
constexpr float LakeDepth = 6.0f;       // the lake bed under the water's surface
constexpr float ShoreHeight = 2.0f;     // the shore above it, where the lake ends
constexpr float FacetVariation = 0.08f; // how much one triangle's colour may differ from its neighbours

// A segment in the ground plane, ready for many distance queries.
struct FlatSegment {
    Vector2 A;
    Vector2 D;
    float InverseLengthSquared;
    float FromHeight;
    float ToHeight;

    explicit FlatSegment(const GroundSegment& s)
        : A{s.From.x, s.From.z}, D{s.To.x - s.From.x, s.To.z - s.From.z},
          InverseLengthSquared(D.SqrMagnitude() > 0.0f ? 1.0f / D.SqrMagnitude() : 0.0f), FromHeight(s.From.y),
          ToHeight(s.To.y) {}

    // The squared distance of the point from the segment, and in t how far along it the nearest point lies.
    float DistanceSquared(float x, float z, float& t) const {
        const float px = x - A.x, pz = z - A.y;
        t = std::clamp((px * D.x + pz * D.y) * InverseLengthSquared, 0.0f, 1.0f);
        const float ex = px - D.x * t, ez = pz - D.y * t;
        return ex * ex + ez * ez;
    }
    float HeightAt(float t) const { return FromHeight + (ToHeight - FromHeight) * t; }
};

// Runs of up to `run` joined segments of one track and kind as one chord each, with the length of track
// it stands for: the far ground needs only the track's rough course. Runs restart where a track does, so
// they are the same whichever locations are near.
struct Piece {
    GroundSegment Chord;
    float Length;
};

std::vector<Piece> Pieces(std::span<const GroundSegment> segments, std::size_t run) {
    std::vector<Piece> pieces;
    std::size_t inRun = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const GroundSegment& s = segments[i];
        const float length = Vector2::Distance({s.From.x, s.From.z}, {s.To.x, s.To.z});
        const bool joined = i > 0 && inRun < run && segments[i - 1].Location == s.Location &&
                            segments[i - 1].Kind == s.Kind && segments[i - 1].To.ExactlyEquals(s.From);
        if (joined) {
            pieces.back().Chord.To = s.To;
            pieces.back().Length += length;
            ++inRun;
        } else {
            pieces.push_back({s, length});
            inRun = 1;
        }
    }
    return pieces;
}

constexpr std::size_t FarRun = 8;

// The cells of a grid (origin, cell size, columns by rows of vertices) within reach of a segment.
struct Window {
    int C0, C1, R0, R1;
};

Window WindowOf(const GroundSegment& s, float reach, Vector2 origin, float cell, int columns, int rows) {
    const float x0 = std::min(s.From.x, s.To.x) - reach, x1 = std::max(s.From.x, s.To.x) + reach;
    const float z0 = std::min(s.From.z, s.To.z) - reach, z1 = std::max(s.From.z, s.To.z) + reach;
    return {std::max(0, static_cast<int>(std::ceil((x0 - origin.x) / cell))),
            std::min(columns - 1, static_cast<int>(std::floor((x1 - origin.x) / cell))),
            std::max(0, static_cast<int>(std::ceil((z0 - origin.y) / cell))),
            std::min(rows - 1, static_cast<int>(std::floor((z1 - origin.y) / cell)))};
}

}  // namespace

Ground::Ground(std::span<const GroundSegment> segments, std::span<const GroundLocation> locations, int owner) {
    // The area: this location's tracks and the reach of the ground round them, on the world's grid.
    float minX = std::numeric_limits<float>::max(), minZ = minX, maxX = -minX, maxZ = -minX;
    for (const GroundSegment& s : segments) {
        if (s.Location != owner) continue;
        for (const Vector3& p : {s.From, s.To}) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
    }
    if (minX > maxX) return;
    _origin = {std::floor((minX - Reach) / CellSize) * CellSize, std::floor((minZ - Reach) / CellSize) * CellSize};
    _columns = static_cast<int>(std::ceil((maxX + Reach - _origin.x) / CellSize)) + 1;
    _rows = static_cast<int>(std::ceil((maxZ + Reach - _origin.y) / CellSize)) + 1;
    const std::size_t vertices = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);

    // The far ground: level, relief and owner weighted by nearness to every track on a coarse grid. Its
    // origin is on the world's coarse grid too, so every location reads the same values.
    const Vector2 coarseOrigin{std::floor(_origin.x / CoarseCell) * CoarseCell, std::floor(_origin.y / CoarseCell) * CoarseCell};
    const int coarseColumns = static_cast<int>(std::ceil((_origin.x + static_cast<float>(_columns) * CellSize - coarseOrigin.x) / CoarseCell)) + 2;
    const int coarseRows = static_cast<int>(std::ceil((_origin.y + static_cast<float>(_rows) * CellSize - coarseOrigin.y) / CoarseCell)) + 2;
    const std::size_t coarseVertices = static_cast<std::size_t>(coarseColumns) * static_cast<std::size_t>(coarseRows);
    std::vector<double> weightSum(coarseVertices, 0.0), levelSum(coarseVertices, 0.0), reliefSum(coarseVertices, 0.0);
    std::vector<float> coarseNearest(coarseVertices, std::numeric_limits<float>::max());  // squared
    std::vector<int> coarseOwner(coarseVertices, NoOwner);
    const float farReach = Reach + 2.0f * CoarseCell;
    for (const Piece& piece : Pieces(segments, FarRun)) {
        const GroundSegment& s = piece.Chord;
        const FlatSegment flat(s);
        const Window w = WindowOf(s, farReach, coarseOrigin, CoarseCell, coarseColumns, coarseRows);
        const double length = std::max(1.0f, piece.Length);
        const float relief = s.Location >= 0 && static_cast<std::size_t>(s.Location) < locations.size() ? locations[static_cast<std::size_t>(s.Location)].Relief : 0.0f;
        for (int r = w.R0; r <= w.R1; ++r) {
            for (int c = w.C0; c <= w.C1; ++c) {
                float t = 0.0f;
                const float d2 = flat.DistanceSquared(coarseOrigin.x + static_cast<float>(c) * CoarseCell,
                                                      coarseOrigin.y + static_cast<float>(r) * CoarseCell, t);
                if (d2 > farReach * farReach) continue;
                const std::size_t at = static_cast<std::size_t>(r) * static_cast<std::size_t>(coarseColumns) + static_cast<std::size_t>(c);
                const double weight = length / (static_cast<double>(d2) + 2500.0);
                weightSum[at] += weight;
                levelSum[at] += weight * (flat.HeightAt(t) - BedDepth);
                reliefSum[at] += weight * relief;
                if (d2 < coarseNearest[at]) {
                    coarseNearest[at] = d2;
                    coarseOwner[at] = s.Location;
                }
            }
        }
    }
    const auto coarseAt = [&](int c, int r) {
        return static_cast<std::size_t>(std::clamp(r, 0, coarseRows - 1)) * static_cast<std::size_t>(coarseColumns) +
               static_cast<std::size_t>(std::clamp(c, 0, coarseColumns - 1));
    };
    const auto coarseValue = [&](const std::vector<double>& sum, std::size_t at) {
        return weightSum[at] > 0.0 ? static_cast<float>(sum[at] / weightSum[at]) : 0.0f;
    };

    // The near ground: the nearest track of any location within NearReach of each vertex.
    std::vector<float> nearDistance(vertices, NearReach * NearReach);  // squared until all are in
    std::vector<float> nearHeight(vertices, 0.0f);
    std::vector<const GroundSegment*> nearSegment(vertices, nullptr);
    for (const GroundSegment& s : segments) {
        const FlatSegment flat(s);
        const Window w = WindowOf(s, NearReach, _origin, CellSize, _columns, _rows);
        for (int r = w.R0; r <= w.R1; ++r) {
            const float z = _origin.y + static_cast<float>(r) * CellSize;
            for (int c = w.C0; c <= w.C1; ++c) {
                float t = 0.0f;
                const float d2 = flat.DistanceSquared(_origin.x + static_cast<float>(c) * CellSize, z, t);
                const std::size_t at = Vertex(c, r);
                if (d2 < nearDistance[at]) {
                    nearDistance[at] = d2;
                    nearHeight[at] = flat.HeightAt(t);
                    nearSegment[at] = &s;
                }
            }
        }
    }
    for (float& d : nearDistance) d = std::sqrt(d);

    // Whose each vertex is (the nearest track's location), and so whose each cell is.
    std::vector<int> vertexOwner(vertices, NoOwner);
    const auto coarseCoordinates = [&](int c, int r) {
        return Vector2{(_origin.x + static_cast<float>(c) * CellSize - coarseOrigin.x) / CoarseCell,
                       (_origin.y + static_cast<float>(r) * CellSize - coarseOrigin.y) / CoarseCell};
    };
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            const std::size_t at = Vertex(c, r);
            if (const GroundSegment* s = nearSegment[at]) {
                vertexOwner[at] = s->Location;
                continue;
            }
            const Vector2 g = coarseCoordinates(c, r);
            const std::size_t nearestCoarse = coarseAt(static_cast<int>(std::lround(g.x)), static_cast<int>(std::lround(g.y)));
            if (coarseNearest[nearestCoarse] <= Reach * Reach) vertexOwner[at] = coarseOwner[nearestCoarse];
        }
    }
    std::vector<std::uint8_t> owned(static_cast<std::size_t>(_columns - 1) * static_cast<std::size_t>(_rows - 1), 0);
    for (int r = 0; r + 1 < _rows; ++r)
        for (int c = 0; c + 1 < _columns; ++c)
            owned[static_cast<std::size_t>(r) * static_cast<std::size_t>(_columns - 1) + static_cast<std::size_t>(c)] =
                vertexOwner[Vertex(c, r)] == owner ? 1 : 0;
    _area = GroundArea(_origin, CellSize, _columns - 1, _rows - 1, std::move(owned));

    // Heights only where this location's cells need them.
    _heights.assign(vertices, 0.0f);
    _shades.assign(vertices, 0.5f);
    _trackDistance = nearDistance;
    const auto corner = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < _columns - 1 && r < _rows - 1 && _area.CellOwned(c, r);
    };
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            if (!corner(c, r) && !corner(c - 1, r) && !corner(c, r - 1) && !corner(c - 1, r - 1)) continue;
            const std::size_t at = Vertex(c, r);
            const float x = _origin.x + static_cast<float>(c) * CellSize;
            const float z = _origin.y + static_cast<float>(r) * CellSize;
            // The far values between the four coarse vertices round this one.
            const Vector2 g = coarseCoordinates(c, r);
            const int cc = static_cast<int>(std::floor(g.x));
            const int cr = static_cast<int>(std::floor(g.y));
            const float tx = g.x - static_cast<float>(cc);
            const float tz = g.y - static_cast<float>(cr);
            const auto bilinear = [&](const std::vector<double>& sum) {
                const float a = coarseValue(sum, coarseAt(cc, cr)) * (1.0f - tx) + coarseValue(sum, coarseAt(cc + 1, cr)) * tx;
                const float b = coarseValue(sum, coarseAt(cc, cr + 1)) * (1.0f - tx) + coarseValue(sum, coarseAt(cc + 1, cr + 1)) * tx;
                return a * (1.0f - tz) + b * tz;
            };
            const float level = bilinear(levelSum);
            const float relief = bilinear(reliefSum);
            const float d = nearDistance[at];
            const float fine = ValueNoise(x, z, 38.0f, 3);
            const float natural = level + relief * Hills(x, z, fine) * SmoothStep(0.0f, NearReach * 0.7f, d);
            float height = natural;
            if (const GroundSegment* s = nearSegment[at]) {
                const float waterLevel = s->Location >= 0 && static_cast<std::size_t>(s->Location) < locations.size()
                                             ? locations[static_cast<std::size_t>(s->Location)].WaterLevel
                                             : 0.0f;
                const Shaping shaping = ShapingOf(s->Kind);
                float bed = nearHeight[at] - BedDepth;
                float beyond = natural;
                if (s->Kind == GroundKind::Airspace) bed = nearHeight[at] - ValleyDepth;
                if (s->Kind == GroundKind::Water) {
                    bed = std::min(waterLevel - LakeDepth, nearHeight[at] - 4.0f);
                    // The shore rises out of the water before the hills take over.
                    beyond = natural + std::max(0.0f, waterLevel + ShoreHeight - natural) * (1.0f - SmoothStep(shaping.Blend, NearReach, d));
                }
                height = bed + (beyond - bed) * SmoothStep(shaping.Flat, shaping.Blend, d);
            }
            _heights[at] = height;
            const float spread = std::max(relief, 4.0f);
            _shades[at] = std::clamp(0.5f + 0.5f * (height - level) / spread + 0.18f * fine, 0.02f, 0.98f);
        }
    }
}

bool Ground::Inside(float x, float z, int& column, int& row, float& fx, float& fz) const {
    if (_columns < 2 || _rows < 2) return false;
    const float gx = (x - _origin.x) / CellSize;
    const float gz = (z - _origin.y) / CellSize;
    column = std::clamp(static_cast<int>(std::floor(gx)), 0, _columns - 2);
    row = std::clamp(static_cast<int>(std::floor(gz)), 0, _rows - 2);
    fx = std::clamp(gx - static_cast<float>(column), 0.0f, 1.0f);
    fz = std::clamp(gz - static_cast<float>(row), 0.0f, 1.0f);
    return gx >= 0.0f && gz >= 0.0f && gx <= static_cast<float>(_columns - 1) && gz <= static_cast<float>(_rows - 1);
}

float Ground::HeightAt(float x, float z) const {
    int c = 0, r = 0;
    float fx = 0.0f, fz = 0.0f;
    if (_columns < 2 || _rows < 2) return 0.0f;
    Inside(x, z, c, r, fx, fz);
    const float h00 = _heights[Vertex(c, r)], h10 = _heights[Vertex(c + 1, r)];
    const float h01 = _heights[Vertex(c, r + 1)], h11 = _heights[Vertex(c + 1, r + 1)];
    // The same two triangles the height field mesh makes of the cell.
    if (std::fabs(h00 - h11) <= std::fabs(h10 - h01)) {
        if (fx >= fz) return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
        return h00 + (h01 - h00) * fz + (h11 - h01) * fx;
    }
    if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

bool GroundArea::Contains(float x, float z) const {
    const float gx = (x - _origin.x) / _cellSize;
    const float gz = (z - _origin.y) / _cellSize;
    if (!(gx >= 0.0f && gz >= 0.0f && gx < static_cast<float>(_columns) && gz < static_cast<float>(_rows))) return false;
    return _owned[static_cast<std::size_t>(gz) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(gx)] != 0;
}

float Ground::TrackDistanceAt(float x, float z) const {
    int c = 0, r = 0;
    float fx = 0.0f, fz = 0.0f;
    if (!Inside(x, z, c, r, fx, fz)) return NearReach;
    // A corner q at d(q) from the track puts the point at least d(q) - |p - q| from it.
    float atLeast = 0.0f;
    for (const int dc : {0, 1}) {
        for (const int dr : {0, 1}) {
            const float gap = Vector2::Distance({fx, fz}, {static_cast<float>(dc), static_cast<float>(dr)}) * CellSize;
            atLeast = std::max(atLeast, _trackDistance[Vertex(c + dc, r + dr)] - gap);
        }
    }
    return atLeast;
}

std::vector<Ground::Tile> Ground::Tiles(float tileSize, std::span<const engine::Color> colours) const {
    std::vector<Tile> tiles;
    if (_columns < 2 || _rows < 2) return tiles;
    const int span = std::max(1, static_cast<int>(std::lround(tileSize / CellSize)));
    // Tiles sit on the world's grid of tileSize, so that they are the same for every location.
    const int firstX = static_cast<int>(std::floor(_origin.x / (static_cast<float>(span) * CellSize)));
    const int firstZ = static_cast<int>(std::floor(_origin.y / (static_cast<float>(span) * CellSize)));
    const int originColumn = static_cast<int>(std::lround(_origin.x / CellSize));
    const int originRow = static_cast<int>(std::lround(_origin.y / CellSize));
    for (int tz = firstZ; (tz * span) - originRow < _rows - 1; ++tz) {
        for (int tx = firstX; (tx * span) - originColumn < _columns - 1; ++tx) {
            // The tile's cells, as far as they lie inside the area.
            const int c0 = std::max(0, tx * span - originColumn);
            const int r0 = std::max(0, tz * span - originRow);
            const int c1 = std::min(_columns - 1, (tx + 1) * span - originColumn);
            const int r1 = std::min(_rows - 1, (tz + 1) * span - originRow);
            if (c1 <= c0 || r1 <= r0) continue;
            const int columns = c1 - c0 + 1;
            const int rows = r1 - r0 + 1;
            std::vector<float> heights(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
            std::vector<std::uint8_t> keep(static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(rows - 1));
            bool any = false;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) heights[static_cast<std::size_t>(r * columns + c)] = _heights[Vertex(c0 + c, r0 + r)];
            for (int r = 0; r + 1 < rows; ++r) {
                for (int c = 0; c + 1 < columns; ++c) {
                    const bool owned = _area.CellOwned(c0 + c, r0 + r);
                    keep[static_cast<std::size_t>(r * (columns - 1) + c)] = owned ? 1 : 0;
                    any = any || owned;
                }
            }
            if (!any) continue;
            Tile tile{tx, tz, engine::MeshBuilder::HeightField(heights, columns, rows, CellSize, keep)};
            const float offsetX = _origin.x + static_cast<float>(c0) * CellSize;
            const float offsetZ = _origin.y + static_cast<float>(r0) * CellSize;
            // Each triangle takes one colour, its corners' mean a little varied: the ground's facets show.
            engine::Mesh& mesh = tile.Mesh;
            mesh.Colors.resize(mesh.Vertices.size());
            for (std::size_t v = 0; v + 2 < mesh.Vertices.size(); v += 3) {
                float shade = 0.0f;
                for (std::size_t k = v; k < v + 3; ++k) {
                    const Vector3 p = mesh.Vertices[k];
                    shade += _shades[Vertex(c0 + static_cast<int>(p.x / CellSize + 0.5f), r0 + static_cast<int>(p.z / CellSize + 0.5f))];
                }
                const Vector3 corner = mesh.Vertices[v];
                const std::uint32_t facet = Hash(static_cast<std::int32_t>(corner.x + offsetX), static_cast<std::int32_t>(corner.z + offsetZ),
                                                 static_cast<std::uint32_t>(v % 6));
                shade = std::clamp(shade / 3.0f + (static_cast<float>(facet & 0xffu) / 255.0f - 0.5f) * FacetVariation, 0.02f, 0.98f);
                const engine::Color colour = Gradient(colours, shade);
                for (std::size_t k = v; k < v + 3; ++k) {
                    mesh.Vertices[k].x += offsetX;
                    mesh.Vertices[k].z += offsetZ;
                    mesh.Colors[k] = colour;
                }
            }
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

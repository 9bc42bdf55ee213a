// The shapes of the scenery and where they are planted.
#include "World/Look/Scenery.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "World/Look/LookPalette.h"
#include "engine/MeshBuilder.h"

using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Builds simple pines, trees, rocks and houses and scatters them over a location. For each
// planting, Plant first asks Shape for a few variants, then picks random group middles around
// track points or stations and appends turned, resized copies wherever the ground allows. Shape
// assembles a piece from painted primitives through AddPart, with the origin at ground level. One
// random generator feeds both, so adding, removing or reordering a draw changes what is planted
// after it.
void AddPart(Mesh& into, Mesh part, Swatch swatch, Vector3 at, Quaternion rotation = Quaternion::Identity(),
             Vector3 scale = Vector3::One()) {
    LookPalette::AddPainted(into, std::move(part), swatch, Matrix4x4::TRS(at, rotation, scale));
}

// How far from the track each kind keeps its middle: its own reach and room beside the train and its tube.
float Clearance(SceneryKind kind) {
    switch (kind) {
        case SceneryKind::House: return 30.0f;
        case SceneryKind::Rock: return 20.0f;
        case SceneryKind::Pine:
        case SceneryKind::Tree: break;
    }
    return 20.0f;
}

// Trees grow in groves and rocks lie in heaps; houses stand alone.
int GroupSize(SceneryKind kind) {
    switch (kind) {
        case SceneryKind::Pine:
        case SceneryKind::Tree: return 7;
        case SceneryKind::Rock: return 3;
        case SceneryKind::House: break;
    }
    // Must stay at least 1: Plant advances its attempt counter by this size and could loop for
    // ever on 0.
    return 1;
}

constexpr float GroupRadius = 30.0f;
constexpr int AttemptsPerPiece = 4;
// Comes on top of the clearance, and group members may stand up to GroupRadius further out: a pine
// can be 20 + 220 + 30 = 270 from its point.
constexpr float Spread = 220.0f;  // how far from its track point a piece may stand

}  // namespace

Mesh Scenery::Shape(SceneryKind kind, engine::Random& random) {
    Mesh mesh;
    switch (kind) {
        case SceneryKind::Pine: {
            const float height = random.Range(12.0f, 24.0f);
            AddPart(mesh, MeshBuilder::Cone(height * 0.04f, height * 0.4f, 4), Swatch::Trunk, {0.0f, height * 0.2f, 0.0f});
            // Two tiers of needles, the upper one narrower.
            AddPart(mesh, MeshBuilder::Cone(height * 0.28f, height * 0.55f, 6), Swatch::PineNeedles, {0.0f, height * 0.47f, 0.0f});
            // With a height of 20 the lower needles are 11 tall about 9.4 and these are 9 tall
            // about 15.4, so the tiers overlap from 10.9 to 14.9 and the tip ends near the full
            // height.
            AddPart(mesh, MeshBuilder::Cone(height * 0.2f, height * 0.45f, 6), Swatch::PineNeedles, {0.0f, height * 0.77f, 0.0f});
            break;
        }
        case SceneryKind::Tree: {
            const float height = random.Range(8.0f, 15.0f);
            const float crown = height * random.Range(0.32f, 0.42f);
            AddPart(mesh, MeshBuilder::Cone(height * 0.05f, height * 0.8f, 4), Swatch::Trunk, {0.0f, height * 0.4f, 0.0f});
            AddPart(mesh, MeshBuilder::Icosahedron(crown), Swatch::Leaves, {0.0f, height * 0.6f + crown * 0.6f, 0.0f},
                    Quaternion::Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f), {1.0f, random.Range(0.9f, 1.25f), 1.0f});
            break;
        }
        case SceneryKind::Rock: {
            const float size = random.Range(1.2f, 4.5f);
            AddPart(mesh, MeshBuilder::Icosahedron(size), Swatch::Rock, {0.0f, size * 0.25f, 0.0f},
                    Quaternion::Euler(random.Range(0.0f, 40.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 40.0f)),
                    {random.Range(0.8f, 1.4f), random.Range(0.5f, 0.9f), random.Range(0.8f, 1.4f)});
            break;
        }
        case SceneryKind::House: {
            const float width = random.Range(6.0f, 9.0f);
            const float depth = random.Range(5.0f, 7.0f);
            const float wall = random.Range(3.5f, 6.0f);
            // The walls go down below the ground, so a house on a slope has no gap under it.
            AddPart(mesh, MeshBuilder::Box({width, wall + 2.0f, depth}), Swatch::Wall, {0.0f, wall * 0.5f - 1.0f, 0.0f});
            // A pitched roof: a three-sided cylinder on its side, its ridge along x.
            const float roof = depth * 0.62f;
            // A triangle's centre lies half its radius above its base, so this height rests the
            // roof on the wall tops; the extra 0.6 of length gives 0.3 of overhang at each end.
            AddPart(mesh, MeshBuilder::Cylinder(roof, width + 0.6f, 3), Swatch::Roof, {0.0f, wall + roof * 0.5f, 0.0f},
                    Quaternion::Euler(0.0f, 0.0f, 90.0f));
            AddPart(mesh, MeshBuilder::Box({1.2f, 2.2f, 0.1f}), Swatch::SignFrame, {width * 0.2f, 1.1f, -depth * 0.5f - 0.03f});
            AddPart(mesh, MeshBuilder::Box({width * 0.6f, 0.9f, 0.1f}), Swatch::Window, {-width * 0.05f, wall * 0.7f, -depth * 0.5f - 0.03f});
            AddPart(mesh, MeshBuilder::Box({width * 0.6f, 0.9f, 0.1f}), Swatch::Window, {-width * 0.05f, wall * 0.7f, depth * 0.5f + 0.03f});
            break;
        }
    }
    return mesh;
}

void Scenery::Plant(const LocationLookSettings& look, const Ground& ground, std::span<const Vector3> trackPoints,
                    std::span<const Vector3> stations, std::optional<float> waterLevel,
                    const std::function<Mesh&(Vector3)>& into) {
    if (trackPoints.empty()) return;
    engine::Random random(look.ScenerySeed);
    for (const SceneryPlanting& planting : look.Scenery) {
        std::vector<Mesh> shapes;
        for (int v = 0; v < Variants; ++v) shapes.push_back(Shape(planting.Kind, random));
        const bool nearStations = planting.Kind == SceneryKind::House && !stations.empty();
        // Houses in a location without stations fall back to the track points and the full spread.
        const std::span<const Vector3> from = nearStations ? stations : trackPoints;
        const float spread = nearStations ? Spread * 0.5f : Spread;
        const float clearance = Clearance(planting.Kind);
        const int group = GroupSize(planting.Kind);
        int planted = 0;
        // Allows about four tries per piece, so ground with little room ends with fewer pieces
        // rather than an endless search. For 10 pines the limit is 40 and the counter steps by 7:
        // at most 6 groups, or 42 tries.
        for (int attempt = 0; attempt < planting.Count * AttemptsPerPiece && planted < planting.Count; attempt += group) {
            // A group's middle: nearer the track more often, the distance being the square of a uniform draw.
            const Vector3 centre = from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
            const float reach = random.Value();
            // A reach of 0.5 puts a pine group at 20 + 0.25 * 220 = 75, not at 130.
            const float distance = clearance + reach * reach * spread;
            const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
            const float groupX = centre.x + std::cos(angle) * distance;
            const float groupZ = centre.z + std::sin(angle) * distance;
            for (int member = 0; member < group && planted < planting.Count; ++member) {
                const float offsetAngle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
                const float offset = member == 0 ? 0.0f : random.Range(4.0f, GroupRadius);
                const float yaw = random.Range(0.0f, 360.0f);
                const float size = random.Range(0.8f, 1.2f);
                const Mesh& shape = shapes[static_cast<std::size_t>(random.Range(0, Variants))];
                const float x = groupX + std::cos(offsetAngle) * offset;
                const float z = groupZ + std::sin(offsetAngle) * offset;
                // Tested for each piece, not just for the group's middle, since a member's offset
                // or another stretch of track can bring it too close. A rejected piece is not
                // counted, so a later try may replace it.
                if (!ground.Owns(x, z) || ground.TrackDistanceAt(x, z) < clearance) continue;
                const float y = ground.HeightAt(x, z);
                if (waterLevel && y < *waterLevel + 0.5f) continue;
                const Vector3 at{x, y, z};
                // The shape stands on the origin, so scaling it keeps its foot at ground height.
                // The whole piece goes into the one mesh chosen by its middle.
                MeshBuilder::Append(into(at), shape, Matrix4x4::TRS(at, Quaternion::Euler(0.0f, yaw, 0.0f), {size, size, size}));
                ++planted;
            }
        }
    }
}

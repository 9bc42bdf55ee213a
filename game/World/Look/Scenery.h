// Trees, rocks and houses, planted from the look's seed where the ground is this location's, clear of the
// track and out of the water; houses gather round the stations.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "World/Look/Ground.h"
#include "World/Look/LocationLooks.h"
#include "engine/Mesh.h"
#include "engine/Random.h"

class Scenery {
public:
    // One piece of scenery standing on the origin, painted, varied by the random source.
    static engine::Mesh Shape(SceneryKind kind, engine::Random& random);
    // How many shapes of each kind a planting draws from; each piece is one of them, turned and sized.
    static constexpr int Variants = 6;

    // Plants the look's scenery, drawn from its seed. Trees, rocks and houses spread out from points of
    // the track (the player sees them from there); houses from the stations when there are any. Each
    // piece goes to the mesh that `into` gives for its place.
    static void Plant(const LocationLookSettings& look, const Ground& ground, std::span<const engine::Vector3> trackPoints,
                      std::span<const engine::Vector3> stations, std::optional<float> waterLevel,
                      const std::function<engine::Mesh&(engine::Vector3)>& into);
};

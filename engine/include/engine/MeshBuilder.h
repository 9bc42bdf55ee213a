// Builds the meshes the game draws: boxes, cylinders, planes, and tubes and ribbons along curves.
#pragma once

#include <span>

#include "engine/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // A box centred on the origin with the given edge lengths; four vertices per face.
    static Mesh Box(Vector3 size);
    // A closed cylinder around the Y axis, centred on the origin.
    static Mesh Cylinder(float radius, float height, int segments);
    // A flat rectangle in the XZ plane facing +Y, centred on the origin.
    static Mesh Plane(float sizeX, float sizeZ);
    // A round tube whose rings are centred on the curve's points and stand across it; open at both
    // ends. Points closer than 1e-4 to the previous one are skipped; fewer than two left gives an
    // empty mesh. V runs along the curve in units of length, U once around.
    static Mesh Tube(std::span<const Vector3> curve, float radius, int segments);
    // A flat strip of the given width along the curve, lying across it and as level as the curve
    // allows (its normal leans from up only as the curve climbs). U runs across, V along in units.
    static Mesh Ribbon(std::span<const Vector3> curve, float width);
};

}  // namespace engine

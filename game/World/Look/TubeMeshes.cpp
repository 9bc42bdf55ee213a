// Tube shapes placed on the track's frames.
#include "World/Look/TubeMeshes.h"

#include <cmath>
#include <numbers>

#include "World/Look/LookPalette.h"

using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::SweepFrame;
using engine::Vector3;

namespace {

constexpr int Segments = 16;
constexpr int RingSegments = 10;

Vector3 AxisPoint(const SweepFrame& f) { return f.Position + f.Up * TubeMeshes::CentreHeight; }

// Stands a shape made round the Y axis across the track, centred on the tube's axis.
Matrix4x4 Across(const SweepFrame& f) {
    return Matrix4x4::TRS(AxisPoint(f), Quaternion::LookRotation(f.Up, Vector3::Cross(f.Right, f.Up)), Vector3::One());
}

}  // namespace

Mesh TubeMeshes::Glass(const std::vector<SweepFrame>& frames) {
    std::vector<Vector3> axis;
    axis.reserve(frames.size());
    for (const SweepFrame& f : frames) axis.push_back(AxisPoint(f));
    // Only the outside: from inside a tube the glass tints the whole view alike, and a software renderer
    // would pay for blending every pixel of it.
    return MeshBuilder::Tube(axis, Radius, Segments);
}

void TubeMeshes::AddRings(const std::vector<SweepFrame>& frames, bool accelerator, Mesh& into) {
    // Its flat inner sides clear the glass's corners.
    const float inner = Radius / std::cos(std::numbers::pi_v<float> / RingSegments) + 0.02f;
    Mesh ring = accelerator ? MeshBuilder::Ring(inner, inner + 0.35f, 0.7f, RingSegments)
                            : MeshBuilder::Ring(inner, inner + 0.22f, 0.45f, RingSegments);
    // Glowing rings take their glow's colour alone.
    if (!accelerator) LookPalette::Paint(ring, Swatch::TubeRing);
    for (const SweepFrame& f : frames) MeshBuilder::Append(into, ring, Across(f));
}

Mesh TubeMeshes::GateDoor(const SweepFrame& frame) {
    Mesh door;
    LookPalette::AddPainted(door, MeshBuilder::Cylinder(Radius - 0.05f, 0.25f, 24), Swatch::Gate, Across(frame));
    // A bar across the door, so its sliding shows.
    const Vector3 forward = Vector3::Cross(frame.Right, frame.Up);
    LookPalette::AddPainted(door, MeshBuilder::Box({2.0f * Radius - 0.6f, 0.5f, 0.4f}), Swatch::PlatformEdge,
                            Matrix4x4::TRS(AxisPoint(frame), Quaternion::LookRotation(forward, frame.Up), Vector3::One()));
    return door;
}

void TubeMeshes::AddGateCollar(const SweepFrame& frame, Mesh& into) {
    LookPalette::AddPainted(into, MeshBuilder::Ring(Radius, Radius + 0.6f, 1.2f, Segments), Swatch::Steel, Across(frame));
}

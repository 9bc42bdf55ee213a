// Rails, sleepers, ballast and deck along a track; every shape is painted from the look's palette.
#include "World/Look/TrackMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "World/Look/LookPalette.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::SweepFrame;
using engine::Vector2;
using engine::Vector3;

namespace {

// A flat-bottomed rail, its head's top on the frame's origin.
constexpr std::array<Vector2, 8> RailProfile = {{{-0.09f, -0.2f}, {0.09f, -0.2f}, {0.035f, -0.12f}, {0.07f, -0.09f},
                                                 {0.07f, 0.0f}, {-0.07f, 0.0f}, {-0.07f, -0.09f}, {-0.035f, -0.12f}}};
constexpr std::array<Vector2, 4> BallastProfile = {{{-2.5f, -TrackMeshes::BedDepth - 0.1f}, {2.5f, -TrackMeshes::BedDepth - 0.1f},
                                                    {1.7f, -0.3f}, {-1.7f, -0.3f}}};
constexpr std::array<Vector2, 4> DeckProfile = {{{-1.9f, -0.5f}, {1.9f, -0.5f}, {1.9f, -0.34f}, {-1.9f, -0.34f}}};
constexpr Vector3 SleeperSize{2.7f, 0.16f, 0.32f};
constexpr float SleeperMiddle = -0.28f;  // its top under the rails' feet
constexpr float TangentReach = 0.5f;     // the chord that gives the direction at a point

Vector3 PointAt(const BezierPath& path, float distance, Vector3& rotation) {
    bool airspace = false;
    bool accelerator = false;
    return path.GetPositionByDistance(distance, rotation, airspace, accelerator);
}

void SetColumn(engine::Matrix4x4& m, int column, Vector3 v) {
    m(0, column) = v.x;
    m(1, column) = v.y;
    m(2, column) = v.z;
}

void AddSwept(const std::vector<SweepFrame>& frames, std::span<const Vector2> profile, Swatch swatch, Mesh& into) {
    Mesh part = MeshBuilder::Sweep(frames, profile);
    LookPalette::Paint(part, swatch);
    MeshBuilder::Append(into, part);
}

}  // namespace

SweepFrame TrackMeshes::FrameAt(const BezierPath& path, float distance) {
    Vector3 rotation;
    const Vector3 position = PointAt(path, distance, rotation);
    // Beyond its ends the track holds its end points, so the chord shortens there but keeps its way.
    Vector3 unused;
    Vector3 forward = (PointAt(path, distance + TangentReach, unused) - PointAt(path, distance - TangentReach, unused)).Normalized();
    if (forward.SqrMagnitude() == 0.0f) forward = Vector3::Forward();
    // The carriages bank by RotationZ read as degrees about their length (x of their Euler angles),
    // after turning to the heading that points their length along the track.
    const float heading = std::atan2(-forward.z, forward.x) * 57.2958f;
    const float bank = rotation.z * 57.2958f;
    Vector3 up = Quaternion::Euler(bank, heading, 0.0f) * Vector3::Up();
    up = (up - forward * Vector3::Dot(up, forward)).Normalized();
    if (up.SqrMagnitude() == 0.0f) up = Vector3::Up();
    return {position, Vector3::Cross(up, forward).Normalized(), up};
}

std::vector<float> TrackMeshes::WayPointDistances(const BezierPath& path) {
    std::vector<float> distances;
    float along = 0.0f;
    for (const BezierPath::PathPoint& point : path.PathPoints()) {
        distances.push_back(along);
        along += point.Distance;
    }
    return distances;
}

std::vector<SweepFrame> TrackMeshes::Frames(const BezierPath& path, float from, float to) {
    std::vector<SweepFrame> frames{FrameAt(path, from)};
    for (const float d : WayPointDistances(path))
        if (d > from + 0.01f && d < to - 0.01f) frames.push_back(FrameAt(path, d));
    frames.push_back(FrameAt(path, to));
    return frames;
}

void TrackMeshes::AddRails(const std::vector<SweepFrame>& frames, Mesh& into) {
    for (const float side : {-RailOffset, RailOffset}) {
        std::vector<SweepFrame> rail = frames;
        for (SweepFrame& f : rail) f.Position += f.Right * side;
        AddSwept(rail, RailProfile, Swatch::Rail, into);
    }
}

void TrackMeshes::AddSleepers(const BezierPath& path, float from, float to, Mesh& into) {
    Mesh sleeper = MeshBuilder::Box(SleeperSize);
    LookPalette::Paint(sleeper, Swatch::Sleeper);
    const std::vector<float> wayPoints = WayPointDistances(path);
    const int count = static_cast<int>((to - from) / SleeperSpacing);
    // Each stretch between way points is straight: its sleepers share the axes of its middle.
    std::size_t stretch = 0;
    float stretchEnd = -1.0f;
    engine::Matrix4x4 axes;
    Vector3 up = Vector3::Up();
    for (int k = 0; k < count; ++k) {
        const float d = from + (static_cast<float>(k) + 0.5f) * SleeperSpacing;
        if (d > stretchEnd) {
            while (stretch + 1 < wayPoints.size() && wayPoints[stretch + 1] < d) ++stretch;
            const float start = wayPoints[stretch];
            stretchEnd = stretch + 1 < wayPoints.size() ? wayPoints[stretch + 1] : to;
            const SweepFrame f = FrameAt(path, (start + stretchEnd) * 0.5f);
            SetColumn(axes, 0, f.Right);
            SetColumn(axes, 1, f.Up);
            SetColumn(axes, 2, Vector3::Cross(f.Right, f.Up));
            up = f.Up;
        }
        Vector3 rotation;
        SetColumn(axes, 3, PointAt(path, d, rotation) + up * SleeperMiddle);
        MeshBuilder::Append(into, sleeper, axes);
    }
}

void TrackMeshes::AddBallast(const std::vector<SweepFrame>& frames, Mesh& into) {
    AddSwept(frames, BallastProfile, Swatch::Ballast, into);
}

void TrackMeshes::AddDeck(const std::vector<SweepFrame>& frames, Mesh& into) {
    AddSwept(frames, DeckProfile, Swatch::Deck, into);
}

// Rails, sleepers, ballast and deck along a track; every shape is painted from the look's palette.
#include "World/Look/TrackMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Helpers/MathHelper.h"
#include "World/Look/CodeTexture.h"
#include "World/Look/LookPalette.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::SweepFrame;
using engine::Vector2;
using engine::Vector3;

namespace {

// A flat-bottomed rail, its head's top on the frame's origin: foot, web and head in six sides.
constexpr std::array<Vector2, 6> RailProfile = {{{-0.09f, -0.2f}, {0.09f, -0.2f}, {0.03f, -0.11f}, {0.07f, 0.0f},
                                                 {-0.07f, 0.0f}, {-0.03f, -0.11f}}};
constexpr std::array<Vector2, 4> BallastProfile = {{{-2.5f, -TrackMeshes::BedDepth - 0.1f}, {2.5f, -TrackMeshes::BedDepth - 0.1f},
                                                    {1.7f, -0.3f}, {-1.7f, -0.3f}}};
constexpr std::array<Vector2, 4> DeckProfile = {{{-1.9f, -0.5f}, {1.9f, -0.5f}, {1.9f, -0.34f}, {-1.9f, -0.34f}}};
constexpr float BedTop = -0.2f;         // the sleepers' tops, under the rails' feet
constexpr float BedHalfWidth = 1.7f;
constexpr float TangentReach = 0.5f;     // the chord that gives the direction at a point

Vector3 PointAt(const BezierPath& path, float distance, Vector3& rotation) {
    bool airspace = false;
    bool accelerator = false;
    return path.GetPositionByDistance(distance, rotation, airspace, accelerator);
}

void AddSwept(const std::vector<SweepFrame>& frames, std::span<const Vector2> profile, Swatch swatch, Mesh& into) {
    LookPalette::AddPainted(into, MeshBuilder::Sweep(frames, profile), swatch);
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
    const float heading = std::atan2(-forward.z, forward.x) * MathHelper::DegreesPerRadian;
    const float bank = rotation.z * MathHelper::DegreesPerRadian;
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

void TrackMeshes::AddBed(const std::vector<SweepFrame>& frames, float from, Mesh& into) {
    std::vector<SweepFrame> bed = frames;
    for (SweepFrame& f : bed) f.Position += f.Up * BedTop;
    Mesh strip = MeshBuilder::Strip(bed, -BedHalfWidth, BedHalfWidth);
    for (Vector2& uv : strip.Uvs) uv.y += from;
    MeshBuilder::Append(into, strip);
}

void TrackMeshes::AddBallast(const std::vector<SweepFrame>& frames, Mesh& into) {
    AddSwept(frames, BallastProfile, Swatch::Ballast, into);
}

void TrackMeshes::AddDeck(const std::vector<SweepFrame>& frames, Mesh& into) {
    AddSwept(frames, DeckProfile, Swatch::Deck, into);
}

std::shared_ptr<const engine::Texture> TrackMeshes::BedTexture() {
    constexpr int Width = 32;   // across the bed
    constexpr int Length = 24;  // along one sleeper spacing
    // The sleeper's share of the bed: across, its length over the bed's width; along, its width over the spacing.
    constexpr float SleeperAcross = 2.7f / (2.0f * BedHalfWidth);
    constexpr float SleeperAlong = 0.32f / SleeperSpacing;
    return CodeTexture(Width, Length, engine::TextureWrap::Repeat, [](int x, int y) {
        const float u = (static_cast<float>(x) + 0.5f) / Width;
        const float v = (static_cast<float>(y) + 0.5f) / Length;
        const bool sleeper = std::fabs(u - 0.5f) < SleeperAcross * 0.5f && std::fabs(v - 0.5f) < SleeperAlong * 0.5f;
        // Gravel and wood grain from a cheap hash of the pixel.
        const std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
        const float grain = static_cast<float>((h ^ (h >> 13)) & 0x3fu) / 63.0f - 0.5f;
        const engine::Color c = sleeper ? engine::Color::FromBytes(0x5a, 0x45, 0x35) : engine::Color::FromBytes(0x8a, 0x82, 0x76);
        const float shade = 1.0f + grain * (sleeper ? 0.12f : 0.35f);
        return engine::Color{c.r * shade, c.g * shade, c.b * shade};
    });
}

// The track as the train sees it: rails on sleepers, on ballast or on a tube's deck, laid from the same
// BezierPath the train runs on, so rails, banking and carriages agree. The sleepers are a texture on the
// track's bed, which costs two triangles a stretch where boxes would cost a dozen a sleeper.
#pragma once

#include <memory>
#include <vector>

#include "Models/World/Paths/BezierPath.h"
#include "engine/Mesh.h"
#include "engine/MeshBuilder.h"
#include "engine/Texture.h"

class TrackMeshes {
public:
    static constexpr float RailOffset = 0.8f;       // rail centres from the track's centre line
    static constexpr float SleeperSpacing = 1.5f;   // along the track: one repeat of the bed's texture
    static constexpr float BedDepth = 1.0f;         // the ground lies this far below the rail tops

    // The track's frame at a distance along it: the point the train runs through (the rail tops'
    // middle), and axes turned by the track's banking as the carriages are.
    static engine::SweepFrame FrameAt(const BezierPath& path, float distance);
    // Frames from one distance to another: both ends and every way point between.
    static std::vector<engine::SweepFrame> Frames(const BezierPath& path, float from, float to);
    // The distance along the path of each of its way points.
    static std::vector<float> WayPointDistances(const BezierPath& path);

    // The parts, painted, added to into.
    static void AddRails(const std::vector<engine::SweepFrame>& frames, engine::Mesh& into);
    // The sleepers on their gravel, drawn with BedTexture; `from` is the track distance of the first frame,
    // so that the sleepers run on evenly from one piece of track to the next.
    static void AddBed(const std::vector<engine::SweepFrame>& frames, float from, engine::Mesh& into);
    static void AddBallast(const std::vector<engine::SweepFrame>& frames, engine::Mesh& into);
    // The flat floor that carries the sleepers inside a tube, where there is no ground.
    static void AddDeck(const std::vector<engine::SweepFrame>& frames, engine::Mesh& into);

    // One sleeper on gravel, across the bed's width (U) and one SleeperSpacing along it (V).
    static std::shared_ptr<const engine::Texture> BedTexture();
};

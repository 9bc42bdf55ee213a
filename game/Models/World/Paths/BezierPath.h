// A track through an ordered list of way points, sampled by distance along it.
#pragma once

#include <array>
#include <vector>

#include "Models/World/Paths/Bezier.h"
#include "Models/World/Paths/StretchFinder.h"
#include "Models/World/WayPoint.h"

class BezierPath {
public:
    struct PathPoint {
        Bezier BezierPosition;                   // position curve from this way point to the next
        Bezier BezierRotation;                   // RotationZ curve, as the z of a vector, to the next
        float Distance = 0.0f;                   // length of the stretch to the next way point
        std::array<float, 10> InternalDistance{};   // lengths of its ten sample intervals
        engine::Vector3 Tangent;                 // always zero: each stretch is a straight, eased segment
        WayPointPtr WayPoint;
    };

    explicit BezierPath(const std::vector<WayPointPtr>& wayPoints);

    // The point at `dist` along the track; distances outside it give its ends. `rotation` gets the
    // interpolated RotationZ as its z, the flags are those of the way point that opens the stretch.
    engine::Vector3 GetPositionByDistance(float dist, engine::Vector3& rotation, bool& isInAirspace,
                                          bool& isInTubeAccelerator) const;
    // True when `dist` lies beyond the end of the track.
    bool IsEndPath(float dist) const;

    const std::vector<PathPoint>& PathPoints() const { return _pathPoints; }

private:
    static std::vector<float> StretchLengths(const std::vector<PathPoint>& pathPoints);

    std::vector<PathPoint> _pathPoints;
    StretchFinder _stretches;
};

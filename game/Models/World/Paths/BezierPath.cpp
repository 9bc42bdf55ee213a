// Laying the track's curves and sample tables, and finding a point on it by distance.
#include "Models/World/Paths/BezierPath.h"

using engine::Vector3;

namespace {

std::vector<BezierPath::PathPoint> LayPathPoints(const std::vector<WayPointPtr>& wayPoints) {
    std::vector<BezierPath::PathPoint> points(wayPoints.size());
    for (std::size_t i = 0; i < wayPoints.size(); ++i) points[i].WayPoint = wayPoints[i];
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        BezierPath::PathPoint& point = points[i];
        const WayPoint& from = *wayPoints[i];
        const WayPoint& to = *wayPoints[i + 1];
        const Vector3 startHandle = point.Tangent;
        const Vector3 endHandle = -points[i + 1].Tangent;
        point.BezierPosition = Bezier(from.Position, startHandle, endHandle, to.Position);
        point.BezierRotation = Bezier({0.0f, 0.0f, from.RotationZ}, startHandle, endHandle, {0.0f, 0.0f, to.RotationZ});
        for (int k = 0; k < 10; ++k) {
            const float t = static_cast<float>(k) / 10.0f;
            point.InternalDistance[k] =
                Vector3::Distance(point.BezierPosition.GetPointAtTime(t + 0.1f), point.BezierPosition.GetPointAtTime(t));
            point.Distance += point.InternalDistance[k];
        }
    }
    return points;
}

}  // namespace

std::vector<float> BezierPath::StretchLengths(const std::vector<PathPoint>& pathPoints) {
    std::vector<float> lengths;
    for (std::size_t i = 0; i + 1 < pathPoints.size(); ++i) lengths.push_back(pathPoints[i].Distance);
    return lengths;
}

BezierPath::BezierPath(const std::vector<WayPointPtr>& wayPoints)
    : _pathPoints(LayPathPoints(wayPoints)), _stretches(StretchLengths(_pathPoints)) {}

Vector3 BezierPath::GetPositionByDistance(float dist, Vector3& rotation, bool& isInAirspace,
                                          bool& isInTubeAccelerator) const {
    // With no stretch to walk, a lone way point stands for the whole track.
    if (_pathPoints.size() < 2) {
        if (_pathPoints.empty()) {
            rotation = Vector3::Zero();
            isInAirspace = isInTubeAccelerator = false;
            return Vector3::Zero();
        }
        const WayPoint& only = *_pathPoints[0].WayPoint;
        rotation = {0.0f, 0.0f, only.RotationZ};
        isInAirspace = only.IsInAirspace;
        isInTubeAccelerator = only.IsInTubeAccelerator;
        return only.Position;
    }

    std::size_t stretch = 0;
    float t = 0.0f;
    if (dist > 0.0f) {
        if (const auto stop = _stretches.Find(dist)) {
            stretch = stop->Stretch;
            const PathPoint& point = _pathPoints[stretch];
            float remainder = stop->Remainder + point.Distance;
            // Rounding may leave the remainder outside the ten samples; the sample is then held at an end.
            int k = 0;
            while (true) {
                remainder -= point.InternalDistance[k];
                if (remainder <= 0.0f || k == 9) break;
                ++k;
            }
            const float sample = point.InternalDistance[k];
            // An empty sample has no fraction to cover; its two ends are the same point.
            const float fraction = sample > 0.0f ? (remainder + sample) / sample : 0.0f;
            t = static_cast<float>(k) / 10.0f + fraction / 10.0f;
        } else {
            stretch = _pathPoints.size() - 2;
            t = 1.0f;
        }
    }

    const PathPoint& point = _pathPoints[stretch];
    isInAirspace = point.WayPoint->IsInAirspace;
    isInTubeAccelerator = point.WayPoint->IsInTubeAccelerator;
    rotation = point.BezierRotation.GetPointAtTime(t);
    return point.BezierPosition.GetPointAtTime(t);
}

bool BezierPath::IsEndPath(float dist) const {
    // Not positive, NaN included: the lookup then stays at the start, so the track has not ended.
    if (!(dist > 0.0f)) return false;
    if (_pathPoints.size() < 2) return true;
    return !_stretches.Find(dist);
}

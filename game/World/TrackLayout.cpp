// The curve of a track: a Hermite spline through its control points, leaving each station along its
// platform, computed in 64-bit floats and rounded once, so the same description always gives the same
// markers.
#include "World/TrackLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int SamplesPerSection = 48;

struct V {
    double x = 0, y = 0, z = 0;
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    V Unit() const { return *this * (1.0 / Length()); }
};

V Wide(engine::Vector3 p) { return {p.x, p.y, p.z}; }
engine::Vector3 Narrow(V p) { return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)}; }

V HeadingDirection(float headingDegrees) {
    const double heading = headingDegrees * Pi / 180.0;
    return {std::sin(heading), 0.0, std::cos(heading)};
}

// The rotation that turns +z along a level `direction`: a yaw about Y.
engine::Quaternion HeadingRotation(V direction) {
    const double yaw = std::atan2(direction.x, direction.z);
    return {0.0f, static_cast<float>(std::sin(yaw / 2)), 0.0f, static_cast<float>(std::cos(yaw / 2))};
}

// A way point marker turns only about Z, by the bank: the z component of its rotation is the RotationZ the
// carriages tilt by, which a heading or a slope in the rotation would mix into (no bank at all heading
// south, a lean on every straight slope).
engine::Quaternion BankRotation(double bankDegrees) {
    const double roll = bankDegrees * Pi / 180.0;
    return {0.0f, 0.0f, static_cast<float>(std::sin(roll / 2)), static_cast<float>(std::cos(roll / 2))};
}

// Where a track leaves a station towards `toward`, and its direction there: a real station's platform
// end nearer `toward`, along the platform; a virtual station's point, straight at `toward`.
std::pair<V, V> Leave(const LocationDescription& location, const std::string& name, V toward) {
    if (const StationDescription* station = location.FindStation(name)) {
        const auto ends = PlatformEnds(*station);
        const V a = Wide(ends[0]), b = Wide(ends[1]);
        const bool aNear = (a - toward).Length() < (b - toward).Length();
        const V nearEnd = aNear ? a : b, farEnd = aNear ? b : a;
        return {nearEnd, (nearEnd - farEnd).Unit()};
    }
    const V p = Wide(*location.PointOf(name));
    return {p, (toward - p).Unit()};
}

}  // namespace

std::array<engine::Vector3, 2> PlatformEnds(const StationDescription& station) {
    const V at = Wide(station.At);
    const V half = HeadingDirection(station.Heading) * (station.Length / 2.0);
    return {Narrow(at - half), Narrow(at + half)};
}

TrackLayout::TrackLayout(const LocationDescription& location, const TrackDescription& track, float step) {
    std::vector<V> via;
    for (const engine::Vector3& point : track.Via) via.push_back(Wide(point));
    const V fromPoint = Wide(*location.PointOf(track.From)), toPoint = Wide(*location.PointOf(track.To));
    const auto [start, startDirection] = Leave(location, track.From, via.empty() ? toPoint : via.front());
    const auto [end, endOutward] = Leave(location, track.To, via.empty() ? fromPoint : via.back());
    std::vector<V> p{start};
    p.insert(p.end(), via.begin(), via.end());
    p.push_back(end);

    const std::size_t n = p.size();
    std::vector<V> m(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0) m[i] = startDirection * (p[1] - p[0]).Length();
        else if (i + 1 == n) m[i] = endOutward * -(p[n - 1] - p[n - 2]).Length();
        else m[i] = (p[i + 1] - p[i - 1]) * 0.5;
    }
    const auto at = [&](std::size_t i, double t) {
        const double t2 = t * t, t3 = t2 * t;
        return p[i] * (2 * t3 - 3 * t2 + 1) + m[i] * (t3 - 2 * t2 + t) + p[i + 1] * (-2 * t3 + 3 * t2) + m[i + 1] * (t3 - t2);
    };
    const auto directionAt = [&](std::size_t i, double t) {
        return at(i, std::min(1.0, t + 1e-3)) - at(i, std::max(0.0, t - 1e-3));
    };
    const auto yawAt = [&](std::size_t i, double t) {
        const V d = directionAt(i, t);
        return std::atan2(d.x, d.z);
    };

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int pieces = std::max(2, static_cast<int>(std::ceil((p[i + 1] - p[i]).Length() / step)));
        std::vector<MarkerPlacement> points;
        for (int k = i == 0 ? 1 : 0; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            // Bank into the turn, by how fast the heading changes along the track.
            const double h = 0.05;
            double turn = yawAt(i, std::min(1.0, t + h)) - yawAt(i, std::max(0.0, t - h));
            while (turn > Pi) turn -= 2 * Pi;
            while (turn < -Pi) turn += 2 * Pi;
            const double arc = (at(i, std::min(1.0, t + h)) - at(i, std::max(0.0, t - h))).Length();
            const double bank = std::clamp(-turn / std::max(arc, 1e-6) * 180.0 / Pi * 40.0, -12.0, 12.0);
            points.push_back({Narrow(at(i, t)), BankRotation(bank)});
        }
        _sections.push_back(std::move(points));

        _sectionSamples.push_back(_samples.size());
        for (int k = i == 0 ? 0 : 1; k <= SamplesPerSection; ++k) {
            const V point = at(i, static_cast<double>(k) / SamplesPerSection);
            _lengths.push_back(_samples.empty() ? 0.0 : _lengths.back() + (point - Wide(_samples.back())).Length());
            _samples.push_back(Narrow(point));
        }
    }
    _sectionSamples.push_back(_samples.size() - 1);
}

double TrackLayout::SectionStart(int section) const {
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(section, 0)), _sectionSamples.size() - 1);
    return _lengths[_sectionSamples[index]];
}

MarkerPlacement TrackLayout::At(double distance) const {
    const double d = std::clamp(distance, 0.0, Length());
    const std::size_t after = std::min<std::size_t>(
        std::max<std::size_t>(std::upper_bound(_lengths.begin(), _lengths.end(), d) - _lengths.begin(), 1), _lengths.size() - 1);
    const std::size_t before = after - 1;
    const double span = _lengths[after] - _lengths[before];
    const double f = span > 0.0 ? (d - _lengths[before]) / span : 0.0;
    const V a = Wide(_samples[before]), b = Wide(_samples[after]);
    const V direction = b - a;
    const V level{direction.x, 0.0, direction.z};
    return {Narrow(a + (b - a) * f), level.Length() > 0.0 ? HeadingRotation(level) : engine::Quaternion::Identity()};
}

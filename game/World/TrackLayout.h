// Where a location's markers go: the ends of each platform, and each track laid out as a smooth curve
// through its control points, banked into its turns and sampled into the way points of its tubes.
#pragma once

#include <array>
#include <vector>

#include "World/WorldDescription.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

struct MarkerPlacement {
    engine::Vector3 Position;
    // A way point's: the bank alone, about Z. At's: +z along the track, level.
    engine::Quaternion Rotation;
};

// A platform's two ends in placing order: behind its middle along the heading, then ahead of it.
std::array<engine::Vector3, 2> PlatformEnds(const StationDescription& station);

class TrackLayout {
public:
    // The track's names must resolve in the location; `step` is the longest gap between way points.
    TrackLayout(const LocationDescription& location, const TrackDescription& track, float step);

    // One tube's way points per section, in travel order from the From end. A station's own points are
    // not part of its tracks: the first section starts one step away from the From end, and every later
    // section starts at its Via point.
    const std::vector<std::vector<MarkerPlacement>>& Sections() const { return _sections; }

    // Along the curve from the From end; distances beyond the ends are held to them.
    double Length() const { return _lengths.back(); }
    double SectionStart(int section) const;
    double SectionEnd(int section) const { return SectionStart(section + 1); }
    // The point at that distance, facing along the track (level and unbanked).
    MarkerPlacement At(double distance) const;

private:
    std::vector<std::vector<MarkerPlacement>> _sections;
    // The curve finely sampled, for measuring along it; _sectionSamples[i] is where section i begins.
    std::vector<engine::Vector3> _samples;
    std::vector<double> _lengths;
    std::vector<std::size_t> _sectionSamples;
};

// The world as content/world/Network.json describes it: locations with their stations, junctions, borders
// and tracks, and the links across location edges. Every location template is built from it, the baked
// network comes from those templates, and the main menu's map reads it too. docs/world.md gives the format.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Enums/PathType.h"
#include "engine/Json.h"
#include "engine/Vector.h"

// Where a station's stop zone lies: a box along the platform.
struct StopZoneDescription {
    float Offset = 0.0f;  // of the box's middle from the platform's middle, along the heading
    float Length = 0.0f;  // along the platform
    float Width = 0.0f;   // across it
    float Height = 0.0f;  // up, from a little below the track
};

// A real station: a level platform between two boundary way points.
struct StationDescription {
    std::string Id;                 // as in StationsConfig
    std::string Name;               // the English name; the bake writes it to the localisation table
    engine::Vector3 At;             // the platform's middle, world units
    float Heading = 0.0f;           // the platform's direction, degrees from north (+z) towards east (+x)
    float Length = 0.0f;            // between its two boundary way points
    float TrainShiftForStart = 0.0f;
    StopZoneDescription StopZone;
};

// A branch or border station: one way point.
struct VirtualStationDescription {
    std::string Key;  // names it within its location; its object is named after it
    engine::Vector3 At;
};

// One stretch of track (a local path) between two stations of the location. Its control points are the
// From end, the Via points and the To end; the track between two neighbouring control points is a
// section, laid as one tube. The section lists count sections from 0 at the From end.
struct TrackDescription {
    std::string From;                    // a station Id or a branch or border Key of this location
    std::string To;
    ::PathType PathType = ::PathType::General;
    std::string MapLocalPathName;        // "Map", or "<location>/<From>-<To>" (with "-<Type>" unless General)
    std::vector<engine::Vector3> Via;
    std::vector<int> Accelerators;       // sections in accelerating tubes
    std::vector<int> Gates;              // sections whose tube has a gate that opens in front of the train
    std::vector<int> Water;              // sections under water: the underwater look switches on along their dive
    std::vector<int> Airspace;           // sections high in the air, carried on pillars (the look only)

    int SectionCount() const { return static_cast<int>(Via.size()) + 1; }
};

// Whether a track's list of sections (Accelerators, Gates, Water, Airspace) holds the section.
inline bool HasSection(const std::vector<int>& sections, int section) {
    return std::find(sections.begin(), sections.end(), section) != sections.end();
}

struct LocationDescription {
    std::string Id;                      // as in LocationsConfig
    float WaterLevel = 0.0f;             // height of the water's surface, where its tracks dive
    std::vector<StationDescription> Stations;
    std::vector<VirtualStationDescription> Branches;
    std::vector<VirtualStationDescription> Borders;
    std::vector<TrackDescription> Tracks;

    // The name of the location's template in the template library: "Locations/<Id>".
    std::string TemplateName() const { return "Locations/" + Id; }
    const StationDescription* FindStation(const std::string& id) const;
    const VirtualStationDescription* FindBranch(const std::string& key) const;
    const VirtualStationDescription* FindBorder(const std::string& key) const;
    // The point a track ends at: a station's middle, or a branch's or border's point; none for an unknown name.
    std::optional<engine::Vector3> PointOf(const std::string& name) const;
};

// Two border stations of neighbouring locations that are one place: a train crosses from one to the other.
struct BorderLink {
    std::string FirstLocationId, FirstKey;
    std::string SecondLocationId, SecondKey;
};

struct WorldDescription {
    float Step = 12.0f;       // the longest gap between neighbouring way points of a track
    float GateLead = 150.0f;  // track distance in front of a gated tube at which its gate starts opening
    std::vector<LocationDescription> Locations;
    std::vector<BorderLink> Links;

    const LocationDescription* FindLocation(const std::string& id) const;

    // Reads and checks a description; on failure nullopt, with one line naming the file (`source`), the
    // member and what is wrong in *error ("content/world/Network.json: Locations[0].Tracks[3].To: ...").
    static std::optional<WorldDescription> Parse(const engine::Json& json, const std::string& source, std::string* error);
    static std::optional<WorldDescription> Load(const std::string& path, std::string* error);
    // The shipped description, TUBELINE_CONTENT_DIR "/world/Network.json".
    static std::string DefaultPath();
};

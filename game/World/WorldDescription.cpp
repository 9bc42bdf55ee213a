// Reading the world's description: every member checked, and names resolved within their location, so the
// template builders can trust what they get.
#include "World/WorldDescription.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <string_view>

#include "Configs/ConfigLoader.h"

using engine::Json;

namespace {

// A bad member travels as this until Parse turns it into its one line.
struct Bad {
    // Holds the member's path and what is wrong with it, without the file's name: Parse puts that
    // in front.
    std::string Line;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The object at `at`, refusing members it does not know (a misspelt member would otherwise go unnoticed).
const Json& Object(const Json& j, const std::string& at, std::initializer_list<std::string_view> known) {
    // The root object has an empty path, so its messages start without a stray colon.
    const std::string prefix = at.empty() ? "" : at + ": ";
    if (!j.is_object()) throw Bad{prefix + "expected an object"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The first member missing from the list ends the reading. A new member of the format must
        // therefore be added to its reader's list as well as read there.
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            throw Bad{prefix + "unknown member " + Quoted(it.key())};
    }
    return j;
}

// Builds the path shown in errors: "Locations[0]" and "Id" give "Locations[0].Id", while a root
// member such as "Step" stands alone.
std::string Join(const std::string& at, const char* name) { return at.empty() ? name : at + "." + name; }

// Returns a reference into the parsed document, not a copy, so the document must outlive its use.
// A member that is present but null passes here and is left to the type check of the caller.
const Json& Required(const Json& j, const char* name, const std::string& at) {
    const auto it = j.find(name);
    if (it == j.end()) throw Bad{Join(at, name) + ": missing member"};
    return *it;
}

float Number(const Json& j, const std::string& at) {
    if (!j.is_number()) throw Bad{at + ": expected a number"};
    const double wide = j.get<double>();
    // The range is checked while the value is still a double, since converting one beyond float's
    // range is undefined. 1e39, for example, is finite as a double but above float's maximum of
    // about 3.4e38.
    if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Bad{at + ": number out of range"};
    return static_cast<float>(wide);
}

float Positive(const Json& j, const std::string& at) {
    const float value = Number(j, at);
    // Tested after the narrowing to float, so a tiny positive number such as 1e-60, which becomes
    // 0 as a float, is refused too.
    if (!(value > 0.0f)) throw Bad{at + ": must be more than 0"};
    return value;
}

std::string Text(const Json& j, const std::string& at) {
    if (!j.is_string()) throw Bad{at + ": expected a text"};
    const std::string text = j.get<std::string>();
    // Names are looked up and joined into paths later, so an empty one is refused here, once for
    // each text member.
    if (text.empty()) throw Bad{at + ": must not be empty"};
    return text;
}

engine::Vector3 Point(const Json& j, const std::string& at) {
    // The size is checked before the indexing below; each coordinate then reports under its own
    // index, such as "At[2]".
    if (!j.is_array() || j.size() != 3) throw Bad{at + ": expected [x, y, z]"};
    return {Number(j[0], at + "[0]"), Number(j[1], at + "[1]"), Number(j[2], at + "[2]")};
}

const Json& Array(const Json& j, const std::string& at) {
    if (!j.is_array()) throw Bad{at + ": expected an array"};
    return j;
}

// Reads one of a track's optional section lists; `count` is the track's number of sections. A
// missing list means no sections, while one that is present must be an array. Order and repeats
// are kept as written, which does not matter to HasSection.
std::vector<int> Sections(const Json& track, const char* name, const std::string& at, int count) {
    std::vector<int> sections;
    const auto it = track.find(name);
    if (it == track.end()) return sections;
    const std::string where = Join(at, name);
    // Array runs in the loop's condition, so a value of the wrong type is refused before anything
    // is indexed.
    for (std::size_t i = 0; i < Array(*it, where).size(); ++i) {
        const Json& s = (*it)[i];
        const std::string item = where + "[" + std::to_string(i) + "]";
        if (!s.is_number_integer()) throw Bad{item + ": expected an integer"};
        // Compared as 64 bits and narrowed only after the range check: 4294967296 cut down to a
        // 32-bit int would pass as section 0.
        const auto section = s.get<std::int64_t>();
        if (section < 0 || section >= count)
            throw Bad{item + ": section " + std::to_string(section) + " is not one of the track's " + std::to_string(count)};
        sections.push_back(static_cast<int>(section));
    }
    return sections;
}

// Every member is required, the stop zone included. Lengths and the zone's sizes must be more than
// 0, but Heading, TrainShiftForStart and the zone's Offset may be zero or negative, and Heading is
// not wrapped into 0 to 360.
StationDescription ReadStation(const Json& j, const std::string& at) {
    Object(j, at, {"Id", "Name", "At", "Heading", "Length", "TrainShiftForStart", "StopZone"});
    StationDescription s;
    s.Id = Text(Required(j, "Id", at), Join(at, "Id"));
    s.Name = Text(Required(j, "Name", at), Join(at, "Name"));
    s.At = Point(Required(j, "At", at), Join(at, "At"));
    s.Heading = Number(Required(j, "Heading", at), Join(at, "Heading"));
    s.Length = Positive(Required(j, "Length", at), Join(at, "Length"));
    s.TrainShiftForStart = Number(Required(j, "TrainShiftForStart", at), Join(at, "TrainShiftForStart"));
    const std::string zoneAt = Join(at, "StopZone");
    const Json& zone = Object(Required(j, "StopZone", at), zoneAt, {"Offset", "Length", "Width", "Height"});
    s.StopZone.Offset = Number(Required(zone, "Offset", zoneAt), Join(zoneAt, "Offset"));
    s.StopZone.Length = Positive(Required(zone, "Length", zoneAt), Join(zoneAt, "Length"));
    s.StopZone.Width = Positive(Required(zone, "Width", zoneAt), Join(zoneAt, "Width"));
    s.StopZone.Height = Positive(Required(zone, "Height", zoneAt), Join(zoneAt, "Height"));
    return s;
}

VirtualStationDescription ReadVirtual(const Json& j, const std::string& at) {
    Object(j, at, {"Key", "At"});
    return {Text(Required(j, "Key", at), Join(at, "Key")), Point(Required(j, "At", at), Join(at, "At"))};
}

::PathType ReadPathType(const Json& track, const std::string& at) {
    const auto it = track.find("Type");
    if (it == track.end()) return PathType::General;
    const std::string type = Text(*it, Join(at, "Type"));
    if (type == "General") return PathType::General;
    if (type == "Passenger") return PathType::Passenger;
    if (type == "Freight") return PathType::Freight;
    // The match is exact, so "freight" in lower case ends here instead of falling back to General.
    throw Bad{Join(at, "Type") + ": " + Quoted(type) + " is none of General, Passenger, Freight"};
}

// Needs a location whose Id, stations, branches and borders are already read, because both ends
// are resolved against it. Via must be read before the section lists, which are checked against
// the number of sections it gives.
TrackDescription ReadTrack(const Json& j, const std::string& at, const LocationDescription& location) {
    Object(j, at, {"From", "To", "Type", "Map", "Via", "Accelerators", "Gates", "Water", "Airspace"});
    TrackDescription t;
    for (const char* end : {"From", "To"}) {
        const std::string name = Text(Required(j, end, at), Join(at, end));
        if (!location.PointOf(name))
            throw Bad{Join(at, end) + ": " + Quoted(name) + " names no station, branch or border of " + location.Id};
        (end == std::string_view("From") ? t.From : t.To) = name;
    }
    if (t.From == t.To) throw Bad{at + ": a track cannot run from " + Quoted(t.From) + " to itself"};
    t.PathType = ReadPathType(j, at);
    if (const auto via = j.find("Via"); via != j.end()) {
        for (std::size_t i = 0; i < Array(*via, Join(at, "Via")).size(); ++i)
            t.Via.push_back(Point((*via)[i], Join(at, "Via") + "[" + std::to_string(i) + "]"));
    }
    if (const auto map = j.find("Map"); map != j.end()) {
        t.MapLocalPathName = Text(*map, Join(at, "Map"));
    } else {
        // With neither "Map" nor a special type, a track from A to B in loc_01 becomes
        // "loc_01/A-B"; a freight track there becomes "loc_01/A-B-Freight", which keeps parallel
        // tracks of different types apart.
        t.MapLocalPathName = location.Id + "/" + t.From + "-" + t.To;
        if (t.PathType == PathType::Passenger) t.MapLocalPathName += "-Passenger";
        if (t.PathType == PathType::Freight) t.MapLocalPathName += "-Freight";
    }
    // SectionCount() is one more than the Via points: two of them make three sections, so 0, 1 and
    // 2 are accepted and 3 is refused.
    t.Accelerators = Sections(j, "Accelerators", at, t.SectionCount());
    t.Gates = Sections(j, "Gates", at, t.SectionCount());
    t.Water = Sections(j, "Water", at, t.SectionCount());
    t.Airspace = Sections(j, "Airspace", at, t.SectionCount());
    return t;
}

// `stationIds` is shared by all the locations of one reading, so station ids are unique across the
// world. Branch and border keys need to be unique only within their location.
LocationDescription ReadLocation(const Json& j, const std::string& at, std::set<std::string>& stationIds) {
    Object(j, at, {"Id", "WaterLevel", "Stations", "Branches", "Borders", "Tracks"});
    LocationDescription location;
    location.Id = Text(Required(j, "Id", at), Join(at, "Id"));
    if (const auto level = j.find("WaterLevel"); level != j.end()) location.WaterLevel = Number(*level, Join(at, "WaterLevel"));
    // One name space per location: a track's end must name one thing.
    std::set<std::string> names;
    // insert reports false for a name already taken, whether by a station, a branch or a border.
    // PointOf relies on this to give one answer for each name.
    const auto claim = [&names, &location](const std::string& name, const std::string& where) {
        if (!names.insert(name).second) throw Bad{where + ": " + Quoted(name) + " is used twice in " + location.Id};
    };
    const Json& stations = Array(Required(j, "Stations", at), Join(at, "Stations"));
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const std::string where = Join(at, "Stations") + "[" + std::to_string(i) + "]";
        location.Stations.push_back(ReadStation(stations[i], where));
        const std::string& id = location.Stations.back().Id;
        claim(id, where + ".Id");
        // A repeat within this location has already been refused by claim, so a clash found here
        // must come from an earlier location.
        if (!stationIds.insert(id).second) throw Bad{where + ".Id: " + Quoted(id) + " is a station of another location too"};
    }
    for (const char* kind : {"Branches", "Borders"}) {
        const Json& list = Array(Required(j, kind, at), Join(at, kind));
        auto& into = kind == std::string_view("Branches") ? location.Branches : location.Borders;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = Join(at, kind) + "[" + std::to_string(i) + "]";
            into.push_back(ReadVirtual(list[i], where));
            claim(into.back().Key, where + ".Key");
        }
    }
    // Tracks come last because ReadTrack looks up their ends among the stations, branches and
    // borders gathered above.
    const Json& tracks = Array(Required(j, "Tracks", at), Join(at, "Tracks"));
    for (std::size_t i = 0; i < tracks.size(); ++i)
        location.Tracks.push_back(ReadTrack(tracks[i], Join(at, "Tracks") + "[" + std::to_string(i) + "]", location));
    return location;
}

// "loc_01:b12" as its location and key.
std::pair<std::string, std::string> BorderName(const Json& j, const std::string& at) {
    const std::string name = Text(j, at);
    const auto colon = name.find(':');
    // The first colon splits the name, and both halves must hold something: "loc_01:" has its
    // colon at 6 and a size of 7, so it is refused. In "a:b:c" the key is "b:c".
    if (colon == std::string::npos || colon == 0 || colon + 1 == name.size())
        throw Bad{at + ": " + Quoted(name) + " is not <location>:<border key>"};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

// Reads all locations before any link, since a link may name locations in either order. The first
// fault throws and abandons the world read so far.
WorldDescription ReadWorld(const Json& j) {
    Object(j, "", {"Comment", "Step", "GateLead", "Locations", "Links"});
    WorldDescription world;
    world.Step = Positive(Required(j, "Step", ""), "Step");
    world.GateLead = Number(Required(j, "GateLead", ""), "GateLead");
    // Zero is allowed, unlike for Step, which has to be positive.
    if (world.GateLead < 0.0f) throw Bad{"GateLead: must not be negative"};
    std::set<std::string> locationIds, stationIds;
    const Json& locations = Array(Required(j, "Locations", ""), "Locations");
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const std::string at = "Locations[" + std::to_string(i) + "]";
        world.Locations.push_back(ReadLocation(locations[i], at, stationIds));
        if (!locationIds.insert(world.Locations.back().Id).second)
            throw Bad{at + ".Id: " + Quoted(world.Locations.back().Id) + " is used twice"};
    }
    // Holds each border already used by a link, as location and key, so that one border joins at
    // most one other.
    std::set<std::pair<std::string, std::string>> linked;
    const Json& links = Array(Required(j, "Links", ""), "Links");
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::string at = "Links[" + std::to_string(i) + "]";
        if (!links[i].is_array() || links[i].size() != 2) throw Bad{at + ": expected two border names"};
        const auto first = BorderName(links[i][0], at + "[0]");
        const auto second = BorderName(links[i][1], at + "[1]");
        for (const auto& [end, name] : {std::pair{0, first}, std::pair{1, second}}) {
            const std::string where = at + "[" + std::to_string(end) + "]";
            const LocationDescription* location = world.FindLocation(name.first);
            if (!location || !location->FindBorder(name.second))
                throw Bad{where + ": " + Quoted(name.first + ":" + name.second) + " names no border station"};
            // This also catches a link from a border to itself: its first end is inserted and its
            // second is then found to be taken.
            if (!linked.insert(name).second) throw Bad{where + ": " + Quoted(name.first + ":" + name.second) + " is linked twice"};
        }
        if (first.first == second.first) throw Bad{at + ": a link joins two different locations"};
        world.Links.push_back({first.first, first.second, second.first, second.second});
    }
    return world;
}

template <class T>
const T* FindBy(const std::vector<T>& items, const std::string& name, std::string T::*member) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.*member == name; });
    // The pointer leads into the searched vector itself, so it holds only while that vector lives
    // and is not resized. Null means no match.
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const StationDescription* LocationDescription::FindStation(const std::string& id) const {
    return FindBy(Stations, id, &StationDescription::Id);
}

const VirtualStationDescription* LocationDescription::FindBranch(const std::string& key) const {
    return FindBy(Branches, key, &VirtualStationDescription::Key);
}

const VirtualStationDescription* LocationDescription::FindBorder(const std::string& key) const {
    return FindBy(Borders, key, &VirtualStationDescription::Key);
}

// Tries stations, then branches, then borders. In a parsed location the order cannot change the
// answer, as names there are unique; in one filled by hand a station would win.
std::optional<engine::Vector3> LocationDescription::PointOf(const std::string& name) const {
    if (const StationDescription* station = FindStation(name)) return station->At;
    if (const VirtualStationDescription* branch = FindBranch(name)) return branch->At;
    if (const VirtualStationDescription* border = FindBorder(name)) return border->At;
    return std::nullopt;
}

const LocationDescription* WorldDescription::FindLocation(const std::string& id) const {
    return FindBy(Locations, id, &LocationDescription::Id);
}

// Turns the readers' exception into a return value, so no Bad leaves this file. Only Bad is
// caught: other exceptions pass through. `error` may be null, and it is left untouched on success.
std::optional<WorldDescription> WorldDescription::Parse(const Json& json, const std::string& source, std::string* error) {
    try {
        return ReadWorld(json);
    } catch (const Bad& bad) {
        if (error) *error = source + ": " + bad.Line;
        return std::nullopt;
    }
}

// A failure to read the file passes on the reader's own line as it stands; a fault in the content
// gets the path in front, through Parse.
std::optional<WorldDescription> WorldDescription::Load(const std::string& path, std::string* error) {
    std::string line;
    const std::optional<Json> json = config_detail::ReadConfigJson(path, &line);
    if (!json) {
        if (error) *error = std::move(line);
        return std::nullopt;
    }
    return Parse(*json, path, error);
}

std::string WorldDescription::DefaultPath() { return std::string(TUBELINE_CONTENT_DIR) + "/world/Network.json"; }

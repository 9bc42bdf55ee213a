// Reading a location template's markers and laying the look's meshes along them.
#include "World/Look/LocationLook.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Models/World/Paths/BezierPath.h"
#include "World/LocalPathView.h"
#include "World/LocationView.h"
#include "World/Look/Ground.h"
#include "World/Look/LocationAtmosphere.h"
#include "World/Look/LookPalette.h"
#include "World/Look/Scenery.h"
#include "World/Look/StationMeshes.h"
#include "World/Look/TrackMeshes.h"
#include "World/Look/TubeMeshes.h"
#include "World/Station/RealStationView.h"
#include "World/TrackLayout.h"
#include "World/TubeView.h"
#include "World/TubeWithGateView.h"
#include "World/WayPointView.h"
#include "engine/Log.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::SweepFrame;
using engine::Vector3;

namespace {

constexpr float ChunkLength = 96.0f;       // track pieces merge into meshes of about this length
constexpr float RingSpacing = 30.0f;
constexpr float AcceleratorRingSpacing = 15.0f;
constexpr float PillarSpacing = 30.0f;
constexpr float PillarTop = 1.5f;          // below the rails: under the tube's glass
constexpr float WaterHalfWidth = 105.0f;   // inside the shore the ground makes round a lake
constexpr float ShoreClearance = 3.0f;     // how far above the water a track leaves the lake
// Locations whose tracks come this near another's shape its ground too.
constexpr float GroundNeighbourhood = Ground::Reach + Ground::NearReach + 200.0f;

bool HasWater(const TrackDescription& track) { return !track.Water.empty(); }

// The kind of ground under a track point of a section, the same for the ground and for the water. A
// track that dives keeps the lake round it until it runs clear of the shore.
GroundKind KindOf(const TrackDescription& track, int section, float height, float waterLevel) {
    // Water wins over airspace. The height test counts only on a track with at least one Water
    // section: with the level at 0, a point at 2 is Water and one at 3 is not. A track with no
    // Water section may run below the level and still give Track or Airspace.
    if (HasSection(track.Water, section) || (HasWater(track) && height < waterLevel + ShoreClearance)) return GroundKind::Water;
    if (HasSection(track.Airspace, section)) return GroundKind::Airspace;
    return GroundKind::Track;
}

// Splits [from, to] into pieces of about ChunkLength.
template <class Piece>
void ForChunks(float from, float to, Piece piece) {
    // Rounding up keeps a piece at or below ChunkLength: a stretch of 200 gives 3 pieces of about
    // 66.7. An empty or reversed range still counts as one piece, which the b > a test then drops.
    const int count = std::max(1, static_cast<int>(std::ceil((to - from) / ChunkLength)));
    for (int k = 0; k < count; ++k) {
        const float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(count);
        // The end of piece k is worked out by the same expression as the start of piece k + 1, so
        // neighbouring pieces meet at exactly the same distance and leave no crack.
        const float b = from + (to - from) * static_cast<float>(k + 1) / static_cast<float>(count);
        if (b > a) piece(a, b);
    }
}

// The place by which a mesh is filed in _meshes. It is the frame at half the count rounded down,
// index 4 of 8, and the frames must not be empty.
Vector3 Middle(const std::vector<SweepFrame>& frames) { return frames[frames.size() / 2].Position; }

// A box on the ground plane; height is ignored. It starts inside out, so the first Add sets all
// four sides, and a box that was given no point is near nothing.
struct Bounds {
    float MinX = 1e30f, MinZ = 1e30f, MaxX = -1e30f, MaxZ = -1e30f;
    void Add(Vector3 p) {
        MinX = std::min(MinX, p.x);
        MinZ = std::min(MinZ, p.z);
        MaxX = std::max(MaxX, p.x);
        MaxZ = std::max(MaxZ, p.z);
    }
    // The gap is tested along x and z separately and not as a straight distance: with a reach of
    // 740, boxes 700 apart on both axes still count as near, though their corners are about 990
    // apart. The result is the same whichever box asks.
    bool Near(const Bounds& o, float reach) const {
        return MinX - reach <= o.MaxX && o.MinX - reach <= MaxX && MinZ - reach <= o.MaxZ && o.MinZ - reach <= MaxZ;
    }
};

// Measures the described points alone, so a track that swings out between them may leave the box.
Bounds BoundsOf(const LocationDescription& location) {
    Bounds b;
    for (const StationDescription& s : location.Stations) b.Add(s.At);
    for (const VirtualStationDescription& s : location.Branches) b.Add(s.At);
    for (const VirtualStationDescription& s : location.Borders) b.Add(s.At);
    for (const TrackDescription& t : location.Tracks)
        for (const Vector3& p : t.Via) b.Add(p);
    return b;
}

// The track of every location near this one, laid out as the templates lay it, in the description's
// order, so that every location shapes the ground where they meet alike.
std::vector<GroundSegment> GroundSegments(const WorldDescription& world, const LocationDescription& own) {
    std::vector<GroundSegment> segments;
    const Bounds ownBounds = BoundsOf(own);
    for (std::size_t l = 0; l < world.Locations.size(); ++l) {
        const LocationDescription& location = world.Locations[l];
        // The location itself is recognised by its address and is taken whatever its bounds say;
        // the others must pass the distance test.
        if (&location != &own && !BoundsOf(location).Near(ownBounds, GroundNeighbourhood)) continue;
        const int index = static_cast<int>(l);
        for (const TrackDescription& track : location.Tracks) {
            const TrackLayout layout(location, track, world.Step);
            Vector3 previous = layout.At(0.0).Position;
            int previousSection = 0;
            for (int section = 0; section < static_cast<int>(layout.Sections().size()); ++section) {
                for (const MarkerPlacement& point : layout.Sections()[static_cast<std::size_t>(section)]) {
                    // A segment takes the section of its start point and the height of its higher
                    // end. So it becomes Water by height only when both ends are below the shore
                    // clearance: at level 0, ends at -5 and 2 give Water, ends at -5 and 4 do not.
                    const GroundKind kind = KindOf(track, previousSection, std::max(previous.y, point.Position.y), location.WaterLevel);
                    segments.push_back({previous, point.Position, kind, index});
                    previous = point.Position;
                    previousSection = section;
                }
            }
            // The markers stop short of the track's end, so a last segment closes the gap. On a
            // track without markers this one segment runs from start to end.
            const Vector3 end = layout.At(layout.Length()).Position;
            segments.push_back({previous, end, KindOf(track, previousSection, std::max(previous.y, end.y), location.WaterLevel), index});
        }
        // Platforms lie between tracks and belong to none, so they are added on their own;
        // otherwise the ground would get no bed from them.
        for (const StationDescription& station : location.Stations) {
            const auto ends = PlatformEnds(station);
            segments.push_back({ends[0], ends[1], GroundKind::Track, index});
        }
    }
    return segments;
}

// One entry per location of the world, in the world's order, because GroundSegment::Location
// indexes this list. A location without a look must still get its entry, with flat relief, or the
// indices after it would shift.
std::vector<GroundLocation> GroundLocations(const WorldDescription& world, const LocationLooks& looks) {
    std::vector<GroundLocation> locations;
    for (const LocationDescription& location : world.Locations) {
        const LocationLookSettings* look = looks.Find(location.Id);
        locations.push_back({look ? look->Relief : 0.0f, location.WaterLevel});
    }
    return locations;
}

// Where a local path meets one of its end stations: a real station's platform end nearer the track, or
// a junction's or border's own point.
WayPointPtr EndOf(BaseStationView* station, Vector3 towards, bool& isVirtual) {
    // Callers let a tube run right up to a virtual end but stop it short of a platform. The result
    // is null when there is no station or a real station has no markers, and the path is then left
    // undressed.
    isVirtual = true;
    if (!station) return nullptr;
    if (auto* real = dynamic_cast<RealStationView*>(station)) {
        isVirtual = false;
        WayPointPtr best;
        for (WayPointView* marker : real->BoundaryWayPointViews) {
            if (!marker) continue;
            WayPointPtr point = marker->WayPoint();
            if (!best || Vector3::Distance(point->Position, towards) < Vector3::Distance(best->Position, towards)) best = point;
        }
        return best;
    }
    return std::make_shared<const WayPoint>(station->Transform().Position(), 0.0f, false, false);
}

// Builds the look of one location in a single Dress call. The constructor gathers the track
// segments and shapes the ground from them; Dress then files geometry in _meshes by surface and
// place, and turns it into renderers at the end. Gate doors are the exception: they get renderers
// of their own so that they can move. The references are kept, so the world, description and looks
// must outlive the object.
class Dresser {
public:
    Dresser(engine::GameObject& location, const WorldDescription& world, const LocationDescription& description,
            const LocationLookSettings& look, const LocationLooks& looks)
        : _location(location), _world(world), _description(description), _look(look), _looks(looks),
          _segments(GroundSegments(world, description)),
          _ground(_segments, GroundLocations(world, looks), LocationIndex()) {}

    void Dress() {
        // The materials are needed before any station name is laid out, so one letter at the
        // signs' pixel size is laid out just to get at the font's atlas.
        engine::TextLayout probe;
        if (_looks.SignFont) probe = _looks.SignFont->Layout("A", LocationLook::SignLetterPixels);
        _materials = LookMaterials::Make(_look, probe.Atlas);

        for (Ground::Tile& tile : _ground.Tiles(LookMeshes::TileSize, _look.GroundColors))
            _meshes.AtTile(LookSurface::Ground, tile.X, tile.Z) = std::move(tile.Mesh);
        // Paths and described tracks are matched by position in their lists, so both must keep the
        // same order. A path beyond the described tracks gets a null track and is drawn without
        // pillars or water. LocationLook::Dress has already checked that the LocationView exists.
        const std::vector<LocalPathView*> paths = _location.GetComponent<LocationView>()->LocalPathViews();
        for (std::size_t i = 0; i < paths.size(); ++i)
            DressLocalPath(*paths[i], i < _description.Tracks.size() ? &_description.Tracks[i] : nullptr);
        for (RealStationView* station : _location.GetComponentsInChildren<RealStationView>(true)) DressStation(*station);
        PlantScenery();

        engine::GameObject& look = _location.CreateChild(LocationLook::ObjectName);
        // Comes after the ground, paths, stations and scenery, since those steps are what fill
        // _meshes.
        _meshes.AddRenderers(look, _materials);
        auto& atmosphere = look.AddComponent<LocationAtmosphere>();
        atmosphere.Look = LocationLook::Atmosphere(_look, _materials);
        // The area is copied out because _ground goes away with this Dresser, while the component
        // goes on asking about the camera's position.
        atmosphere.Area = std::make_shared<const GroundArea>(_ground.Area());
    }

private:
    // Compares addresses, so _description must be the element inside _world.Locations; an equal
    // copy would give -1 and no segment would count as this location's own.
    int LocationIndex() const {
        for (std::size_t l = 0; l < _world.Locations.size(); ++l)
            if (&_world.Locations[l] == &_description) return static_cast<int>(l);
        return -1;
    }

    void DressLocalPath(LocalPathView& view, const TrackDescription* track) {
        const std::vector<TubeView*> tubes = view.TubeViews();
        std::vector<WayPointPtr> points;
        std::vector<std::size_t> tubeStarts;  // index in points of each tube's first way point
        std::vector<TubeView*> drawnTubes;
        std::vector<int> sections;            // each drawn tube's section of the track
        std::vector<WayPointPtr> inner;
        // Collects the way points of all tubes in one list. Each start is stored one higher
        // because the station's point is later put in front: tubes with 3 and 2 points start at 1
        // and 4. A tube without points is passed over, but sections keeps its original number, so
        // the later tubes still match the track's sections.
        for (std::size_t t = 0; t < tubes.size(); ++t) {
            if (!tubes[t]->WayPointsObject) continue;
            const std::size_t start = inner.size();
            for (WayPointView* marker : tubes[t]->WayPointsObject->GetComponentsInChildren<WayPointView>(true))
                inner.push_back(marker->WayPoint());
            if (inner.size() == start) continue;
            tubeStarts.push_back(start + 1);
            drawnTubes.push_back(tubes[t]);
            sections.push_back(static_cast<int>(t));
        }
        if (inner.empty() || view.BoundaryBaseStationViews.size() != 2) return;
        bool startVirtual = true, endVirtual = true;
        const WayPointPtr first = EndOf(view.BoundaryBaseStationViews[0], inner.front()->Position, startVirtual);
        const WayPointPtr last = EndOf(view.BoundaryBaseStationViews[1], inner.back()->Position, endVirtual);
        if (!first || !last) return;
        points.push_back(first);
        points.insert(points.end(), inner.begin(), inner.end());
        points.push_back(last);

        // The track the train runs on through this stretch: the route's way points are these very points.
        const BezierPath path(points);
        // One distance per way point, so tubeStarts can index it directly.
        const std::vector<float> distances = TrackMeshes::WayPointDistances(path);
        const float length = distances.back();

        struct Span {
            float From, To;
            TubeView* Tube;  // none: open track on ballast
            int Section;
        };
        // The spans cover the path from 0 to length without gaps. A tube ends where the next one
        // starts, so open track appears only at the ends. With tubes starting at 10 and 60 on a
        // path of 100, a platform at the start and a junction at the end, the spans are open 0 to
        // 10, tube 10 to 60 and tube 60 to 100.
        std::vector<Span> spans;
        float covered = 0.0f;
        for (std::size_t k = 0; k < drawnTubes.size(); ++k) {
            float from = distances[tubeStarts[k]];
            // The last tube ends at its own last way point, which is the one before the station's,
            // hence size - 2.
            float to = k + 1 < drawnTubes.size() ? distances[tubeStarts[k + 1]] : distances[points.size() - 2];
            // Tubes run on into a junction or a border; at a platform the track comes out into the open.
            if (k == 0 && startVirtual) from = 0.0f;
            if (k + 1 == drawnTubes.size() && endVirtual) to = length;
            if (from > covered) spans.push_back({covered, from, nullptr, -1});
            spans.push_back({from, to, drawnTubes[k], sections[k]});
            covered = to;
        }
        if (covered < length) spans.push_back({covered, length, nullptr, -1});

        for (const Span& span : spans) {
            // A tube with a single way point between two platforms starts and ends at the same
            // distance; there is nothing to sweep there.
            if (span.To - span.From < 0.01f) continue;
            ForChunks(span.From, span.To, [&](float a, float b) {
                const std::vector<SweepFrame> frames = TrackMeshes::Frames(path, a, b);
                // This reference stays in use while At is called for other surfaces below, so At
                // must not move meshes it has already handed out.
                Mesh& painted = _meshes.At(LookSurface::Painted, Middle(frames));
                TrackMeshes::AddRails(frames, painted);
                // The distance passed is measured from the start of the path and not of the piece,
                // so it runs on from one piece to the next.
                TrackMeshes::AddBed(frames, a, _meshes.At(LookSurface::TrackBed, Middle(frames)));
                if (span.Tube) {
                    TrackMeshes::AddDeck(frames, painted);
                    // Under water the lake's surface tints the tube; glass too would be drawn over the water.
                    const bool submerged = track && HasWater(*track) &&
                                           Middle(frames).y + TubeMeshes::CentreHeight < _description.WaterLevel;
                    const LookSurface glass = span.Tube->IsAccelerator ? LookSurface::AcceleratorGlass : LookSurface::Glass;
                    // Decided once per piece, at its middle, so glass starts or stops at a piece's
                    // border and not exactly at the water line. Rails, deck and rings are drawn
                    // either way.
                    if (!submerged) MeshBuilder::Append(_meshes.At(glass, Middle(frames)), TubeMeshes::Glass(frames));
                } else {
                    TrackMeshes::AddBallast(frames, painted);
                }
            });
            if (!span.Tube) continue;
            AddRings(path, span.From, span.To, span.Tube->IsAccelerator);
            if (auto* gated = dynamic_cast<TubeWithGateView*>(span.Tube)) AddGate(*gated);
            if (track && HasSection(track->Airspace, span.Section)) AddPillars(path, span.From, span.To);
        }
        if (track && HasWater(*track)) AddWater(points, *track, tubeStarts, sections);
    }

    void AddRings(const BezierPath& path, float from, float to, bool accelerator) {
        const float spacing = accelerator ? AcceleratorRingSpacing : RingSpacing;
        // Rounding down makes the real spacing at least the nominal one unless the span is shorter
        // than it: 100 gives 3 gaps of 33.3, or 6 of 16.7 on an accelerator. Both ends get a ring,
        // even on a very short span.
        const int count = std::max(1, static_cast<int>((to - from) / spacing));
        std::vector<SweepFrame> frames;
        for (int k = 0; k <= count; ++k) {
            frames.push_back(TrackMeshes::FrameAt(path, from + (to - from) * static_cast<float>(k) / static_cast<float>(count)));
            // Rings are filed in groups of up to 8, each group by its own middle, so a long tube's
            // rings are spread over the places it passes. Ten rings go as 8 and 2.
            if (frames.size() == 8 || k == count) {
                TubeMeshes::AddRings(frames, accelerator, _meshes.At(accelerator ? LookSurface::Glow : LookSurface::Painted, Middle(frames)));
                frames.clear();
            }
        }
    }

    // The door rides on the gate object, which the template's animation slides open; the collar stays.
    void AddGate(TubeWithGateView& tube) {
        engine::GameObject* gate = tube.GameObject().Find("Gate");
        if (!gate) return;
        // A frame at the origin along the plain axes, so door and collar are built in the gate's
        // own space. The door gets its place from its parent, the collar from the gate's matrix.
        const SweepFrame local{Vector3::Zero(), Vector3::Right(), Vector3::Up()};
        engine::GameObject& door = gate->CreateChild("Door");
        door.AddComponent<engine::MeshRenderer>(std::make_shared<const Mesh>(TubeMeshes::GateDoor(local)),
                                                _materials[LookSurface::Painted]);
        Mesh collar;
        TubeMeshes::AddGateCollar(local, collar);
        const Vector3 at = gate->Transform().Position();
        // The collar is fixed at the pose the gate has now, so a gate that already stood open here
        // would leave its collar in the wrong place.
        MeshBuilder::Append(_meshes.At(LookSurface::Painted, at), collar, gate->Transform().LocalToWorldMatrix());
    }

    void AddPillars(const BezierPath& path, float from, float to) {
        // Built with a height of one, so that the y scale below is simply the pillar's length.
        Mesh pillar = MeshBuilder::Cylinder(0.9f, 1.0f, 8);
        LookPalette::Paint(pillar, Swatch::Pillar);
        Mesh cap = MeshBuilder::Box({6.0f, 0.7f, 1.6f});
        LookPalette::Paint(cap, Swatch::Pillar);
        // Pillars start half a spacing in: a span of 100 gets them at 15, 45 and 75, and a span of
        // 15 or less gets none.
        for (float d = from + PillarSpacing * 0.5f; d < to; d += PillarSpacing) {
            const SweepFrame f = TrackMeshes::FrameAt(path, d);
            const Vector3 top = f.Position - f.Up * PillarTop;
            // The foot is sunk half a unit so that no gap shows on sloping ground. With the top at
            // 20 and the ground at 4.5 the foot is at 4, the length 16 and the centre at 12.
            const float foot = _ground.HeightAt(top.x, top.z) - 0.5f;
            // Also catches ground that rises above the top, where the length would be negative.
            if (top.y - foot < 2.0f) continue;
            Mesh& painted = _meshes.At(LookSurface::Painted, top);
            MeshBuilder::Append(painted, pillar,
                                engine::Matrix4x4::TRS({top.x, (top.y + foot) * 0.5f, top.z}, engine::Quaternion::Identity(),
                                                       {1.0f, top.y - foot, 1.0f}));
            // The cap turns and tilts with the track, its forward axis being right cross up, while
            // the pillar itself stays upright.
            MeshBuilder::Append(painted, cap,
                                engine::Matrix4x4::TRS(top, engine::Quaternion::LookRotation(Vector3::Cross(f.Right, f.Up), f.Up),
                                                       Vector3::One()));
        }
    }

    // A lake surface over every run of the path's points that lie in the water.
    void AddWater(const std::vector<WayPointPtr>& points, const TrackDescription& track, const std::vector<std::size_t>& tubeStarts,
                  const std::vector<int>& sections) {
        const float level = _description.WaterLevel;
        std::vector<Vector3> run;
        // Ends the current run and is harmless on an empty one. A single point has no direction to
        // lay a ribbon along and is dropped.
        const auto flush = [&] {
            if (run.size() >= 2) {
                Mesh surface = MeshBuilder::Ribbon(run, 2.0f * WaterHalfWidth);
                // A second copy facing down makes the surface visible from under water too.
                MeshBuilder::Append(surface, MeshBuilder::Flipped(surface));
                MeshBuilder::Append(_meshes.At(LookSurface::Water, run[run.size() / 2]), surface);
            }
            run.clear();
        };
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The section a point opens: the last tube that starts at or before it.
            int section = 0;
            // The starts rise along the path, so the last match wins. With starts 1 and 4, points
            // 1 to 3 belong to the first tube and points from 4 on to the second; a point before
            // the first tube keeps section 0.
            for (std::size_t k = 0; k < tubeStarts.size(); ++k)
                if (tubeStarts[k] <= i) section = sections[k];
            const Vector3 p = points[i]->Position;
            if (KindOf(track, section, p.y, level) == GroundKind::Water) {
                // The track's own height is replaced by the lake's level, so the surface stays
                // flat however deep the track dives.
                run.push_back({p.x, level, p.z});
            } else {
                flush();
            }
        }
        // A run that reaches the path's last point has no dry point after it to end it.
        flush();
    }

    void DressStation(RealStationView& station) {
        if (station.BoundaryWayPointViews.size() != 2 || !station.BoundaryWayPointViews[0] || !station.BoundaryWayPointViews[1]) return;
        const WayPointPtr a = station.BoundaryWayPointViews[0]->WayPoint();
        const WayPointPtr b = station.BoundaryWayPointViews[1]->WayPoint();
        const BezierPath path({a, b});
        const float length = TrackMeshes::WayPointDistances(path).back();
        const Vector3 middle = (a->Position + b->Position) * 0.5f;
        Mesh& painted = _meshes.At(LookSurface::Painted, middle);
        const std::vector<SweepFrame> frames = TrackMeshes::Frames(path, 0.0f, length);
        TrackMeshes::AddRails(frames, painted);
        TrackMeshes::AddBed(frames, 0.0f, _meshes.At(LookSurface::TrackBed, middle));
        TrackMeshes::AddBallast(frames, painted);
        StationMeshes::AddPlatforms(a->Position, b->Position, painted);
        const StationDescription* description = _description.FindStation(station.Id);
        // Track and platforms are already in place here, so a station without a description or a
        // font loses just its signs.
        if (!description || !_looks.SignFont) return;
        const engine::TextLayout name = _looks.SignFont->Layout(description->Name, LocationLook::SignLetterPixels);
        if (!name.Atlas) return;
        StationMeshes::AddSigns(a->Position, b->Position, name, painted, _meshes.At(LookSurface::Lettering, middle));
    }

    void PlantScenery() {
        std::vector<Vector3> trackPoints;
        const int own = LocationIndex();
        // Takes the start of every second segment, which thins the points. The neighbours'
        // segments in the list shape the ground but are left out here.
        for (std::size_t i = 0; i < _segments.size(); i += 2)
            if (_segments[i].Location == own) trackPoints.push_back(_segments[i].From);
        std::vector<Vector3> stations;
        for (const StationDescription& station : _description.Stations) stations.push_back(station.At);
        // Left empty when no track has a Water section, so that a location without a lake differs
        // from one whose level is 0.
        std::optional<float> waterLevel;
        for (const TrackDescription& track : _description.Tracks)
            if (HasWater(track)) waterLevel = _description.WaterLevel;
        Scenery::Plant(_look, _ground, trackPoints, stations, waterLevel,
                       [this](Vector3 at) -> Mesh& { return _meshes.At(LookSurface::Painted, at); });
    }

    engine::GameObject& _location;
    const WorldDescription& _world;
    const LocationDescription& _description;
    const LocationLookSettings& _look;
    const LocationLooks& _looks;
    // Must stay declared after the references and before _ground: members are built in this order,
    // and the ground is shaped from the finished segments.
    std::vector<GroundSegment> _segments;
    Ground _ground;
    LookMaterials _materials;
    LookMeshes _meshes;
};

}  // namespace

void LocationLook::Dress(engine::GameObject& location, const WorldDescription& world, const LocationLooks& looks) {
    const LocationView* view = location.GetComponent<LocationView>();
    if (!view) {
        engine::Log::Warning("Look: " + location.Name() + " has no LocationView and is not dressed");
        return;
    }
    const LocationDescription* description = world.FindLocation(view->Id);
    const LocationLookSettings* look = looks.Find(view->Id);
    // When both are missing, the warning names the description.
    if (!description || !look) {
        engine::Log::Warning("Look: location " + view->Id + " has no " + (description ? "look" : "description") +
                             " and is not dressed");
        return;
    }
    Dresser(location, world, *description, *look, looks).Dress();
}

engine::RenderSettings LocationLook::Atmosphere(const LocationLookSettings& look, const LookMaterials& materials) {
    engine::RenderSettings settings;
    settings.AmbientLight = look.AmbientColor;
    // A density of 0 or less turns fog off; colour and density are copied all the same.
    settings.Fog = look.FogDensity > 0.0f;
    settings.FogColor = look.FogColor;
    settings.FogDensity = look.FogDensity;
    settings.Skybox = materials.Sky;
    return settings;
}

// Building a location's objects from its description.
#include "World/LocationTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "World/LocalPathView.h"
#include "World/LocationView.h"
#include "World/Look/LocationLook.h"
#include "World/PortalView.h"
#include "World/Station/BorderStationView.h"
#include "World/Station/BranchStationView.h"
#include "World/Station/RealStationView.h"
#include "World/TrackLayout.h"
#include "World/TrainStopView.h"
#include "World/TubeWithGatePointView.h"
#include "World/TubeWithGateView.h"
#include "World/UnderwaterSwitcher.h"
#include "World/WayPointView.h"
#include "engine/AnimationPlayer.h"
#include "engine/Collider.h"
#include "engine/Material.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Trigger volumes a train passes through: long enough along the track that a fast train cannot skip one
// between two physics steps.
const Vector3 PassVolumeSize{16.0f, 16.0f, 24.0f};
// How a gate opens: it rises out of the way.
constexpr float GateRise = 16.0f;
constexpr float GateOpenSeconds = 0.8f;
// Room below and beside the track inside an underwater switcher.
constexpr float WaterMargin = 8.0f;
// How finely a dive is followed along the track.
constexpr double DiveStep = 1.0;

// The sky under water: deep blue overhead, lighter towards the surface's glow at the horizon.
const std::shared_ptr<const engine::Material>& WaterBox() {
    static const auto material = std::make_shared<const engine::Material>(engine::Material{
        "WaterBox", engine::Color{0.02f, 0.16f, 0.26f}, nullptr, {1.0f, 1.0f}, false, engine::Color{0.10f, 0.38f, 0.48f}});
    return material;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string ThreeDigits(int n) { return (n < 100 ? "0" : "") + TwoDigits(n); }

void Place(GameObject& object, const MarkerPlacement& placement) {
    object.Transform().SetLocalPosition(placement.Position);
    object.Transform().SetLocalRotation(placement.Rotation);
}

GameObject& TriggerVolume(GameObject& parent, const std::string& name, const std::string& tag, Vector3 size) {
    GameObject& volume = parent.CreateChild(name);
    volume.SetTag(tag);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.Size = size;
    box.IsTrigger = true;
    return volume;
}

class Builder {
public:
    Builder(const LocationDescription& location, float step, float gateLead)
        : _location(location), _step(step), _gateLead(gateLead) {}

    std::unique_ptr<GameObject> Build() {
        auto root = std::make_unique<GameObject>(_location.Id);
        _view = &root->AddComponent<LocationView>();
        _view->Id = _location.Id;
        AddStations(root->CreateChild("Stations"));
        AddVirtualStations<BranchStationView>(root->CreateChild("Branches"), _location.Branches);
        AddVirtualStations<BorderStationView>(root->CreateChild("Borders"), _location.Borders);
        GameObject& paths = root->CreateChild("LocalPaths");
        // A track whose end names nothing has no course: its local path stays without tubes, and the
        // validation names it.
        std::vector<std::optional<TrackLayout>> layouts;
        for (const TrackDescription& track : _location.Tracks) {
            if (_location.PointOf(track.From) && _location.PointOf(track.To)) layouts.emplace_back(std::in_place, _location, track, _step);
            else layouts.emplace_back();
        }
        for (std::size_t i = 0; i < _location.Tracks.size(); ++i) AddLocalPath(paths, _location.Tracks[i], layouts[i]);
        AddPortals(root->CreateChild("Portals"), layouts);
        return root;
    }

private:
    void AddStations(GameObject& group) {
        for (const StationDescription& station : _location.Stations) {
            GameObject& object = group.CreateChild(station.Id);
            object.Transform().SetLocalPosition(station.At);
            object.Transform().SetLocalEulerAngles({0.0f, station.Heading, 0.0f});
            auto& view = object.AddComponent<RealStationView>();
            view.CurrentLocationView = _view;
            view.Id = station.Id;
            view.TrainShiftForStart = station.TrainShiftForStart;
            // Along the platform, behind its middle, then ahead: the order PlatformEnds gives.
            for (const float end : {-station.Length / 2.0f, station.Length / 2.0f}) {
                GameObject& marker = object.CreateChild("BoundaryWayPoint" + std::to_string(view.BoundaryWayPointViews.size() + 1));
                marker.Transform().SetLocalPosition({0.0f, 0.0f, end});
                view.BoundaryWayPointViews.push_back(&marker.AddComponent<WayPointView>());
            }
            const StopZoneDescription& zone = station.StopZone;
            GameObject& stop = TriggerVolume(object, "TrainStop", TrainStopView::TrainStopTag, {zone.Width, zone.Height, zone.Length});
            stop.Transform().SetLocalPosition({0.0f, zone.Height / 2.0f - 2.0f, zone.Offset});
            stop.AddComponent<TrainStopView>().CurrentStationObject = &object;
            _stations[station.Id] = &view;
        }
    }

    template <class View>
    void AddVirtualStations(GameObject& group, const std::vector<VirtualStationDescription>& stations) {
        for (const VirtualStationDescription& station : stations) {
            GameObject& object = group.CreateChild(station.Key);
            object.Transform().SetLocalPosition(station.At);
            auto& view = object.AddComponent<View>();
            view.CurrentLocationView = _view;
            _stations[station.Key] = &view;
        }
    }

    void AddLocalPath(GameObject& group, const TrackDescription& track, const std::optional<TrackLayout>& layout) {
        std::string name = track.From + "-" + track.To;
        if (track.PathType == PathType::Passenger) name += "-Passenger";
        if (track.PathType == PathType::Freight) name += "-Freight";
        for (int n = 2; group.Find(name); ++n) name = track.From + "-" + track.To + " " + std::to_string(n);
        GameObject& object = group.CreateChild(name);
        auto& view = object.AddComponent<LocalPathView>();
        view.MapLocalPathName = track.MapLocalPathName;
        view.PathType = track.PathType;
        for (const std::string& end : {track.From, track.To}) {
            const auto it = _stations.find(end);
            view.BoundaryBaseStationViews.push_back(it == _stations.end() ? nullptr : it->second);
        }
        if (!layout) return;
        double lastDiveEnd = -1.0;
        for (int section = 0; section < static_cast<int>(layout->Sections().size()); ++section) {
            GameObject& tube = object.CreateChild("Tube" + TwoDigits(section));
            GameObject& points = tube.CreateChild("WayPoints");
            const auto& placements = layout->Sections()[section];
            for (std::size_t k = 0; k < placements.size(); ++k) {
                GameObject& marker = points.CreateChild("WayPoint" + ThreeDigits(static_cast<int>(k)));
                Place(marker, placements[k]);
                marker.AddComponent<WayPointView>();
            }
            TubeView& tubeView = HasSection(track.Gates, section) ? AddGate(tube, *layout, section) : tube.AddComponent<TubeView>();
            tubeView.IsAccelerator = HasSection(track.Accelerators, section);
            tubeView.WayPointsObject = &points;
            if (!HasSection(track.Water, section)) continue;
            // One switcher for a whole dive, however many of its sections are marked: two that overlap
            // would each record and give back the other's look.
            const std::optional<Dive> dive = DiveThrough(*layout, section);
            if (dive && dive->From > lastDiveEnd) {
                AddUnderwaterSwitcher(tube, *layout, *dive);
                lastDiveEnd = dive->To;
            }
        }
    }

    // The gate stands at the tube's first way point; a gate point before each end opens it, whichever
    // way the train comes.
    TubeWithGateView& AddGate(GameObject& tube, const TrackLayout& layout, int section) {
        auto& view = tube.AddComponent<TubeWithGateView>();
        GameObject& gate = tube.CreateChild("Gate");
        const MarkerPlacement entrance = layout.At(layout.SectionStart(section));
        Place(gate, entrance);
        auto& animation = gate.AddComponent<engine::AnimationPlayer>();
        animation.UseUnscaledTime = false;
        const Vector3 closed = entrance.Position;
        const Vector3 open{closed.x, closed.y + GateRise, closed.z};
        animation.AddClip(engine::AnimationClip(TubeWithGateView::OpenClip)
                              .LocalPosition({{0.0f, closed, engine::Easing::EaseInOut}, {GateOpenSeconds, open}}));
        view.Animation = &animation;
        const double points[] = {layout.SectionStart(section) - _gateLead, layout.SectionEnd(section) + _gateLead};
        for (int i = 0; i < 2; ++i) {
            GameObject& point = TriggerVolume(tube, "GatePoint" + std::to_string(i + 1), TubeWithGatePointView::Tag, PassVolumeSize);
            Place(point, layout.At(points[i]));
            point.AddComponent<TubeWithGatePointView>().CurrentTubeWithGateView = &view;
        }
        return view;
    }

    // Where the track runs below the water's surface, in track distance.
    struct Dive {
        double From;
        double To;
    };

    // The dive a water section lies in: the section's stretch under the surface, carried on either way for
    // as long as the track stays under it. None when the section never goes under.
    std::optional<Dive> DiveThrough(const TrackLayout& layout, int section) const {
        const auto under = [&](double d) { return layout.At(d).Position.y < _location.WaterLevel; };
        std::optional<Dive> dive;
        for (double d = layout.SectionStart(section); d <= layout.SectionEnd(section); d += DiveStep) {
            if (!under(d)) continue;
            if (!dive) dive = Dive{d, d};
            dive->To = d;
        }
        if (!dive) return std::nullopt;
        while (dive->From - DiveStep >= 0.0 && under(dive->From - DiveStep)) dive->From -= DiveStep;
        while (dive->To + DiveStep <= layout.Length() && under(dive->To + DiveStep)) dive->To += DiveStep;
        return dive;
    }

    // A box along the dive's chord, round every point of it, up to the water's surface: the locomotive
    // switches the look as it goes under, and a dry track passing close by never does.
    void AddUnderwaterSwitcher(GameObject& tube, const TrackLayout& layout, const Dive& dive) {
        const MarkerPlacement first = layout.At(dive.From), last = layout.At(dive.To);
        Vector3 forward = last.Position - first.Position;
        forward.y = 0.0f;
        if (forward.Magnitude() < 1e-3f) forward = Vector3::Forward();
        forward = forward / forward.Magnitude();
        const Vector3 right{forward.z, 0.0f, -forward.x};
        Vector3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
        for (double d = dive.From;; d = std::min(d + DiveStep, dive.To)) {
            const Vector3 p = layout.At(d).Position;
            const Vector3 local{Vector3::Dot(p, right), p.y, Vector3::Dot(p, forward)};
            low = {std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z)};
            high = {std::max(high.x, local.x), std::max(high.y, local.y), std::max(high.z, local.z)};
            if (d >= dive.To) break;
        }
        low = low - Vector3{WaterMargin, WaterMargin, WaterMargin};
        high = {high.x + WaterMargin, _location.WaterLevel, high.z + WaterMargin};
        const Vector3 middle = (low + high) * 0.5f;
        GameObject& volume = TriggerVolume(tube, "Underwater", "Untagged", high - low);
        volume.Transform().SetLocalPosition(right * middle.x + Vector3{0.0f, middle.y, 0.0f} + forward * middle.z);
        volume.Transform().SetLocalRotation(engine::Quaternion::LookRotation(forward));
        volume.AddComponent<UnderwaterSwitcher>().waterBoxMaterial = WaterBox();
    }

    // One portal at every border, along the track that leaves it into the location.
    void AddPortals(GameObject& group, const std::vector<std::optional<TrackLayout>>& layouts) {
        for (const VirtualStationDescription& border : _location.Borders) {
            MarkerPlacement placement{border.At, engine::Quaternion::Identity()};
            for (std::size_t i = 0; i < _location.Tracks.size(); ++i) {
                const TrackDescription& track = _location.Tracks[i];
                if (!layouts[i]) continue;
                if (track.From == border.Key) placement = layouts[i]->At(0.0);
                else if (track.To == border.Key) placement = layouts[i]->At(layouts[i]->Length());
                else continue;
                break;
            }
            GameObject& portal = TriggerVolume(group, "Portal " + border.Key, PortalView::Tag, PassVolumeSize);
            Place(portal, placement);
            portal.AddComponent<PortalView>().CurrentLocationView = _view;
        }
    }

    const LocationDescription& _location;
    const float _step;
    const float _gateLead;
    LocationView* _view = nullptr;
    std::map<std::string, BaseStationView*> _stations;  // by Id or Key
};

}  // namespace

namespace LocationTemplates {

std::unique_ptr<GameObject> Build(const LocationDescription& location, float step, float gateLead) {
    return Builder(location, step, gateLead).Build();
}

void Register(engine::TemplateLibrary& templates, const WorldDescription& world, const LocationLooks* looks) {
    // The look reads the whole world (neighbours shape the ground); the builders keep their own copy.
    const auto dressing = looks ? std::make_shared<const std::pair<WorldDescription, LocationLooks>>(world, *looks) : nullptr;
    for (const LocationDescription& location : world.Locations) {
        templates.Register(location.TemplateName(), [location, step = world.Step, lead = world.GateLead, dressing] {
            std::unique_ptr<GameObject> made = Build(location, step, lead);
            if (dressing) LocationLook::Dress(*made, dressing->first, dressing->second);
            return made;
        });
    }
}

}  // namespace LocationTemplates

// The 3D map of the main menu, made from the same network the drives use.
#include "Scenes/MainMenuMap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Scenes/UiFactory.h"
#include "World/TrackLayout.h"
#include "World/WorldDescription.h"
#include "UI/MainMenu/LocationButtonView.h"
#include "UI/MainMenu/MapGroundView.h"
#include "UI/MainMenu/MapOverlayLayout.h"
#include "UI/MapStationView.h"
#include "Utils/CameraZoomControl.h"
#include "Utils/InputController.h"
#include "Utils/MapCameraMover.h"
#include "Utils/MapPanSpeedFitter.h"
#include "engine/Camera.h"
#include "engine/CameraBrain.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace MainMenuMap {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Sizes in world units: the map shows the network at its own scale.
constexpr float GroundMargin = 130.0f;     // how far a location's ground reaches past its track
constexpr float ShoreWidth = 45.0f;
constexpr float GroundCell = 30.0f;        // of the grid the grounds' values are worked out on
constexpr int TexelsPerCell = 6;           // of the land's picture
constexpr int TileCells = 4;               // along each side of a square of land drawn
constexpr float GroundSpacing = 30.0f;     // between the track points the ground is measured from
constexpr Color SeaColor{0.15f, 0.34f, 0.50f};
constexpr float GroundHeight = 6.0f;
constexpr float TrackWidth = 14.0f;
constexpr float LitWidth = 30.0f;
constexpr float StationRadius = 30.0f;
constexpr float StationHeight = 10.0f;
constexpr float StationTapRadius = 70.0f;  // larger than the marker: a finger is not a pixel
constexpr float CameraPitch = 55.0f;
constexpr float CameraDistance = 2750.0f;
// The board covers the left of the screen: the camera looks this share of the map's width left of its
// middle, so the map sits in the part that stays free.
constexpr float CameraShift = 0.30f;
constexpr float CameraLift = 0.08f;   // and this share of its depth nearer, clear of the buttons below
constexpr float ButtonInset = 0.35f;
constexpr Color LabelPlateColor{0.09f, 0.12f, 0.20f, 0.72f};

std::shared_ptr<const engine::Material> Flat(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>();
    material->Name = name;
    material->Color = color;
    return material;
}

// A grid of corners over the ground, on which the grounds' values are worked out.
struct GroundField {
    Vector2 Origin;
    float Cell = 1.0f;
    int Columns = 0;  // corners along x
    int Rows = 0;     // corners along z

    Vector2 Corner(int column, int row) const {
        return {Origin.x + Cell * static_cast<float>(column), Origin.y + Cell * static_cast<float>(row)};
    }
};

// A triangle wound to face along normal, as the renderer expects of a front face.
void AddFacing(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 normal) {
    const Vector3 face = Vector3::Cross(mesh.Vertices[b] - mesh.Vertices[a], mesh.Vertices[c] - mesh.Vertices[a]);
    if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// Flat squares facing up over the parts of the grid where there is land (shore values above -margin
// at a corner of the square), the land's picture laid over the whole grid with its top row at low z.
// The picture is see-through over the sea; leaving out the squares of open sea spares blending them.
// A run of squares of land along a row is one strip: a software renderer fills a few large triangles
// much faster than many small ones. Its edges take a corner wherever a run of the row beside it ends,
// so that no corner lies inside another triangle's edge, where a pixel could fall between them.
engine::Mesh LandTiles(const GroundField& field, const std::vector<float>& shoreValues, float height) {
    engine::Mesh mesh;
    const Vector2 low = field.Corner(0, 0);
    const Vector2 size = field.Corner(field.Columns - 1, field.Rows - 1) - low;
    const auto shoreAt = [&](int c, int r) {
        return shoreValues[static_cast<std::size_t>(std::min(r, field.Rows - 1) * field.Columns + std::min(c, field.Columns - 1))];
    };
    const auto landAt = [&](int column, int row) {
        bool land = false;
        for (int r = row; r <= row + TileCells && !land; ++r)
            for (int c = column; c <= column + TileCells && !land; ++c) land = shoreAt(c, r) > -GroundCell;
        return land;
    };
    // The runs of each row of squares, as first and last column of corners.
    std::vector<std::vector<std::pair<int, int>>> runs;
    for (int row = 0; row + 1 < field.Rows; row += TileCells) {
        runs.emplace_back();
        for (int column = 0; column + 1 < field.Columns; column += TileCells) {
            if (!landAt(column, row)) continue;
            const int first = column;
            while (column + TileCells + 1 < field.Columns && landAt(column + TileCells, row)) column += TileCells;
            runs.back().push_back({first, std::min(column + TileCells, field.Columns - 1)});
        }
    }
    // The columns of a run's edge: its ends and the ends of the neighbouring row's runs between them.
    const auto edge = [&](std::size_t row, bool beside, std::pair<int, int> run) {
        std::vector<int> columns{run.first, run.second};
        if (beside && row < runs.size())
            for (const auto& [first, last] : runs[row])
                for (const int c : {first, last})
                    if (c > run.first && c < run.second) columns.push_back(c);
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        return columns;
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int row = static_cast<int>(i) * TileCells;
        const int lastRow = std::min(row + TileCells, field.Rows - 1);
        for (const auto& run : runs[i]) {
            const auto vertex = [&](int column, int r) {
                const Vector2 c = field.Corner(column, r);
                mesh.Vertices.push_back({c.x, height, c.y});
                mesh.Normals.push_back(Vector3::Up());
                mesh.Uvs.push_back({(c.x - low.x) / size.x, (c.y - low.y) / size.y});
                return static_cast<std::uint32_t>(mesh.Vertices.size() - 1);
            };
            std::vector<std::uint32_t> bottom, top;
            for (const int c : edge(i - 1, i > 0, run)) bottom.push_back(vertex(c, row));
            for (const int c : edge(i + 1, true, run)) top.push_back(vertex(c, lastRow));
            // Zipped from left to right: each triangle steps along whichever edge's next corner is nearer.
            std::size_t b = 0, t = 0;
            while (b + 1 < bottom.size() || t + 1 < top.size()) {
                const bool alongBottom = t + 1 >= top.size() ||
                                         (b + 1 < bottom.size() && mesh.Vertices[bottom[b + 1]].x <= mesh.Vertices[top[t + 1]].x);
                if (alongBottom) {
                    AddFacing(mesh, bottom[b], top[t], bottom[b + 1], Vector3::Up());
                    ++b;
                } else {
                    AddFacing(mesh, bottom[b], top[t], top[t + 1], Vector3::Up());
                    ++t;
                }
            }
        }
    }
    return mesh;
}

// Track points no closer together than spacing: enough to measure the ground's distances by.
void AddSparse(std::vector<Vector2>& out, const std::vector<Vector3>& track, float spacing) {
    for (const Vector3& p : track)
        if (out.empty() || Vector2::Distance(out.back(), {p.x, p.z}) >= spacing || &p == &track.back()) out.push_back({p.x, p.z});
}

// Points sorted into square buckets, for the distance to the nearest of them within a reach.
class PointGrid {
public:
    PointGrid(const std::vector<Vector2>& points, float reach) : _bucket(reach) {
        for (const Vector2 p : points) _buckets[Key(Bucket(p.x), Bucket(p.y))].push_back(p);
    }
    // The reach when no point is nearer.
    float Nearest(Vector2 p) const {
        float best = _bucket * _bucket;
        const int bx = Bucket(p.x);
        const int bz = Bucket(p.y);
        for (int z = bz - 1; z <= bz + 1; ++z)
            for (int x = bx - 1; x <= bx + 1; ++x) {
                const auto it = _buckets.find(Key(x, z));
                if (it == _buckets.end()) continue;
                for (const Vector2 q : it->second) best = std::min(best, (q - p).SqrMagnitude());
            }
        return std::sqrt(best);
    }

private:
    int Bucket(float v) const { return static_cast<int>(std::floor(v / _bucket)); }
    static std::int64_t Key(int x, int z) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z); }

    float _bucket;
    std::map<std::int64_t, std::vector<Vector2>> _buckets;
};

// The track as the map draws it: from its From end through its way points to its To end.
std::vector<Vector3> Track(const LocationDescription& location, const TrackDescription& track, float step) {
    std::vector<Vector3> points;
    if (const auto from = location.PointOf(track.From)) points.push_back(*from);
    const TrackLayout layout(location, track, step);
    for (const auto& section : layout.Sections())
        for (const MarkerPlacement& marker : section) points.push_back(marker.Position);
    if (const auto to = location.PointOf(track.To)) points.push_back(*to);
    return points;
}

// The track laid flat at a height.
std::vector<Vector3> Flattened(const std::vector<Vector3>& track, float height) {
    std::vector<Vector3> flat = track;
    for (Vector3& p : flat) p.y = height;
    return flat;
}

void BuildCamera(engine::Scene& scene, Vector3 lookAt, Vector2 extent) {
    engine::GameObject& main = scene.CreateGameObject("Main Camera");
    auto& camera = main.AddComponent<engine::Camera>();
    camera.FieldOfView = 50.0f;
    camera.NearClipPlane = 10.0f;
    camera.FarClipPlane = 8000.0f;
    // The camera looks down on the map from above the horizon: all it sees beyond the land is sea.
    camera.ClearColor = SeaColor;
    engine::RenderSettings look;
    look.AmbientLight = {0.45f, 0.48f, 0.55f};
    camera.Look = look;
    main.AddComponent<engine::CameraBrain>();

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetEulerAngles({55.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>().Intensity = 0.9f;

    // The rig's pivot sits on the map and looks down at it; the shot orbits the pivot at a fixed offset
    // and the zoom moves the pivot along the view.
    engine::GameObject& rig = scene.CreateGameObject("MapCameraRig");
    rig.Transform().SetPosition(lookAt);
    rig.Transform().SetEulerAngles({CameraPitch, 0.0f, 0.0f});
    auto& mover = rig.AddComponent<MapCameraMover>();
    auto& speed = rig.AddComponent<MapPanSpeedFitter>();
    speed.Mover = &mover;
    speed.ReferenceSpeed = 1400.0f;  // a drag moves the map as far as the pointer on a 720-pixel screen
    speed.ReferenceHeight = 720.0f;
    mover.speed = speed.ReferenceSpeed;
    mover.minHorizontal = -extent.x * 0.5f;
    mover.maxHorizontal = extent.x * 0.5f;
    mover.minVertical = -extent.y * 0.5f;
    mover.maxVertical = extent.y * 0.5f;
    mover.minZoom = -500.0f;
    mover.maxZoom = 1500.0f;
    auto& zoom = rig.AddComponent<CameraZoomControl>();
    zoom.minScale = 1.0f;
    zoom.maxScale = 1.0f;

    engine::GameObject& shot = scene.CreateGameObject("MapVirtualCamera", &rig.Transform());
    auto& virtualCamera = shot.AddComponent<engine::VirtualCamera>();
    virtualCamera.Follow = &rig.Transform();
    virtualCamera.LookAt = &rig.Transform();
    virtualCamera.Binding = engine::VirtualCamera::FollowBinding::World;
    virtualCamera.FollowOffset = rig.Transform().Forward() * -CameraDistance;
    virtualCamera.FieldOfView = 50.0f;
    virtualCamera.PositionDamping = 0.08f;

    scene.CreateGameObject("InputController").AddComponent<InputController>();
}

}  // namespace

Map Build(engine::Scene& scene, engine::GameObject& overlay, const GameContent& content) {
    const std::vector<LocationDescription>& locations = content.World.Locations;

    // Every track, with the location it lies in, and the points each location's ground is measured from.
    struct DrawnTrack {
        const TrackDescription* Track;
        std::vector<Vector3> Points;
    };
    std::vector<DrawnTrack> tracks;
    std::vector<std::vector<Vector2>> groundPoints(locations.size());
    Vector2 low{1e9f, 1e9f};
    Vector2 high{-1e9f, -1e9f};
    for (std::size_t l = 0; l < locations.size(); ++l) {
        for (const TrackDescription& track : locations[l].Tracks) {
            tracks.push_back({&track, Track(locations[l], track, content.World.Step)});
            AddSparse(groundPoints[l], tracks.back().Points, GroundSpacing);
            for (const Vector3& p : tracks.back().Points) {
                low = {std::min(low.x, p.x), std::min(low.y, p.z)};
                high = {std::max(high.x, p.x), std::max(high.y, p.z)};
            }
        }
        for (const StationDescription& station : locations[l].Stations) groundPoints[l].push_back({station.At.x, station.At.z});
    }
    const Vector2 middle = (low + high) * 0.5f;
    const Vector2 extent = high - low;

    engine::GameObject& root = scene.CreateGameObject("Map");
    // Every location owns the ground nearer its track than any other's, up to a margin from it; a
    // sandy shore runs round the whole.
    GroundField field;
    field.Cell = GroundCell;
    field.Origin = low - Vector2{GroundMargin + ShoreWidth + GroundCell, GroundMargin + ShoreWidth + GroundCell};
    field.Columns = static_cast<int>((extent.x + 2.0f * (GroundMargin + ShoreWidth + GroundCell)) / GroundCell) + 2;
    field.Rows = static_cast<int>((extent.y + 2.0f * (GroundMargin + ShoreWidth + GroundCell)) / GroundCell) + 2;
    // Farther than this from a location's track its distance no longer changes any value below.
    constexpr float reach = 2.0f * GroundMargin + ShoreWidth;
    std::vector<std::vector<float>> distances(locations.size());
    for (std::size_t l = 0; l < locations.size(); ++l) {
        const PointGrid grid(groundPoints[l], reach);
        for (int row = 0; row < field.Rows; ++row)
            for (int column = 0; column < field.Columns; ++column) distances[l].push_back(grid.Nearest(field.Corner(column, row)));
    }
    const std::size_t corners = static_cast<std::size_t>(field.Rows * field.Columns);
    engine::GameObject& land = scene.CreateGameObject("Ground", &root.Transform());
    auto& ground = land.AddComponent<MapGroundView>();
    ground.Origin = field.Origin;
    ground.Cell = field.Cell;
    ground.Columns = field.Columns;
    ground.Rows = field.Rows;
    ground.TexelsPerCell = TexelsPerCell;
    ground.LockedColor = {0.47f, 0.50f, 0.53f};
    ground.ShoreColor = {0.86f, 0.80f, 0.62f};
    ground.ShoreValues.assign(corners, 0.0f);
    for (std::size_t c = 0; c < corners; ++c) {
        float nearest = 1e9f;
        for (const auto& d : distances) nearest = std::min(nearest, d[c]);
        ground.ShoreValues[c] = GroundMargin + ShoreWidth - nearest;
    }
    land.AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(LandTiles(field, ground.ShoreValues, GroundHeight)), nullptr);

    Map map;
    auto& layout = overlay.AddComponent<MapOverlayLayout>();
    map.Locations = &UiFactory::CreateRect(overlay, "Locations", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    map.Locations->GetComponent<engine::RectTransform>()->Stretch();
    const Color greens[] = {{0.42f, 0.66f, 0.38f}, {0.56f, 0.69f, 0.37f}, {0.36f, 0.60f, 0.47f}, {0.63f, 0.66f, 0.41f},
                            {0.47f, 0.59f, 0.35f}};
    for (std::size_t l = 0; l < locations.size(); ++l) {
        const std::string& id = locations[l].Id;
        // A location owns the ground nearer its track than any other's, up to a margin from it.
        MapGroundView::Ground own{id, greens[l % std::size(greens)], std::vector<float>(corners, 0.0f)};
        Vector2 centre;
        int inside = 0;
        for (std::size_t c = 0; c < corners; ++c) {
            float other = 1e9f;
            for (std::size_t k = 0; k < locations.size(); ++k)
                if (k != l) other = std::min(other, distances[k][c]);
            own.Values[c] = std::min(GroundMargin - distances[l][c], (other - distances[l][c]) * 0.5f);
            if (own.Values[c] > 0.0f) {
                centre += field.Corner(static_cast<int>(c % static_cast<std::size_t>(field.Columns)),
                                       static_cast<int>(c / static_cast<std::size_t>(field.Columns)));
                ++inside;
            }
        }
        ground.Grounds.push_back(std::move(own));
        if (inside == 0) continue;
        centre = centre / static_cast<float>(inside);

        // The location's button stands by the middle of its ground, drawn in towards the map's middle,
        // where no station names are.
        const Vector2 place = centre + (middle - centre) * ButtonInset;
        engine::GameObject& anchor = scene.CreateGameObject(id + " button", &land.Transform());
        anchor.Transform().SetPosition({place.x, GroundHeight, place.y});
        constexpr Vector2 buttonSize{190.0f, 80.0f};
        engine::GameObject& holder = UiFactory::CreateRect(*map.Locations, id, {0.0f, 0.0f}, {0.0f, 0.0f}, buttonSize);
        engine::Button& button = UiFactory::CreateButton(holder, "Button", "", {0.5f, 0.5f}, {0.0f, 0.0f}, buttonSize, Palette::Panel);
        engine::GameObject& buttonObject = button.GameObject();
        layout.Buttons.push_back({&anchor.Transform(), holder.GetComponent<engine::RectTransform>(), &buttonObject});
        auto& view = holder.AddComponent<LocationButtonView>();
        view.LocationId = id;
        button.OnClick.Add(&view, &LocationButtonView::OnClick);
        view.LockImage = &UiFactory::CreateIcon(buttonObject, "LockImage", UiIcon::Lock, {0.5f, 0.5f}, {0.0f, 4.0f}, 48.0f);
        view.LockImage->SetRaycastTarget(false);
        view.UnlockCostObject = &UiFactory::CreateRect(buttonObject, "UnlockCost", {0.5f, 0.5f}, {0.0f, 4.0f}, {190.0f, 80.0f});
        UiFactory::CreateIcon(*view.UnlockCostObject, "GoldIcon", UiIcon::Gold, {0.0f, 0.5f}, {38.0f, 0.0f}, 44.0f)
            .SetRaycastTarget(false);
        view.UnlockCostInGoldText = &UiFactory::CreateText(*view.UnlockCostObject, "UnlockCostInGoldText", "", {0.0f, 0.5f},
                                                           {122.0f, 0.0f}, {116.0f, 56.0f}, TextSize::Body,
                                                           engine::TextAlignment::Left);
        view.UnlockCostInGoldText->SetShrinkToFit(true);
        view.UnlockCostInGoldText->SetColor(Palette::Gold);
    }

    engine::GameObject& trackObject = scene.CreateGameObject("Track", &root.Transform());
    map.LocalPaths = &scene.CreateGameObject("MapLocalPaths", &root.Transform());
    const auto rail = Flat("Track", {0.24f, 0.22f, 0.25f});
    const auto lit = Flat("LitTrack", {1.0f, 0.80f, 0.18f});
    const float trackHeight = GroundHeight + 0.5f;
    for (const DrawnTrack& track : tracks) {
        const std::string& name = track.Track->MapLocalPathName;
        engine::GameObject& piece = scene.CreateGameObject(name, &trackObject.Transform());
        piece.AddComponent<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MeshBuilder::Ribbon(Flattened(track.Points, trackHeight), TrackWidth)), rail);
        // The lit piece: off until a shown route runs along it.
        engine::GameObject& shown = scene.CreateGameObject(name, &map.LocalPaths->Transform());
        auto& renderer = shown.AddComponent<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MeshBuilder::Ribbon(Flattened(track.Points, trackHeight + 0.5f), LitWidth)), lit);
        renderer.SetEnabled(false);
    }

    map.Stations = &scene.CreateGameObject("MapStations", &root.Transform());
    const auto marker = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(StationRadius, StationHeight, 24));
    const auto normal = Flat("Station", {0.97f, 0.97f, 0.95f});
    const auto selected = Flat("SelectedStation", {0.30f, 0.86f, 0.38f});
    engine::GameObject& labels = UiFactory::CreateRect(overlay, "StationNames", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    labels.GetComponent<engine::RectTransform>()->Stretch();
    for (const LocationDescription& location : locations)
        for (const StationDescription& station : location.Stations) {
            engine::GameObject& object = scene.CreateGameObject(station.Id, &map.Stations->Transform());
            object.Transform().SetPosition({station.At.x, trackHeight + StationHeight * 0.5f, station.At.z});
            object.AddComponent<engine::MeshRenderer>(marker, normal);
            object.AddComponent<engine::SphereCollider>().Radius = StationTapRadius;
            auto& view = object.AddComponent<MapStationView>();
            view.RealStationId = station.Id;
            view.NormalMaterial = normal;
            view.SelectedMaterial = selected;

            // The name on a dark plate as wide as its text: white alone is lost on the sand and the grey.
            engine::GameObject& label = UiFactory::CreateRect(labels, station.Id, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 40.0f});
            engine::Image& plate = UiFactory::CreatePanel(label, "Plate", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 40.0f}, LabelPlateColor);
            plate.GameObject().GetComponent<engine::RectTransform>()->Stretch();
            plate.SetRaycastTarget(false);  // a tap on a name reaches the map below
            engine::Text& name = UiFactory::CreateText(plate.GameObject(), "Name", station.Name, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                       {200.0f, 40.0f}, TextSize::Small);
            name.GameObject().GetComponent<engine::RectTransform>()->Stretch();
            layout.Labels.push_back({{&object.Transform(), label.GetComponent<engine::RectTransform>(), &plate.GameObject()}, &name});
            view.NameText = &name;
        }

    BuildCamera(scene, {middle.x - extent.x * CameraShift, GroundHeight, middle.y - extent.y * CameraLift}, extent);
    return map;
}

}  // namespace MainMenuMap

// A location seen from a fixed camera over a station, with a train standing at the platform: for pictures
// of the world and for measuring how fast it draws.
#include <memory>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "CarriageView.h"
#include "Controllers/TrainController.h"
#include "Models/Train.h"
#include "Models/World/Paths/BezierPath.h"
#include "Scenes/GameScenes.h"
#include "World/LocalPathView.h"
#include "World/Look/LocationAtmosphere.h"
#include "World/Station/RealStationView.h"
#include "World/TubeView.h"
#include "World/WayPointView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"

namespace GameScenes {

namespace {

using engine::Vector3;

constexpr const char* PreviewLocation = "Locations/loc_01";
constexpr const char* PreviewPath = "LocalPaths/st_01-st_02";  // from the station's platform into a tube
constexpr const char* PreviewTrain = "train_01";
constexpr int PreviewCarriages = 5;

// The stretch's track from the far end of its first station's platform, through the tubes: the way points
// a train starting there runs through.
std::vector<WayPointPtr> TrackFromPlatform(engine::GameObject& location) {
    std::vector<WayPointPtr> points;
    engine::GameObject* stretch = location.Find(PreviewPath);
    if (!stretch) return points;
    const LocalPathView* path = stretch->GetComponent<LocalPathView>();
    const auto* station = path && !path->BoundaryBaseStationViews.empty()
                              ? dynamic_cast<const RealStationView*>(path->BoundaryBaseStationViews[0])
                              : nullptr;
    if (!station || station->BoundaryWayPointViews.size() != 2) return points;
    std::vector<WayPointPtr> inner;
    for (TubeView* tube : path->TubeViews())
        for (WayPointView* marker : tube->WayPointsObject->GetComponentsInChildren<WayPointView>(true))
            inner.push_back(marker->WayPoint());
    if (inner.empty()) return points;
    WayPointPtr a = station->BoundaryWayPointViews[0]->WayPoint();
    WayPointPtr b = station->BoundaryWayPointViews[1]->WayPoint();
    if (Vector3::Distance(a->Position, inner.front()->Position) < Vector3::Distance(b->Position, inner.front()->Position))
        std::swap(a, b);
    points = {a, b};
    points.insert(points.end(), inner.begin(), inner.end());
    return points;
}

// The train's carriages from their templates, placed on the track as the train and the garage place
// them, the locomotive's front at `front`.
void PlaceTrain(engine::Scene& scene, const GameContent& content, const BezierPath& path, float front) {
    const TrainConfig* config = nullptr;
    for (const TrainConfig& train : content.Configs.Trains.TrainConfigs)
        if (train.TrainId == PreviewTrain) config = &train;
    auto* templates = scene.GetEngine()->GetService<engine::TemplateLibrary>();
    if (!config || !templates) return;
    const auto train = std::make_shared<Train>(*config, false, true, PreviewCarriages);
    engine::GameObject& root = scene.CreateGameObject("Train");
    const std::vector<Carriage> carriages = train->Carriages();
    float offset = 0.0f;
    for (std::size_t k = 0; k < carriages.size(); ++k) {
        engine::GameObject* object = templates->Instantiate(scene.GetEngine()->Scenes(), carriages[k].Template(), &root.Transform());
        CarriageView* view = object ? object->GetComponent<CarriageView>() : nullptr;
        if (!view) continue;
        view->Init(train, carriages[k], static_cast<std::int32_t>(k));
        if (k == 0) offset = front - train->CarriageLength() - view->CarriageShift();
        TrainController::UpdateCarriageView(path, *train, *view, offset + view->CarriageShift());
        view->DisableAllCameras();
    }
}

}  // namespace

void BuildLocationPreview(engine::Scene& scene, const GameContent& content) {
    auto* templates = scene.GetEngine()->GetService<engine::TemplateLibrary>();
    engine::GameObject* location = templates ? templates->Instantiate(scene.GetEngine()->Scenes(), PreviewLocation) : nullptr;
    if (!location) {
        engine::Log::Warning(std::string("LocationPreview: no template ") + PreviewLocation);
        return;
    }

    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    const std::vector<WayPointPtr> points = TrackFromPlatform(*location);
    if (points.size() < 2) return;
    const BezierPath path(points);
    // The train stands with its locomotive at the platform's end, facing the tube.
    const float platform = Vector3::Distance(points[0]->Position, points[1]->Position);
    PlaceTrain(scene, content, path, platform - 8.0f);

    // Beside the platform and above it, looking past the train into the tube.
    const Vector3 platformEnd = points[1]->Position;
    const Vector3 along = (points[1]->Position - points[0]->Position).Normalized();
    const Vector3 right = Vector3::Cross(Vector3::Up(), along);
    engine::GameObject& cameraObject = scene.CreateGameObject("PreviewCamera");
    cameraObject.Transform().SetPosition(platformEnd - along * 22.0f + right * 16.0f + Vector3{0.0f, 9.0f, 0.0f});
    cameraObject.Transform().LookAt(platformEnd + along * 26.0f + Vector3{0.0f, 1.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Depth = 10.0f;
    if (const auto* atmosphere = location->GetComponentInChildren<LocationAtmosphere>(true)) camera.Look = atmosphere->Look;
}

}  // namespace GameScenes

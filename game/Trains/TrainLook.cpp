// Reading the trains' looks and building a carriage's parts from them.
#include "Trains/TrainLook.h"

#include "Trains/CarriageMeshes.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"

namespace {

using MaterialList = std::vector<std::shared_ptr<const engine::Material>>;

// A part object with one drawn child per material; null when the part has no shapes.
engine::GameObject* AddPart(engine::GameObject& root, const char* name, std::vector<CarriageMeshes::Piece> pieces,
                            const MaterialList& materials) {
    if (pieces.empty()) return nullptr;
    engine::GameObject& part = root.CreateChild(name);
    for (CarriageMeshes::Piece& piece : pieces) {
        const auto& material = materials[static_cast<std::size_t>(piece.Material)];
        part.CreateChild(material->Name)
            .AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(piece.Mesh)), material);
    }
    return &part;
}

// The chase camera sees a narrower cone than the cab's: with its pitch fixed, that keeps the horizon near the top
// of the picture and gives the train and the track ahead the rest.
constexpr float ChaseFieldOfView = 50.0f;
constexpr float CabFieldOfView = 60.0f;

engine::GameObject* AddCamera(engine::GameObject& root, const char* name, const LookCamera& look, bool active,
                              float fieldOfView) {
    engine::GameObject& object = root.CreateChild(name);
    object.Transform().SetLocalPosition(look.At);
    // A camera looks along its own +Z; turned 90 degrees about Y it looks along the carriage's +X.
    object.Transform().SetLocalEulerAngles({look.Pitch, 90.0f, 0.0f});
    object.AddComponent<engine::Camera>().FieldOfView = fieldOfView;
    object.SetActive(active);
    return &object;
}

}  // namespace

ConfigResult<TrainLooks> TrainLooks::Load(const std::string& configFolder, const TrainsConfig& trains) {
    TrainLooks looks;
    for (const TrainConfig& train : trains.TrainConfigs) {
        std::string error;
        auto config = TrainLookConfig::Load(configFolder + "/" + LookPath(train.TrainId), &error);
        if (!config) return ConfigResult<TrainLooks>::Fail(std::move(error));
        Look look{train.TrainId, std::move(*config), {}};
        for (const LookMaterial& m : look.Config.Materials) {
            auto material = std::make_shared<engine::Material>();
            material->Name = m.Name;
            material->Color = m.Colour;
            material->Transparent = m.Colour.a < 1.0f;
            look.Materials.push_back(std::move(material));
        }
        looks._looks.push_back(std::move(look));
    }
    return ConfigResult<TrainLooks>{std::move(looks), {}};
}

const TrainLooks::Look* TrainLooks::FindLook(std::string_view trainId) const {
    for (const Look& look : _looks)
        if (look.TrainId == trainId) return &look;
    return nullptr;
}

const TrainLookConfig* TrainLooks::Find(std::string_view trainId) const {
    const Look* look = FindLook(trainId);
    return look ? &look->Config : nullptr;
}

CarriageLookParts TrainLooks::Build(std::string_view trainId, CarriageKind kind, engine::GameObject& root) const {
    const Look* look = FindLook(trainId);
    if (!look) {
        engine::Log::Warning("Train \"" + std::string(trainId) + "\" has no look; its carriage is drawn as nothing");
        return {};
    }
    const CarriageLook& carriage =
        kind == CarriageKind::Locomotive ? look->Config.Locomotive : look->Config.Carriage;
    CarriageMeshes meshes = CarriageMeshes::Build(carriage);

    CarriageLookParts parts;
    parts.Body = AddPart(root, "Body", std::move(meshes.Body), look->Materials);
    parts.Cabin = AddPart(root, "Cabin", std::move(meshes.Cabin), look->Materials);
    // Shown only from the cab cameras, which switch it on.
    if (parts.Cabin) parts.Cabin->SetActive(false);
    parts.Glass = AddPart(root, "Glass", std::move(meshes.Glass), look->Materials);
    parts.Screw = AddPart(root, "Screw", std::move(meshes.Screw), look->Materials);
    parts.Screw->Transform().SetLocalPosition(carriage.Propeller.At);
    parts.Cam1 = AddCamera(root, "Cam1", carriage.Cam1, true, ChaseFieldOfView);
    if (carriage.Cam2) parts.Cam2 = AddCamera(root, "Cam2", *carriage.Cam2, false, CabFieldOfView);
    if (carriage.Cam3) parts.Cam3 = AddCamera(root, "Cam3", *carriage.Cam3, false, CabFieldOfView);
    return parts;
}

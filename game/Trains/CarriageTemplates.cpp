// Building a carriage template: the view, the look's parts, the cameras' order, and the locomotive's volume.
#include "Trains/CarriageTemplates.h"

#include <memory>
#include <set>
#include <string>

#include "CarriageView.h"
#include "Trains/TrainLook.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "World/UnderwaterSwitcher.h"

namespace {

// Of several live cameras the deepest draws. Every template's chase camera is on, since any carriage can be
// the last; the last carriage's outranks a locomotive's that is not last, and the locomotive's own two views
// outrank both while they are on.
constexpr float LocomotiveChaseDepth = 0.0f;
constexpr float CarriageChaseDepth = 1.0f;
constexpr float CabDepth = 2.0f;

void SetDepth(engine::GameObject* camera, float depth) {
    if (camera == nullptr) return;
    if (auto* component = camera->GetComponent<engine::Camera>()) component->Depth = depth;
}

std::unique_ptr<engine::GameObject> BuildCarriage(const TrainLooks& looks, const std::string& trainId,
                                                  const std::string& name, CarriageKind kind) {
    auto root = std::make_unique<engine::GameObject>(name);
    CarriageView& view = root->AddComponent<CarriageView>();
    const CarriageLookParts parts = looks.Build(trainId, kind, *root);
    view.Body = parts.Body;
    view.Cabin = parts.Cabin;
    view.Cam1 = parts.Cam1;
    view.Cam2 = parts.Cam2;
    view.Cam3 = parts.Cam3;
    view.Glass = parts.Glass;
    view.Screw = parts.Screw;
    const bool isLocomotive = kind == CarriageKind::Locomotive;
    SetDepth(view.Cam1, isLocomotive ? LocomotiveChaseDepth : CarriageChaseDepth);
    SetDepth(view.Cam2, CabDepth);
    SetDepth(view.Cam3, CabDepth);
    if (isLocomotive) {
        // One volume per train, so that one passage through a stop zone is one report.
        root->SetTag(UnderwaterSwitcher::PlayerTag);
        auto& volume = root->AddComponent<engine::BoxCollider>();
        volume.IsTrigger = true;
        volume.Center = {0.0f, 1.5f, 0.0f};
        volume.Size = {CarriageTemplates::TriggerLength, 2.0f, 2.0f};
        root->AddComponent<engine::Rigidbody>().IsKinematic = true;
    }
    return root;
}

}  // namespace

namespace CarriageTemplates {

void Register(engine::TemplateLibrary& templates, const TrainsConfig& trains, const TrainLooks& looks) {
    // One copy for every builder, which outlive the caller's; the copy shares the looks' materials.
    const auto shared = std::make_shared<const TrainLooks>(looks);
    std::set<std::string> registered;
    for (const TrainConfig& train : trains.TrainConfigs) {
        for (std::size_t i = 0; i < train.CarriageConfigs.size(); ++i) {
            const std::string& name = train.CarriageConfigs[i].CarriageTemplate;
            if (!registered.insert(name).second) continue;
            const CarriageKind kind = i == 0 ? CarriageKind::Locomotive : CarriageKind::Carriage;
            templates.Register(name, [shared, trainId = train.TrainId, name, kind] {
                return BuildCarriage(*shared, trainId, name, kind);
            });
        }
    }
}

}  // namespace CarriageTemplates

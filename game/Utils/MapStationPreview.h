// A station model that shows its selected material when tapped and its normal one when tapped again.
#pragma once

#include <memory>

#include "Utils/IInteractable.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"

namespace engine {
class MeshRenderer;
}

class MapStationPreview : public engine::Behaviour, public IInteractable {
public:
    std::shared_ptr<const engine::Material> normal;
    std::shared_ptr<const engine::Material> selected;

    void Interact() override;

protected:
    void Start() override;

private:
    engine::MeshRenderer* mesh = nullptr;
};

// One tappable station on the main menu's map: its real station, its name, and its normal and selected looks.
#pragma once

#include <memory>
#include <string>

#include "Utils/IInteractable.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Material.h"

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

class MapStationView : public engine::Behaviour, public IInteractable {
public:
    engine::Event<MapStationView*> MapStationInteracted;
    std::shared_ptr<const engine::Material> NormalMaterial;
    std::shared_ptr<const engine::Material> SelectedMaterial;
    std::string RealStationId;
    // Shows the station's display name; none for a station without a label.
    engine::Text* NameText = nullptr;

    void Select();
    void Deselect();
    // Raises MapStationInteracted with this station.
    void Interact() override;
    bool IsSelected() const;


protected:
    void Awake() override;
    void Start() override;

private:
    engine::MeshRenderer* _mesh = nullptr;  // the station's own renderer
};

// A location's ground on the map: its unlocked look, or its locked one, kept in step with the locations.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Material.h"

class LocationAreaView : public engine::Behaviour {
public:
    std::string LocationId;
    std::shared_ptr<const engine::Material> UnlockedMaterial;
    std::shared_ptr<const engine::Material> LockedMaterial;

    void UpdateView();

protected:
    // The registry exists from the first Start on, not yet when the scene's objects wake.
    void Start() override;
    void OnDisable() override;

private:
    bool _listening = false;
};

// Route rules read from the bootstrap and the locations' state.
#include "App/BootstrapPathRules.h"

#include "Controllers/MainController.h"

bool BootstrapPathRules::IsLocationUnlocked(const std::string& locationId) const {
    // Until the locations controller keeps the unlock state, the locations open at start are the open ones.
    for (const auto& location : _locations.LocationConfigs)
        if (location.Id == locationId) return location.IsAvailableAtStart;
    return false;
}

std::optional<PathType> BootstrapPathRules::CurrentPathType() const {
    if (!MainController::Instance) return std::nullopt;
    return MainController::Instance->PathType;
}

// The route search's view of the running game: the locations controller's unlock state and the current path
// type (none when the game runs without its bootstrap object).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Controllers/LocationsController.h"
#include "Models/World/Paths/PathRules.h"

class GamePathRules : public PathRules {
public:
    GamePathRules(const LocationsController& locations, std::function<std::optional<PathType>()> currentPathType)
        : _locations(locations), _currentPathType(std::move(currentPathType)) {}

    bool IsLocationUnlocked(const std::string& locationId) const override {
        return _locations.IsLocationUnlocked(locationId);
    }
    std::optional<PathType> CurrentPathType() const override {
        return _currentPathType ? _currentPathType() : std::nullopt;
    }

private:
    const LocationsController& _locations;
    std::function<std::optional<PathType>()> _currentPathType;
};

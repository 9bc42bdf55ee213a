// What the route search asks of the game: open locations and the bootstrap's path type.
#pragma once

#include "Configs/LocationsConfig.h"
#include "Models/World/Paths/PathRules.h"

class BootstrapPathRules final : public PathRules {
public:
    // locations must outlive this object.
    explicit BootstrapPathRules(const LocationsConfig& locations) : _locations(locations) {}

    bool IsLocationUnlocked(const std::string& locationId) const override;
    std::optional<PathType> CurrentPathType() const override;

private:
    const LocationsConfig& _locations;
};

// The game state a route search depends on: which locations are open and which path type is current.
#pragma once

#include <optional>
#include <string>

#include "Enums/PathType.h"

class PathRules {
public:
    virtual ~PathRules() = default;

    virtual bool IsLocationUnlocked(const std::string& locationId) const = 0;
    // nullopt when the game runs without its bootstrap object: then every stretch is usable.
    virtual std::optional<PathType> CurrentPathType() const = 0;
};

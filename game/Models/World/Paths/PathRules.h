// The game state a route search depends on: which locations are open and which path type is current.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Enums/PathType.h"

struct PathRules {
    std::function<bool(const std::string& locationId)> IsLocationUnlocked = [](const std::string&) { return true; };
    // nullopt when the game runs without its bootstrap object: then every stretch is usable.
    std::function<std::optional<PathType>()> CurrentPathType = [] { return std::optional<PathType>(); };
};

// The names that validation messages of the world's objects start with.
#pragma once

#include <string>

#include "engine/GameObject.h"

class ValidateHelper {
public:
    ValidateHelper() = delete;

    // The names of the object's ancestors from the root down and its own name, joined by "/".
    static std::string GetObjectFullName(const engine::GameObject& object) { return object.HierarchyPath(); }
};

// The save record of one location: whether the player has unlocked it.
#pragma once

#include <string>
#include <utility>

#include "engine/Json.h"

struct LocationData {
    std::string ConfigId;  // Id of the location in the locations asset
    bool IsUnlocked = false;

    LocationData() = default;
    LocationData(std::string configId, bool isUnlocked) : ConfigId(std::move(configId)), IsUnlocked(isUnlocked) {}

    ENGINE_RECORD(LocationData, ConfigId, IsUnlocked)
};

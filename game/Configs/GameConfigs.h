// The configuration assets the bootstrap hands to its controllers, read together at start.
#pragma once

#include <string>

#include "Configs/ConfigLoader.h"
#include "Configs/GeneralSettingsConfig.h"
#include "Configs/LocationsConfig.h"
#include "Configs/ResourcesConfig.h"
#include "Configs/StationsConfig.h"
#include "Configs/TasksConfig.h"
#include "Configs/TrainsConfig.h"

struct GameConfigs {
    TrainsConfig Trains;
    GeneralSettingsConfig GeneralSettings;
    LocationsConfig Locations;
    ResourcesConfig Resources;
    StationsConfig Stations;
    TasksConfig Tasks;

    // Reads every asset from folder (the shipped one is content/config). The first broken asset
    // stops the reading; its line is the result's Error, and the game must not start on it.
    static ConfigResult<GameConfigs> Load(const std::string& folder);
    // The shipped folder, TUBELINE_CONTENT_DIR "/config".
    static std::string DefaultFolder();
};

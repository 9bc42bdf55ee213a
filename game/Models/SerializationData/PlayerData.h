// The save file's root record: the general settings and the five lists, each owned by one controller.
#pragma once

#include <vector>

#include "Models/SerializationData/GeneralSettingsData.h"
#include "Models/SerializationData/LocationData.h"
#include "Models/SerializationData/RealStationData.h"
#include "Models/SerializationData/ResourceData.h"
#include "Models/SerializationData/TaskData.h"
#include "Models/SerializationData/TrainData.h"
#include "engine/Json.h"

struct PlayerData {
    ::GeneralSettingsData GeneralSettingsData;
    std::vector<LocationData> LocationDatas;
    std::vector<RealStationData> RealStationDatas;
    std::vector<ResourceData> ResourceDatas;
    std::vector<TaskData> TaskDatas;
    std::vector<TrainData> TrainDatas;

    ENGINE_RECORD(PlayerData, GeneralSettingsData, LocationDatas, RealStationDatas, ResourceDatas, TaskDatas, TrainDatas)
};

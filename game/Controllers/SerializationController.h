// Reads the player's save file once at start and rewrites it whole on every Save.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Models/SerializationData/PlayerData.h"

class SerializationController {
public:
    // Where Save takes the live records from: one getter per member of PlayerData, set by the
    // bootstrap once its controllers exist (each returns the controller's live list). A getter left
    // empty keeps that member as last read or saved, so a list whose controller is not running is
    // carried over rather than wiped.
    struct Sources {
        std::function<::GeneralSettingsData()> GeneralSettingsData;
        std::function<std::vector<LocationData>()> LocationDatas;
        std::function<std::vector<TrainData>()> TrainDatas;
        std::function<std::vector<ResourceData>()> ResourceDatas;
        std::function<std::vector<TaskData>()> TaskDatas;
        std::function<std::vector<RealStationData>()> RealStationDatas;
    };

    // Reads PlayerData.json of the persistent data folder; a missing, unreadable or unparsable file
    // leaves PlayerData empty (a new game).
    SerializationController();

    // The record read at start, or after the first save the record last written.
    std::optional<::PlayerData> PlayerData;

    void SetSources(Sources sources) { _sources = std::move(sources); }

    // Fills PlayerData from the sources (settings, locations, trains, resources, tasks, stations) and
    // writes the whole file at once. A failed write keeps the previous file whole, logs one warning
    // and returns false; the game goes on with its state in memory.
    bool Save();

    // Deletes the save file; the controllers keep their state, so the next Save writes it again.
    static void DeleteAllData();

    // Gold owed for the older line-based save files of the data folder (they are only read).
    std::int32_t GetGoldCountFromOldSaves() const;

    // The file of this run: the persistent data folder followed by "/PlayerData.json".
    const std::string& FilePath() const { return _filePath; }
    static std::string DefaultFilePath();

    // The text Save writes for data: members in declared order, indented by four spaces.
    static std::string ToText(const ::PlayerData& data);
    // The record in text; nullopt (with the reason in *error) when it is not JSON or a member has
    // the wrong form. Absent lists read as empty and an absent settings record as a new one.
    static std::optional<::PlayerData> FromText(std::string_view text, std::string* error = nullptr);

private:
    std::string _folder;
    std::string _filePath;
    Sources _sources;
};

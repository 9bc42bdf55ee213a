// One location of the world: its configuration entry joined with its save record.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Configs/LocationsConfig.h"
#include "Models/SerializationData/LocationData.h"

// Pairs fixed settings, which the getters read from the configuration, with the one piece of state
// that changes, the unlock flag in the save record. Both are held by value, so a change made here
// has to be read back through the record accessor to be stored.
class Location {
public:
    Location(LocationsConfig::LocationConfig config, LocationData data)
        : _config(std::move(config)), _data(std::move(data)) {}

    const std::string& Id() const { return _config.Id; }
    bool IsAvailableAtStart() const { return _config.IsAvailableAtStart; }
    const std::string& LocationView() const { return _config.LocationView; }
    const std::vector<std::string>& RequiredUnlockedLocationIdsToUnlock() const {
        return _config.RequiredUnlockedLocationIdsToUnlock;
    }
    float StartWeightOfStationsToDropInTask() const { return _config.StartWeightOfStationsToDropInTask; }
    std::int32_t UnlockCostInGold() const { return _config.UnlockCostInGold; }
    bool IsUnlocked() const { return _data.IsUnlocked; }
    const ::LocationData& LocationData() const { return _data; }

    // Exact, case-sensitive comparison with the configured Id.
    bool Equals(const std::string& id) const { return id == _config.Id; }
    // Checks neither the cost nor the required locations, so the caller must settle both first.
    // Calling it again changes nothing.
    void Unlock() { _data.IsUnlocked = true; }

private:
    LocationsConfig::LocationConfig _config;
    ::LocationData _data;
};

// The world's locations: which are unlocked, buying one for gold, and telling listeners when that changes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Configs/LocationsConfig.h"
#include "Models/World/Location.h"
#include "Models/World/Stations/IStation.h"
#include "engine/Event.h"

class ResourcesController;
class SerializationController;

class LocationsController {
public:
    // Takes the saved records when the save file was read, else each location's configured start state.
    // Both controllers outlive this one.
    LocationsController(ResourcesController& resources, const ::LocationsConfig& config,
                        SerializationController& serialization);

    engine::Event<> OnLocationsUpdated;

    const ::LocationsConfig& LocationsConfig() const { return _config; }

    std::vector<LocationData> CreateInitialData() const;
    // One location per configuration entry, in configuration order, with the first saved record of its id
    // (or its configured start state). Records of ids that are not configured are kept for the save file,
    // untouched, in case a later content update brings the ids back.
    void Init(const std::vector<LocationData>& locationDatas);
    // The records of all locations in configuration order, then the kept records of unknown ids.
    std::vector<LocationData> LocationDatas() const;

    // The first location with that id; nullptr for an id that is not configured.
    Location* GetLocation(const std::string& id);
    const Location* GetLocation(const std::string& id) const;
    // An id that is not configured counts as locked: no route passes it and no task names it.
    bool IsLocationUnlocked(const std::string& id) const;
    // The locations of the ids, in their order (an id that is not configured gives nullptr); the two
    // stations take no part.
    std::vector<Location*> GetLocations(const IStation* startStation, const IStation* finishStation,
                                        const std::vector<std::string>& locationIds);
    std::size_t GetUnlockedLocationsCount() const;
    // Locked, and either nothing is required or at least one of the required locations is unlocked.
    bool CanBeBought(const Location& location) const;

    // Pays the cost in gold, unlocks, raises OnLocationsUpdated, saves and reports the purchase. False, with
    // nothing paid, changed, raised or saved, when the gold does not suffice or the location is unlocked.
    bool BuyLocation(Location& location);

private:
    ResourcesController& _resources;
    SerializationController& _serialization;
    ::LocationsConfig _config;
    std::vector<std::unique_ptr<Location>> _locations;   // boxed: callers hold on to them
    std::vector<LocationData> _unknownDatas;
};

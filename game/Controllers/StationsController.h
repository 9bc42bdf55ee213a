// The registry of real stations: the network's distinct stations with their task weights, and their names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Configs/StationsConfig.h"
#include "Models/World/Paths/LocalPath.h"
#include "engine/Localisation.h"

class LocationsController;
class SerializationController;

class StationsController {
public:
    // Collects the real stations of the local paths and attaches their records: the saved ones when the
    // save file holds one for each station, else fresh ones with their locations' starting weights. The
    // controllers and the localisation table outlive this one.
    StationsController(const std::vector<LocalPath>& localPaths, const StationsConfig& stationsConfig,
                       const LocationsController& locations, SerializationController& serialization,
                       const engine::Localisation& localisation);

    const std::vector<std::shared_ptr<RealStation>>& RealStations() const { return _realStations; }
    // The records of the registry's stations in registry order, then saved records of stations that are
    // not in the network, kept as they were.
    std::vector<RealStationData> RealStationDatas() const;

    std::vector<RealStationData> CreateInitialData() const;
    // Attaches to each station the first record with its Id, or a fresh one with its starting weight.
    void Init(const std::vector<RealStationData>& realStationDatas);

    // The first station with that Id, or nullptr.
    std::shared_ptr<RealStation> GetRealStation(const std::string& id) const;
    // The localised text of "Stations/{Name}" for the station's configured Name, or the Name itself.
    std::string GetRealStationName(const std::string& id) const;

    void Save();

private:
    float StartWeight(const RealStation& station) const;

    StationsConfig _stationsConfig;
    const LocationsController& _locations;
    SerializationController& _serialization;
    const engine::Localisation& _localisation;
    std::vector<std::shared_ptr<RealStation>> _realStations;
    std::vector<RealStationData> _unknownDatas;
};

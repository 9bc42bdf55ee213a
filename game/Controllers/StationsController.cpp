// Collecting the network's real stations, matching their saved weights by Id, and naming them.
#include "Controllers/StationsController.h"

#include <algorithm>

#include "Controllers/LocationsController.h"
#include "Controllers/SerializationController.h"
#include "engine/Log.h"

// Gathers the distinct real stations of the network, gives each a weight record and looks up their
// display names. Construction sorts the saved records into those of network stations, which Init
// attaches, and the rest, which are only handed back by RealStationDatas. The records hang on the
// shared station objects, so a weight changed there is in the next list that is built. Starting
// weights are asked of the locations controller during construction, so it must be able to answer
// by then.
StationsController::StationsController(const std::vector<LocalPath>& localPaths, const StationsConfig& stationsConfig,
                                       const LocationsController& locations, SerializationController& serialization,
                                       const engine::Localisation& localisation)
    : _stationsConfig(stationsConfig),
      _locations(locations),
      _serialization(serialization),
      _localisation(localisation),
      _realStations(DistinctRealStations(localPaths)) {

    if (!_serialization.PlayerData) {
        Init(CreateInitialData());
        return;
    }
    const std::vector<RealStationData>& saved = _serialization.PlayerData->RealStationDatas;
    // Records of stations that are not in the network are kept for the save file and take no part here.
    std::vector<RealStationData> known;
    // With 10 stations and 11 records, one of them unknown, 10 are known and the saved weights
    // stay; with 9 known, all 10 stations start afresh.
    for (const RealStationData& data : saved) {
        if (GetRealStation(data.Id)) {
            known.push_back(data);
        } else {
            engine::Log::Warning("save file: station \"" + data.Id + "\" is not in the network; its record is kept and ignored");
            // Copied because a save can replace the list in PlayerData; without the copy the
            // record would vanish from the file.
            _unknownDatas.push_back(data);
        }
    }
    // A different number of stations resets every weight to its location's starting weight.
    Init(known.size() == _realStations.size() ? known : CreateInitialData());
}

std::vector<RealStationData> StationsController::RealStationDatas() const {
    std::vector<RealStationData> datas;
    // Relies on Init having given every station a record, which both paths of the constructor do.
    for (const auto& station : _realStations) datas.push_back(*station->RealStationData);
    datas.insert(datas.end(), _unknownDatas.begin(), _unknownDatas.end());
    return datas;
}

float StationsController::StartWeight(const RealStation& station) const {
    const Location* location = _locations.GetLocation(station.CurrentLocationId());
    // A station whose location is not found starts with weight 0.
    return location ? location->StartWeightOfStationsToDropInTask() : 0.0f;
}

std::vector<RealStationData> StationsController::CreateInitialData() const {
    std::vector<RealStationData> datas;
    for (const auto& station : _realStations) datas.emplace_back(station->Id(), StartWeight(*station));
    return datas;
}

void StationsController::Init(const std::vector<RealStationData>& realStationDatas) {
    for (const auto& station : _realStations) {
        const auto saved = std::find_if(realStationDatas.begin(), realStationDatas.end(),
                                        [&station](const RealStationData& d) { return d.Id == station->Id(); });
        // Each call makes new record objects, so a pointer kept from before no longer follows the
        // station. The fresh record serves a station absent from the list, as when one Id appears
        // twice and the count still matches.
        station->RealStationData = std::make_shared<RealStationData>(
            saved != realStationDatas.end() ? *saved : RealStationData(station->Id(), StartWeight(*station)));
    }
}

std::shared_ptr<RealStation> StationsController::GetRealStation(const std::string& id) const {
    const auto it = std::find_if(_realStations.begin(), _realStations.end(),
                                 [&id](const auto& station) { return station->Id() == id; });
    return it == _realStations.end() ? nullptr : *it;
}

std::string StationsController::GetRealStationName(const std::string& id) const {
    const auto& configs = _stationsConfig.StationConfigs;
    const auto entry = std::find_if(configs.begin(), configs.end(), [&id](const auto& c) { return c.Id == id; });
    if (entry == configs.end()) {
        // Every network station should be configured; showing its id beats stopping the game.
        engine::Log::Warning("stations config: station \"" + id + "\" has no entry; its id is shown as its name");
        return id;
    }
    // The configured Name is both part of the key and the fallback: "Harbour" looks up
    // "Stations/Harbour" and shows as "Harbour" if there is no text.
    return _localisation.Get("Stations/" + entry->Name, entry->Name);
}

// Writes the whole save file, not just the station records.
void StationsController::Save() { _serialization.Save(); }

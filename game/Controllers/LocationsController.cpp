// Locations joined with their save records, the unlock state, and the purchase.
#include "Controllers/LocationsController.h"

#include <algorithm>

#include "Analytics/GameAnalytics.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "engine/Log.h"

// Keeps each configured location joined with its save record, answers whether it is unlocked, and
// sells it for gold. The constructor passes either the loaded records or freshly made start
// records to Init, which rebuilds the list. LocationDatas turns that list back into records for
// the save file, so a load followed by a save is a round trip. BuyLocation changes the unlock
// state, then tells the listeners and saves.
LocationsController::LocationsController(ResourcesController& resources, const ::LocationsConfig& config,
                                         SerializationController& serialization)
    : _resources(resources), _serialization(serialization), _config(config) {
    if (_serialization.PlayerData) {
        Init(_serialization.PlayerData->LocationDatas);
    } else {
        Init(CreateInitialData());
    }
}

std::vector<LocationData> LocationsController::CreateInitialData() const {
    std::vector<LocationData> datas;
    for (const auto& entry : _config.LocationConfigs) datas.emplace_back(entry.Id, entry.IsAvailableAtStart);
    return datas;
}

void LocationsController::Init(const std::vector<LocationData>& locationDatas) {
    // Destroys the boxed locations, so a Location pointer handed out before a repeated Init must
    // not be used after it.
    _locations.clear();
    _unknownDatas.clear();
    for (const auto& entry : _config.LocationConfigs) {
        // With two records of one id the first wins. The second is not kept either, because the
        // loop below finds its id among the configured ones.
        const auto saved = std::find_if(locationDatas.begin(), locationDatas.end(),
                                        [&entry](const LocationData& d) { return d.ConfigId == entry.Id; });
        _locations.push_back(std::make_unique<Location>(
            entry, saved != locationDatas.end() ? *saved : LocationData(entry.Id, entry.IsAvailableAtStart)));
    }
    // Has to follow the loop above: GetLocation searches the list just built, and with an empty
    // list each record would count as unknown.
    for (const LocationData& data : locationDatas) {
        if (GetLocation(data.ConfigId)) continue;
        engine::Log::Warning("save file: location \"" + data.ConfigId + "\" is not configured; its record is kept and ignored");
        _unknownDatas.push_back(data);
    }
    OnLocationsUpdated.Invoke();
}

std::vector<LocationData> LocationsController::LocationDatas() const {
    std::vector<LocationData> datas;
    for (const auto& location : _locations) datas.push_back(location->LocationData());
    datas.insert(datas.end(), _unknownDatas.begin(), _unknownDatas.end());
    return datas;
}

Location* LocationsController::GetLocation(const std::string& id) {
    const auto it = std::find_if(_locations.begin(), _locations.end(), [&id](const auto& l) { return l->Equals(id); });
    return it == _locations.end() ? nullptr : it->get();
}

const Location* LocationsController::GetLocation(const std::string& id) const {
    return const_cast<LocationsController*>(this)->GetLocation(id);
}

bool LocationsController::IsLocationUnlocked(const std::string& id) const {
    const Location* location = GetLocation(id);
    return location && location->IsUnlocked();
}

std::vector<Location*> LocationsController::GetLocations(const IStation*, const IStation*,
                                                         const std::vector<std::string>& locationIds) {
    std::vector<Location*> locations;
    // A nullptr keeps its place, so entry i of the result belongs to locationIds[i].
    for (const std::string& id : locationIds) locations.push_back(GetLocation(id));
    return locations;
}

std::size_t LocationsController::GetUnlockedLocationsCount() const {
    return static_cast<std::size_t>(
        std::count_if(_locations.begin(), _locations.end(), [](const auto& l) { return l->IsUnlocked(); }));
}

bool LocationsController::CanBeBought(const Location& location) const {
    if (location.IsUnlocked()) return false;
    const auto& required = location.RequiredUnlockedLocationIdsToUnlock();
    // any_of gives false for an empty list, so without the empty() test a location with no
    // requirements could not be bought. With A and B required, B alone is enough.
    return required.empty() ||
           std::any_of(required.begin(), required.end(), [this](const std::string& id) { return IsLocationUnlocked(id); });
}

bool LocationsController::BuyLocation(Location& location) {
    // Checked here as well as by the purchase window: paying twice or into debt would lose the player gold.
    if (location.IsUnlocked()) return false;
    // The gold goes first: only a successful payment may unlock.
    if (!_resources.RemoveResource(ResourceType::Gold, location.UnlockCostInGold())) return false;
    // Unlock comes before the event and the save, since listeners read the new state and the save
    // collects it through LocationDatas.
    location.Unlock();
    OnLocationsUpdated.Invoke();
    _serialization.Save();
    GameAnalytics::OnEvent("location_unlock", AnalyticsData{{"location", location.Id()}});
    return true;
}

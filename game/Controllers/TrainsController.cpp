// The trains: one model per configured train for the whole run, the selected one, and purchases.
#include "Controllers/TrainsController.h"

#include <algorithm>

#include "Analytics/GameAnalytics.h"
#include "Controllers/GeneralSettingsController.h"
#include "Controllers/LocationsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "Models/SerializationData/SaveRanges.h"
#include "engine/Log.h"

// Turns the configuration and the saved records into one shared Train per configured entry, and
// carries out selection and purchases on those models. The constructor hands either the saved
// records or fresh ones to Init, which fills the list, the current train and the records set
// aside; TrainDatas later turns that state back into records. A purchase takes the resources first
// and only then changes the model, saves and reports. Selection lives in the model's flag, the
// settings' id and CurrentTrain, so a change has to update them together.
TrainsController::TrainsController(ResourcesController& resourcesController,
                                   const LocationsController& locationsController, const ::TrainsConfig& trainsConfig,
                                   GeneralSettingsController& generalSettingsController,
                                   SerializationController& serialization)
    : _resourcesController(resourcesController),
      _locationsController(locationsController),
      _trainsConfig(trainsConfig),
      _generalSettingsController(generalSettingsController),
      _serialization(serialization) {
    if (_serialization.PlayerData)
        Init(_serialization.PlayerData->TrainDatas);
    else
        Init(CreateInitialData());
}

std::vector<TrainData> TrainsController::CreateInitialData() const {
    std::vector<TrainData> datas;
    datas.reserve(_trainsConfig.TrainConfigs.size());
    for (const TrainConfig& config : _trainsConfig.TrainConfigs)
        datas.emplace_back(false, config.TrainId, config.IsBoughtDefault, _trainsConfig.DefaultCarriagesCount);
    return datas;
}

// Starts from empty lists, so it can run again with other records; a shared pointer taken before
// that still refers to the old model, which is no longer in Trains.
void TrainsController::Init(const std::vector<TrainData>& trainDatas) {
    Trains.clear();
    CurrentTrain.reset();
    _unknownTrainDatas.clear();
    const std::string& selectedId = _generalSettingsController.GeneralSettingsData().TrainIdSelected;
    for (const TrainConfig& config : _trainsConfig.TrainConfigs) {
        // The first record with a matching id wins. A second record of the same configured train
        // is dropped, because the loop for unknown trains skips it too.
        const auto found = std::find_if(trainDatas.begin(), trainDatas.end(),
                                        [&config](const TrainData& d) { return d.TrainId == config.TrainId; });
        auto train = found != trainDatas.end()
                         ? std::make_shared<Train>(SaveRanges::Hold(*found, config), config)
                         : std::make_shared<Train>(config, false, _trainsConfig.DefaultCarriagesCount);
        // The settings decide the selection; whatever flag the record carried is overwritten here.
        train->SetIsSelected(train->TrainId() == selectedId);
        if (train->IsSelected()) CurrentTrain = train;
        Trains.push_back(std::move(train));
    }
    // Reached when the selected id matches no configured train. Only the model is marked; the id
    // in the settings stays as it was until SelectCurrentTrain runs.
    if (!CurrentTrain) {
        for (const auto& train : Trains) {
            if (train->TrainId() != _trainsConfig.TrainIdDefault) continue;
            CurrentTrain = train;
            train->SetIsSelected(true);
            break;
        }
    }
    // A record of a train no longer configured is not shown, but the player's progress with it is
    // not thrown away either: it goes back into the file as it came.
    for (const TrainData& data : trainDatas) {
        if (GetTrainConfig(data.TrainId) != nullptr) continue;
        engine::Log::Warning("save file: train '" + data.TrainId + "' is not configured; its record is kept but not shown");
        _unknownTrainDatas.push_back(data);
    }
}

std::vector<TrainData> TrainsController::TrainDatas() const {
    std::vector<TrainData> datas;
    datas.reserve(Trains.size() + _unknownTrainDatas.size());
    for (const auto& train : Trains) datas.push_back(train->TrainData());
    // With three configured trains and one unknown record the result has four entries, the unknown
    // one last, so positions below Trains.size() match Trains.
    datas.insert(datas.end(), _unknownTrainDatas.begin(), _unknownTrainDatas.end());
    return datas;
}

bool TrainsController::BuyTrain(Train& train) {
    // Checked before paying, so a repeated call cannot charge twice.
    if (train.IsBought()) return false;
    if (!_resourcesController.RemoveResource(ResourceType::Gold, train.CostInGold())) return false;
    train.Buy();
    SaveTrains();
    GameAnalytics::OnEvent("buy_train", AnalyticsData{{"train", train.TrainId()}});
    return true;
}

bool TrainsController::BuyCarriage(Train& train, ResourceType resourceType, std::int32_t cost) {
    if (!_resourcesController.RemoveResource(resourceType, cost)) return false;
    BuyCarriage(train);
    return true;
}

void TrainsController::BuyCarriage(Train& train) {
    train.BuyCarriage();
    SaveTrains();
    GameAnalytics::OnEvent("buy_carriage", AnalyticsData{{"train", train.TrainId()}});
}

void TrainsController::SelectCurrentTrain(const std::shared_ptr<Train>& train) {
    if (!train) return;
    // The old flag is cleared before the new one is set: when the train is already the current
    // one, the reverse order would leave it unselected.
    if (CurrentTrain) CurrentTrain->SetIsSelected(false);
    train->SetIsSelected(true);
    _generalSettingsController.SetTrainIdSelected(train->TrainId());
    CurrentTrain = train;
    SaveTrains();
}

int TrainsController::GetCurrentTrainIndex() const {
    if (!CurrentTrain) return -1;
    for (std::size_t i = 0; i < Trains.size(); ++i)
        if (Trains[i]->TrainId() == CurrentTrain->TrainId()) return static_cast<int>(i);
    return -1;
}

// The pointer leads into this controller's own copy of the configuration, so it must not outlive
// the controller.
const TrainConfig* TrainsController::GetTrainConfig(const std::string& trainId) const {
    for (const TrainConfig& config : _trainsConfig.TrainConfigs)
        if (config.TrainId == trainId) return &config;
    return nullptr;
}

bool TrainsController::IsTrainUnlocked(const Train& train) const {
    // Reaching the required count is enough: with 3 needed, 2 unlocked locations give false and 3
    // give true.
    return static_cast<std::int64_t>(_locationsController.GetUnlockedLocationsCount()) >= train.LocationsCountForUnlock();
}

void TrainsController::SaveTrains() { _serialization.Save(); }

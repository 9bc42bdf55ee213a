// The trains: one model per configured train for the whole run, the selected one, and purchases of
// trains and carriages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Configs/TrainsConfig.h"
#include "Enums/ResourceType.h"
#include "Models/SerializationData/TrainData.h"
#include "Models/Train.h"

class GeneralSettingsController;
class LocationsController;
class ResourcesController;
class SerializationController;

class TrainsController {
public:
    // Takes the saved records when the save file was read, else a record per configured train.
    // The general settings name the selected train, so they exist first. Every controller given
    // outlives this one.
    TrainsController(ResourcesController& resourcesController, const LocationsController& locationsController,
                     const ::TrainsConfig& trainsConfig, GeneralSettingsController& generalSettingsController,
                     SerializationController& serialization);

    // The train the next drive uses; empty only when the configuration names no default that exists.
    std::shared_ptr<Train> CurrentTrain;
    // In the configuration's order.
    std::vector<std::shared_ptr<Train>> Trains;
    const ::TrainsConfig& TrainsConfig() const { return _trainsConfig; }

    std::vector<TrainData> CreateInitialData() const;
    void Init(const std::vector<TrainData>& trainDatas);
    // The records of Trains in order, then any saved record of a train the configuration no longer
    // has, kept as it was read.
    std::vector<TrainData> TrainDatas() const;

    // False, nothing paid, when the train is already bought or the gold is short.
    bool BuyTrain(Train& train);
    // Pays cost of resourceType, then adds the carriage; false and nothing changed when short.
    bool BuyCarriage(Train& train, ResourceType resourceType, std::int32_t cost);
    // Adds a carriage without paying (an advert's reward), saves and reports it.
    void BuyCarriage(Train& train);
    // Ownership is the garage's to check.
    void SelectCurrentTrain(const std::shared_ptr<Train>& train);

    // -1 without a current train.
    int GetCurrentTrainIndex() const;
    const std::shared_ptr<Train>& GetTrain(int index) const { return Trains.at(static_cast<std::size_t>(index)); }
    // Null for an id no configured train has.
    const TrainConfig* GetTrainConfig(const std::string& trainId) const;
    // Enough locations are unlocked for it.
    bool IsTrainUnlocked(const Train& train) const;
    void SaveTrains();

private:
    ResourcesController& _resourcesController;
    const LocationsController& _locationsController;
    ::TrainsConfig _trainsConfig;
    GeneralSettingsController& _generalSettingsController;
    SerializationController& _serialization;
    std::vector<TrainData> _unknownTrainDatas;
};

// A train: its configuration joined with its save record, and the motion values its upgrades give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Configs/TrainConfig.h"
#include "Enums/TrainParameterType.h"
#include "Models/Carriage.h"
#include "Models/SerializationData/TrainData.h"

class Train {
public:
    // The record as saved, with the motion values worked out from its upgrade counts.
    Train(::TrainData trainData, TrainConfig config);
    // A new record: the config's id, no upgrades. isSelected is not kept; IsSelected starts false.
    Train(const TrainConfig& config, bool isSelected, bool isBought, std::int32_t carriageCount);
    // As above, bought when the config says so.
    Train(const TrainConfig& config, bool isSelected, std::int32_t carriagesCount);

    static std::vector<Carriage> CreateCarriages(const TrainConfig& trainConfig);

    // Speed units now; written by the drive only.
    float CurrentSpeed = 0.0f;

    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float value) { _acceleration = value; }
    float BrakingAccelerationSpeedRatio() const { return _brakingAccelerationSpeedRatio; }
    void SetBrakingAccelerationSpeedRatio(float value) { _brakingAccelerationSpeedRatio = value; }
    float ExtraEngineSpeedMaxByAccelerationBuff() const { return _extraEngineSpeedMaxByAccelerationBuff; }
    void SetExtraEngineSpeedMaxByAccelerationBuff(float value) { _extraEngineSpeedMaxByAccelerationBuff = value; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value) { _isSelected = value; }
    float RealEngineSpeedMax() const { return _realEngineSpeedMax; }
    void SetRealEngineSpeedMax(float value) { _realEngineSpeedMax = value; }
    const ::TrainData& TrainData() const { return _trainData; }

    // From the configuration.
    const std::string& TrainId() const { return _trainConfig.TrainId; }
    const std::string& Icon() const { return _trainConfig.Icon; }
    std::int32_t CostInGold() const { return _trainConfig.CostInGold; }
    std::int32_t LocationsCountForUnlock() const { return _trainConfig.LocationsCountForUnlock; }
    std::int32_t MaxCountOfUpgradeSpeed() const { return _trainConfig.MaxCountOfUpgradeSpeed; }
    std::int32_t MaxCountOfUpgradeAcceleration() const { return _trainConfig.MaxCountOfUpgradeAcceleration; }
    std::int32_t MaxCountOfUpgradeBrakingForce() const { return _trainConfig.MaxCountOfUpgradeBrakingForce; }
    float ValueOfUpgradeSpeed() const { return _trainConfig.ValueOfUpgradeSpeed; }
    float ValueOfUpgradeAcceleration() const { return _trainConfig.ValueOfUpgradeAcceleration; }
    float ValueOfUpgradeBrakingForce() const { return _trainConfig.ValueOfUpgradeBrakingForce; }
    std::int32_t CostInGoldOfUpgradeSpeed() const { return _trainConfig.CostInGoldOfUpgradeSpeed; }
    std::int32_t CostInGoldOfUpgradeAcceleration() const { return _trainConfig.CostInGoldOfUpgradeAcceleration; }
    std::int32_t CostInGoldOfUpgradeBrakingForce() const { return _trainConfig.CostInGoldOfUpgradeBrakingForce; }
    float AccelerationSpeedInAirspaceRatio() const { return _trainConfig.AccelerationSpeedInAirspaceRatio; }
    float AscentAccelerationSpeedRatio() const { return _trainConfig.AscentAccelerationSpeedRatio; }
    float DescentRotationBrakingRation() const { return _trainConfig.DescentRotationBrakingRation; }
    float HorizontalRotationBrakingRatio() const { return _trainConfig.HorizontalRotationBrakingRatio; }
    std::int32_t PercentageСhangeInAccelerationPerUnitOfWeight() const {
        return _trainConfig.PercentageСhangeInAccelerationPerUnitOfWeight;
    }
    std::int32_t SlowSpeedForEndIncreasePercentage() const { return _trainConfig.SlowSpeedForEndIncreasePercentage; }
    float SlowSpeedForEndIncreaseRatio() const { return _trainConfig.SlowSpeedForEndIncreaseRatio; }
    float SlowSpeedInAirspaceRatio() const { return _trainConfig.SlowSpeedInAirspaceRatio; }
    std::int32_t SlowSpeedIncreasePercentage() const { return _trainConfig.SlowSpeedIncreasePercentage; }
    float SlowSpeedIncreaseRatio() const { return _trainConfig.SlowSpeedIncreaseRatio; }
    const std::vector<TrainConfig::CarriageConfig>& CarriageConfigs() const { return _trainConfig.CarriageConfigs; }
    std::int32_t CarriageCostInDiamonds() const { return _trainConfig.CarriageCostInDiamonds; }
    std::int32_t CarriageCostInGold() const { return _trainConfig.CarriageCostInGold; }
    float CarriageLength() const { return _trainConfig.CarriageLength; }
    float CarriageShift() const { return _trainConfig.CarriageShift; }
    float FirstCarriageShift() const { return _trainConfig.FirstCarriageShift; }

    // Through to the record, so the next save stores a change.
    bool IsBought() const { return _trainData.IsBought; }
    std::int32_t CarriagesCount() const { return _trainData.CarriagesCount; }
    std::int32_t CountOfUpgradeSpeed() const { return _trainData.CountOfUpgradeSpeed; }
    void SetCountOfUpgradeSpeed(std::int32_t value) { _trainData.CountOfUpgradeSpeed = value; }
    std::int32_t CountOfUpgradeAcceleration() const { return _trainData.CountOfUpgradeAcceleration; }
    void SetCountOfUpgradeAcceleration(std::int32_t value) { _trainData.CountOfUpgradeAcceleration = value; }
    std::int32_t CountOfUpgradeBrakingForce() const { return _trainData.CountOfUpgradeBrakingForce; }
    void SetCountOfUpgradeBrakingForce(std::int32_t value) { _trainData.CountOfUpgradeBrakingForce = value; }

    // The top engine speed in force now: upgrades plus the current boosts.
    float EngineSpeedMax() const { return _realEngineSpeedMax + _extraEngineSpeedMaxByAccelerationBuff; }
    // The owned carriages, the locomotive first.
    std::vector<Carriage> Carriages() const;
    std::int32_t MaxCarriagesCount() const { return static_cast<std::int32_t>(_allCarriages.size()); }
    // Gold a correct stop earns: the owned carriages' incomes.
    std::int32_t StationIncomeInGold() const;
    bool AreAllCarriagesBought() const { return CarriagesCount() == MaxCarriagesCount(); }
    // What the next carriage would add; 0 when every carriage is owned.
    std::int32_t GetStationIncomeInGoldByNextCarriage() const;

    // Neither pays nor saves; the controller does both.
    void Buy() { _trainData.IsBought = true; }
    void BuyCarriage() { _trainData.CarriagesCount += 1; }
    // One more upgrade of that kind: the count and its value move together, the value by adding the
    // gain to what it was. False, and nothing changed, for a kind that has no upgrade.
    bool Upgrade(TrainParameterType type);

private:
    std::vector<Carriage> _allCarriages;
    TrainConfig _trainConfig;
    float _acceleration = 0.0f;
    float _brakingAccelerationSpeedRatio = 0.0f;
    float _extraEngineSpeedMaxByAccelerationBuff = 0.0f;
    bool _isSelected = false;
    float _realEngineSpeedMax = 0.0f;
    ::TrainData _trainData;
};

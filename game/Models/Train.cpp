// A train: its configuration joined with its save record, and the motion values its upgrades give.
#include "Models/Train.h"

#include <algorithm>
#include <utility>

// Turns saved upgrade counts into live motion values and answers questions about the owned
// carriages. Construction builds a carriage for every configured entry, then computes each motion
// value as base plus gain times count, so a base of 10 with a gain of 2 and 3 upgrades gives 16.
// The carriage list is built before the configuration is moved away. Ownership is only a count in
// the save record, which the income methods read afresh on each call.
Train::Train(::TrainData trainData, TrainConfig config)
    : _allCarriages(CreateCarriages(config)), _trainConfig(std::move(config)), _trainData(std::move(trainData)) {
    _realEngineSpeedMax =
        _trainConfig.EngineSpeedMax + _trainConfig.ValueOfUpgradeSpeed * static_cast<float>(_trainData.CountOfUpgradeSpeed);
    _acceleration = _trainConfig.Acceleration +
                    _trainConfig.ValueOfUpgradeAcceleration * static_cast<float>(_trainData.CountOfUpgradeAcceleration);
    _brakingAccelerationSpeedRatio =
        _trainConfig.BrakingAccelerationSpeedRatio +
        _trainConfig.ValueOfUpgradeBrakingForce * static_cast<float>(_trainData.CountOfUpgradeBrakingForce);
}

Train::Train(const TrainConfig& config, bool isSelected, bool isBought, std::int32_t carriageCount)
    : Train(::TrainData(isSelected, config.TrainId, isBought, carriageCount), config) {}

Train::Train(const TrainConfig& config, bool isSelected, std::int32_t carriagesCount)
    : Train(config, isSelected, config.IsBoughtDefault, carriagesCount) {}

std::vector<Carriage> Train::CreateCarriages(const TrainConfig& trainConfig) {
    std::vector<Carriage> carriages;
    carriages.reserve(trainConfig.CarriageConfigs.size());
    // Only index 0 gets true, which marks the head of the train, so the order of the configuration
    // entries matters.
    for (std::size_t i = 0; i < trainConfig.CarriageConfigs.size(); ++i)
        carriages.emplace_back(trainConfig.CarriageConfigs[i], i == 0);
    return carriages;
}

std::vector<Carriage> Train::Carriages() const {
    // Negative counts are raised to 0 before the cast, since a negative number would become a huge
    // size and select every carriage. With 4 configured, a count of -1 gives 0 and 6 gives 4.
    const std::size_t count =
        std::min(_allCarriages.size(), static_cast<std::size_t>(std::max<std::int32_t>(CarriagesCount(), 0)));
    return {_allCarriages.begin(), _allCarriages.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::int32_t Train::StationIncomeInGold() const {
    std::int32_t income = 0;
    for (const Carriage& carriage : Carriages()) income += carriage.StationIncomeInGold();
    return income;
}

std::int32_t Train::GetStationIncomeInGoldByNextCarriage() const {
    const std::int32_t next = CarriagesCount();
    // Carriages are owned in order, so the count is also the index of the next one: owning 2 of 4
    // reads index 2, and owning 4 returns 0.
    if (next < 0 || next >= MaxCarriagesCount()) return 0;
    return _allCarriages[static_cast<std::size_t>(next)].StationIncomeInGold();
}

bool Train::Upgrade(TrainParameterType type) {
    switch (type) {
        case TrainParameterType::Speed:
            _trainData.CountOfUpgradeSpeed += 1;
            _realEngineSpeedMax += _trainConfig.ValueOfUpgradeSpeed;
            return true;
        case TrainParameterType::Acceleration:
            _trainData.CountOfUpgradeAcceleration += 1;
            _acceleration += _trainConfig.ValueOfUpgradeAcceleration;
            return true;
        case TrainParameterType::BrakingForce:
            _trainData.CountOfUpgradeBrakingForce += 1;
            _brakingAccelerationSpeedRatio += _trainConfig.ValueOfUpgradeBrakingForce;
            return true;
        // Income has no count or value here, so it falls through to false.
        case TrainParameterType::Income:
            break;
    }
    return false;
}

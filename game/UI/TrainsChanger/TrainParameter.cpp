// One parameter of a train as the garage shows and sells it.
#include "UI/TrainsChanger/TrainParameter.h"

#include <cmath>

#include "Models/Train.h"

// Reads one parameter and its next upgrade out of a train into a plain value, so the rows and the
// upgrade code in TrainsChangerView work from the same numbers. The result is a snapshot: after an
// upgrade Of() has to be called again.
TrainParameter TrainParameter::Of(const Train& train, TrainParameterType type) {
    TrainParameter p;
    switch (type) {
        case TrainParameterType::Speed:
            // The braces fill the fields in their declared order, from Value to MaxCount; the two
            // flags stay false until they are set below the switch.
            p = {std::trunc(train.RealEngineSpeedMax()), train.ValueOfUpgradeSpeed(), train.CostInGoldOfUpgradeSpeed(),
                 train.CountOfUpgradeSpeed(), train.MaxCountOfUpgradeSpeed()};
            break;
        case TrainParameterType::Acceleration:
            p = {train.Acceleration(), train.ValueOfUpgradeAcceleration(), train.CostInGoldOfUpgradeAcceleration(),
                 train.CountOfUpgradeAcceleration(), train.MaxCountOfUpgradeAcceleration()};
            break;
        case TrainParameterType::BrakingForce:
            p = {train.BrakingAccelerationSpeedRatio(), train.ValueOfUpgradeBrakingForce(),
                 train.CostInGoldOfUpgradeBrakingForce(), train.CountOfUpgradeBrakingForce(),
                 train.MaxCountOfUpgradeBrakingForce()};
            break;
        case TrainParameterType::Income:
            p.Value = static_cast<float>(train.StationIncomeInGold());
            // Returns before the flags are set: Count and MaxCount are both 0 here, and 0 >= 0
            // would mark the income as fully upgraded.
            return p;
    }
    p.IsMaxValue = p.Count >= p.MaxCount;
    p.IsShowUpgradeButton = train.IsBought();
    return p;
}

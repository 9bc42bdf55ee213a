// Holding the values of a save read from disk to the ranges the game works with.
#include "Models/SerializationData/SaveRanges.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>

#include "Helpers/RandomHelper.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Brings value into [low, high] (low wins should the range be empty), saying so once when it moves.
template <class T>
void HoldWithin(T& value, T low, T high, const std::string& member) {
    // With the range 1 to 5, a 7 becomes 5 and a 0 becomes 1. The outer max lets low win in an
    // empty range: for 1 to 0, a 3 goes to 0 and then to 1. A NaN ends at low, since std::min and
    // std::max both return their first argument when the comparison is false; swapping arguments
    // would change that.
    const T held = std::max(low, std::min(value, high));
    // NaN equals nothing, so it does not return here and is reported and replaced like other
    // values out of range.
    if (held == value) return;
    engine::Log::Warning("save file: " + member + " " + Text(value) + " is out of range; it is read as " + Text(held));
    value = held;
}

template <class T>
void HoldNotBelowZero(T& value, const std::string& member) {
    HoldWithin(value, T{0}, std::numeric_limits<T>::max(), member);
}

// Builds the place named in a warning, such as "ResourceDatas[2].Count".
std::string Item(const char* list, std::size_t index, const char* member) {
    return std::string(list) + "[" + std::to_string(index) + "]." + member;
}

}  // namespace

namespace SaveRanges {

void Hold(PlayerData& data) {
    GeneralSettingsData& settings = data.GeneralSettingsData;
    HoldWithin(settings.MusicValue, 0.0f, 1.0f, "GeneralSettingsData.MusicValue");
    HoldWithin(settings.SFXValue, 0.0f, 1.0f, "GeneralSettingsData.SFXValue");
    HoldNotBelowZero(settings.RemainingAccelerationBuffTimerSeconds, "GeneralSettingsData.RemainingAccelerationBuffTimerSeconds");
    HoldNotBelowZero(settings.RoutesCompleted, "GeneralSettingsData.RoutesCompleted");

    // Kept records go to a new list instead of being erased in place, so i stays the record's
    // position in the list as it was read and the warnings name the right one.
    std::vector<ResourceData> resources;
    for (std::size_t i = 0; i < data.ResourceDatas.size(); ++i) {
        ResourceData resource = data.ResourceDatas[i];
        // The enum can carry any stored integer, so it is compared with each known currency; a new
        // currency must be added here or its records are dropped.
        if (resource.ResourceType != ResourceType::Gold && resource.ResourceType != ResourceType::Diamond) {
            engine::Log::Warning("save file: " + Item("ResourceDatas", i, "ResourceType") + " " +
                                 std::to_string(static_cast<int>(resource.ResourceType)) + " is no currency; the record is dropped");
            continue;
        }
        HoldNotBelowZero(resource.Count, Item("ResourceDatas", i, "Count"));
        resources.push_back(resource);
    }
    data.ResourceDatas = std::move(resources);

    for (std::size_t i = 0; i < data.RealStationDatas.size(); ++i)
        HoldWithin(data.RealStationDatas[i].WeightToDropInTask, 0.0f, RandomHelper::MaxWeight,
                   Item("RealStationDatas", i, "WeightToDropInTask"));
    for (std::size_t i = 0; i < data.TaskDatas.size(); ++i) {
        HoldNotBelowZero(data.TaskDatas[i].RewardGoldCount, Item("TaskDatas", i, "RewardGoldCount"));
        HoldNotBelowZero(data.TaskDatas[i].RewardDiamondsCount, Item("TaskDatas", i, "RewardDiamondsCount"));
    }
}

// Works on its own copy: the caller's record is unchanged and the held one is the return value.
TrainData Hold(TrainData data, const TrainConfig& config) {
    const std::string train = "train " + engine::QuotedText(data.TrainId) + " ";
    // The cast gives all three arguments one type, as the template requires. A configuration
    // without carriages still yields 1, because low wins.
    HoldWithin(data.CarriagesCount, 1, static_cast<std::int32_t>(config.CarriageConfigs.size()), train + "CarriagesCount");
    // If the configuration allows 8 upgrades, a saved 10 is read as 8.
    HoldWithin(data.CountOfUpgradeSpeed, 0, config.MaxCountOfUpgradeSpeed, train + "CountOfUpgradeSpeed");
    HoldWithin(data.CountOfUpgradeAcceleration, 0, config.MaxCountOfUpgradeAcceleration, train + "CountOfUpgradeAcceleration");
    HoldWithin(data.CountOfUpgradeBrakingForce, 0, config.MaxCountOfUpgradeBrakingForce, train + "CountOfUpgradeBrakingForce");
    return data;
}

}  // namespace SaveRanges

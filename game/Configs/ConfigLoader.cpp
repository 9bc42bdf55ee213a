// Reading configuration files and the rules that tie members of one asset together.
#include "Configs/ConfigLoader.h"

#include <set>

#include "Helpers/RandomHelper.h"
#include "engine/Files.h"

namespace config_detail {

// Reads JSON assets and refuses those whose values would break the game's later arithmetic or
// lookups. ReadConfigJson yields parsed JSON or fills the caller's error, which must not be null,
// with a message that begins with the path. The Validate overloads look at a record already read
// and return the first broken rule, or nothing when the record holds; their messages name the
// member but not the file, so the caller adds the path. Loading the trains runs through both,
// after joining the separate train files into one JSON value.
std::optional<engine::Json> ReadConfigJson(const std::string& path, std::string* error) {
    std::string reason;
    const auto text = engine::Files::TryReadAllText(path, engine::Files::MaxTextFileBytes, reason);
    // An empty reason is how a missing file is told apart from one that exists but could not be
    // read.
    if (!text) {
        *error = path + (reason.empty() ? ": missing file" : ": cannot be read (" + reason + ")");
        return std::nullopt;
    }
    auto json = engine::ParseJson(*text, &reason);
    if (!json) {
        *error = path + ": " + reason;
        return std::nullopt;
    }
    return json;
}

namespace {

// The first id that occurs twice, as "List[i].Member: "id" is used twice".
template <class Item, class GetId>
std::optional<std::string> FirstDuplicate(const std::vector<Item>& items, const char* list, const char* member,
                                          GetId getId) {
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The getters spell out a reference as their return type; without it a lambda would return
        // a copy of each id.
        const std::string& id = getId(items[i]);
        // The index reported is that of the repeat, not of the first use: ids a, b, a give
        // List[2].
        if (!seen.insert(id).second)
            return std::string(list) + "[" + std::to_string(i) + "]." + member + ": " + engine::QuotedText(id) + " is used twice";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Validate(const GeneralSettingsConfig& config) {
    // The shop's offers: a price or an amount of 0 or less would hand out currency for nothing, or
    // take it for a purchase.
    if (config.DiamondsByAds.ValuePurchase < 1) return std::string("DiamondsByAds.ValuePurchase: must be at least 1");
    // Both ends matter: an empty list is refused as well as one longer than the window can hold.
    if (config.GoldByDiamonds.empty() || config.GoldByDiamonds.size() > GeneralSettingsConfig::MaxGoldByDiamondsOffers)
        return "GoldByDiamonds: the window holds 1 to " + std::to_string(GeneralSettingsConfig::MaxGoldByDiamondsOffers) + " offers";
    for (std::size_t i = 0; i < config.GoldByDiamonds.size(); ++i) {
        const GeneralSettingsConfig::GoldByDiamondsOffer& offer = config.GoldByDiamonds[i];
        const std::string entry = "GoldByDiamonds[" + std::to_string(i) + "].";
        if (offer.ValuePurchase < 1) return entry + "ValuePurchase: must be at least 1";
        if (offer.CostBuyValue < 1) return entry + "CostBuyValue: must be at least 1";
    }
    return std::nullopt;
}

std::optional<std::string> Validate(const LocationsConfig& config) {
    if (auto duplicate = FirstDuplicate(config.LocationConfigs, "LocationConfigs", "Id",
                                        [](const LocationsConfig::LocationConfig& c) -> const std::string& { return c.Id; }))
        return duplicate;
    // The task draw sums the weights of every station; beyond this the sum would not stay finite.
    for (std::size_t i = 0; i < config.LocationConfigs.size(); ++i) {
        const float weight = config.LocationConfigs[i].StartWeightOfStationsToDropInTask;
        // Written as a negated range so that NaN is refused too: its comparisons are false,
        // whereas testing for "below 0 or above the maximum" would let it through. Both limits
        // themselves are allowed.
        if (!(weight >= 0.0f && weight <= RandomHelper::MaxWeight))
            return "LocationConfigs[" + std::to_string(i) + "].StartWeightOfStationsToDropInTask: must lie between 0 and " +
                   std::to_string(static_cast<int>(RandomHelper::MaxWeight));
    }
    return std::nullopt;
}

std::optional<std::string> Validate(const TasksConfig& config) {
    // Rewards are rounded up to a multiple of it, so it divides.
    if (config.RoundingOfRewardsInGold < 1) return std::string("RoundingOfRewardsInGold: must be at least 1");
    // The negated comparison also catches NaN, which a plain "less than 0" would accept. A ratio
    // of 0 is valid.
    if (!(config.RatioOfDependenceOfRewardInGoldOnPathLength >= 0.0f))
        return std::string("RatioOfDependenceOfRewardInGoldOnPathLength: must not be negative");
    return std::nullopt;
}

std::optional<std::string> Validate(const StationsConfig& config) {
    return FirstDuplicate(config.StationConfigs, "StationConfigs", "Id",
                          [](const StationsConfig::StationConfig& c) -> const std::string& { return c.Id; });
}

std::optional<std::string> Validate(const TrainsConfig& config) {
    if (auto duplicate = FirstDuplicate(config.TrainConfigs, "TrainConfigs", "TrainId",
                                        [](const TrainConfig& c) -> const std::string& { return c.TrainId; }))
        return duplicate;
    // The world shows one carriage object per owned carriage and needs at least the locomotive.
    if (config.DefaultCarriagesCount < 1) return std::string("DefaultCarriagesCount: must be at least 1");
    for (std::size_t i = 0; i < config.TrainConfigs.size(); ++i) {
        const TrainConfig& train = config.TrainConfigs[i];
        // The count is known to be at least 1 here, so the cast to an unsigned type cannot wrap a
        // negative number into a huge one. A default of 3 fails for a train that lists 2
        // carriages.
        if (static_cast<std::size_t>(config.DefaultCarriagesCount) > train.CarriageConfigs.size())
            return "DefaultCarriagesCount: " + std::to_string(config.DefaultCarriagesCount) + " is more than the " +
                   std::to_string(train.CarriageConfigs.size()) + " carriages of train " + engine::QuotedText(train.TrainId);
        // The motion assumes a positive acceleration even with every carriage coupled.
        float weight = 0.0f;
        for (const auto& carriage : train.CarriageConfigs) weight += carriage.Weight;
        // The product is the percentage of acceleration lost with the whole list coupled. Weights
        // 2, 3 and 5 at 9 percent per unit lose 90 and pass; at 10 percent they lose 100, leaving
        // nothing, and are refused.
        if (weight * static_cast<float>(train.PercentageСhangeInAccelerationPerUnitOfWeight) >= 100.0f)
            return "TrainConfigs[" + std::to_string(i) + "].CarriageConfigs: the carriages of train " +
                   engine::QuotedText(train.TrainId) + " weigh so much that the acceleration would not stay positive";
    }
    bool defaultFound = false;
    for (const TrainConfig& train : config.TrainConfigs) defaultFound = defaultFound || train.TrainId == config.TrainIdDefault;
    // With no trains at all the flag stays false, so an empty TrainConfigs is refused here too.
    if (!defaultFound) return "TrainIdDefault: " + engine::QuotedText(config.TrainIdDefault) + " names no train of TrainConfigs";
    return std::nullopt;
}

}  // namespace config_detail

// Trains need their own loader because entries of TrainConfigs may be file names. Those are
// replaced by the files' contents first, so the strict read and Validate see one complete record.
template <>
ConfigResult<TrainsConfig> LoadConfig<TrainsConfig>(const std::string& path) {
    using Result = ConfigResult<TrainsConfig>;
    std::string error;
    auto json = config_detail::ReadConfigJson(path, &error);
    if (!json) return Result::Fail(std::move(error));

    // Put each referenced train asset in place of its file name, so the whole reads as one record.
    const auto slash = path.find_last_of('/');
    // The slash is kept, so names can be appended directly: "a/b.json" gives "a/". A path without
    // a slash gives an empty folder, and the train names are then used as they stand.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const auto trains = json->is_object() ? json->find("TrainConfigs") : json->end();
    // A missing list or one that is not an array is passed over here and left to the read and
    // Validate below.
    if (json->is_object() && trains != json->end() && trains->is_array()) {
        for (std::size_t i = 0; i < trains->size(); ++i) {
            engine::Json& entry = (*trains)[i];
            // A train written out in place needs no file and stays as it is.
            if (!entry.is_string()) continue;
            const std::string trainPath = folder + entry.get<std::string>();
            auto train = config_detail::ReadConfigJson(trainPath, &error);
            if (!train) return Result::Fail(std::move(error));
            // This record is thrown away. Reading it now lets a fault be reported under the train
            // file's own path; the read of the joined JSON could only name the main asset.
            TrainConfig check;
            if (const auto bad = engine::FromJson(*train, check, engine::JsonRead::Strict))
                return Result::Fail(trainPath + ": " + *bad);
            // The move comes last, since it empties the value that the check above reads.
            entry = std::move(*train);
        }
    }

    TrainsConfig config;
    if (const auto bad = engine::FromJson(*json, config, engine::JsonRead::Strict)) return Result::Fail(path + ": " + *bad);
    // Runs on the joined record, because its rules compare trains with each other and with the
    // defaults.
    if (const auto broken = config_detail::Validate(config)) return Result::Fail(path + ": " + *broken);
    return Result{std::move(config), {}};
}

// Reads a configuration asset from its JSON file, strictly: every member present and of its type.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Configs/LocationsConfig.h"
#include "Configs/GeneralSettingsConfig.h"
#include "Configs/StationsConfig.h"
#include "Configs/TasksConfig.h"
#include "Configs/TrainsConfig.h"
#include "engine/Json.h"

// The asset, or one line naming the file, the member and the reason
// ("content/config/TasksConfig.json: MaxUsualTasksCount: expected an integer").
template <class T>
struct ConfigResult {
    std::optional<T> Value;
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
    const T& operator*() const { return *Value; }
    const T* operator->() const { return &*Value; }

    static ConfigResult Fail(std::string error) { return ConfigResult{std::nullopt, std::move(error)}; }
};

namespace config_detail {

// The file's JSON, or nullopt with the error line in *error.
std::optional<engine::Json> ReadConfigJson(const std::string& path, std::string* error);

// Rules across members that the types alone do not hold; nullopt when the asset keeps them.
std::optional<std::string> Validate(const GeneralSettingsConfig& config);
std::optional<std::string> Validate(const LocationsConfig& config);
std::optional<std::string> Validate(const StationsConfig& config);
std::optional<std::string> Validate(const TasksConfig& config);
std::optional<std::string> Validate(const TrainsConfig& config);

template <class T>
concept HasRules = requires(const T& config) { Validate(config); };

}  // namespace config_detail

template <class T>
ConfigResult<T> LoadConfig(const std::string& path) {
    std::string error;
    const auto json = config_detail::ReadConfigJson(path, &error);
    if (!json) return ConfigResult<T>::Fail(std::move(error));
    T config;
    if (const auto bad = engine::FromJson(*json, config, engine::JsonRead::Strict))
        return ConfigResult<T>::Fail(path + ": " + *bad);
    if constexpr (config_detail::HasRules<T>) {
        if (const auto broken = config_detail::Validate(config)) return ConfigResult<T>::Fail(path + ": " + *broken);
    }
    return ConfigResult<T>{std::move(config), {}};
}

// The trains asset lists its trains as file names relative to its own folder
// ("Trains/train_01.json"), one asset per train; each is read strictly and errors name that file.
template <>
ConfigResult<TrainsConfig> LoadConfig<TrainsConfig>(const std::string& path);

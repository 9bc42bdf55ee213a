// The parameters of an analytics event: named values kept in the order they were added.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Enums/TrainParameterType.h"

// std::monostate is a parameter without a value.
using AnalyticsValue = std::variant<std::monostate, std::string, bool, int, TrainParameterType>;
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;
using AnalyticsDataOption = std::optional<AnalyticsData>;

// The member name of an upgrade kind, as the log shows it.
std::string_view TrainParameterTypeName(TrainParameterType type);

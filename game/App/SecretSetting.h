// Reads a secret (an SDK key) from a settings file; no message ever carries its value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text member `member` of the JSON object in settingsPath, or nullopt with one warning that
// names the file and the member and ends with what follows ("adverts are unavailable").
std::optional<std::string> ReadSecretSetting(const std::string& settingsPath, std::string_view member,
                                             std::string_view logPrefix, std::string_view consequence);

// The advert settings file: where it is and the application key it holds.
#pragma once

#include <optional>
#include <string>

class AdsSettings {
public:
    AdsSettings() = delete;

    static std::string DefaultSettingsPath();  // settings/ads.json in the content folder

    // The key, or nullopt with one warning naming the file (never the key) when the file is
    // missing or broken or the key does not have its shape: 48 lowercase hexadecimal characters.
    static std::optional<std::string> ReadAppKey(const std::string& settingsPath);
};

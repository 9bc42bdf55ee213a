// Reads the advert application key; the value goes to the advert SDK only and into no message.
#include "Ads/AdsSettings.h"

#include "Ads/LocalAdNetwork.h"
#include "App/ContentPaths.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

std::string AdsSettings::DefaultSettingsPath() { return ContentPaths::ContentDir() + "/settings/ads.json"; }

std::optional<std::string> AdsSettings::ReadAppKey(const std::string& settingsPath) {
    const std::optional<std::string> text = engine::Files::ReadAllText(settingsPath);
    if (!text) {
        engine::Log::Warning("ads: " + settingsPath + ": missing; adverts are unavailable");
        return std::nullopt;
    }
    const std::optional<engine::Json> json = engine::ParseJson(*text);
    if (!json || !json->is_object()) {
        engine::Log::Warning("ads: " + settingsPath + ": not a JSON object; adverts are unavailable");
        return std::nullopt;
    }
    const auto it = json->find("AppKey");
    if (it == json->end() || !it->is_string()) {
        engine::Log::Warning("ads: " + settingsPath + ": AppKey: missing text; adverts are unavailable");
        return std::nullopt;
    }
    std::string key = it->get<std::string>();
    if (!LocalAdNetwork::IsValidAppKey(key)) {
        engine::Log::Warning("ads: " + settingsPath +
                             ": AppKey: not 48 lowercase hexadecimal characters; adverts are unavailable");
        return std::nullopt;
    }
    return key;
}

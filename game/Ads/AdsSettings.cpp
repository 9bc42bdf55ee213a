// Reads the advert application key; the value goes to the advert SDK only and into no message.
#include "Ads/AdsSettings.h"

#include "Ads/LocalAdNetwork.h"
#include "App/ContentPaths.h"
#include "App/SecretSetting.h"
#include "engine/Log.h"

std::string AdsSettings::DefaultSettingsPath() { return ContentPaths::ContentDir() + "/settings/ads.json"; }

std::optional<std::string> AdsSettings::ReadAppKey(const std::string& settingsPath) {
    std::optional<std::string> key = ReadSecretSetting(settingsPath, "AppKey", "ads", "adverts are unavailable");
    if (key && !LocalAdNetwork::IsValidAppKey(*key)) {
        engine::Log::Warning("ads: " + settingsPath +
                             ": AppKey: not 48 lowercase hexadecimal characters; adverts are unavailable");
        return std::nullopt;
    }
    return key;
}

// Reading a secret setting: the warnings name the file and the member, never the value.
#include "App/SecretSetting.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

// Reads the file, parses it and looks up the member, and gives up with one warning at the first
// step that fails. The warnings are built from the path, the member name and fixed words, so
// neither the file's text nor a parse result reaches the log.
std::optional<std::string> ReadSecretSetting(const std::string& settingsPath, std::string_view member,
                                             std::string_view logPrefix, std::string_view consequence) {
    const auto warn = [&](const std::string& what) {
        engine::Log::Warning(std::string(logPrefix) + ": " + settingsPath + ": " + what + "; " + std::string(consequence));
    };
    const std::optional<std::string> text = engine::Files::ReadAllText(settingsPath);
    if (!text) {
        warn("missing");
        return std::nullopt;
    }
    const std::optional<engine::Json> json = engine::ParseJson(*text);
    if (!json || !json->is_object()) {
        warn("not a JSON object");
        return std::nullopt;
    }
    const auto it = json->find(member);
    // Only the type is checked: an empty string is returned as a value, while a number or null
    // counts as missing.
    if (it == json->end() || !it->is_string()) {
        warn(std::string(member) + ": missing text");
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Reading a localisation table from a JSON file.
#include "engine/Localisation.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

// Loads a JSON object of texts into a table and answers lookups with a fallback. An unreadable
// file, broken JSON or a single value that is not a text leaves the table empty with a warning, so
// Get then returns the caller's fallback.
Localisation Localisation::Load(const std::string& path) {
    Localisation table;
    std::string error;
    const std::optional<std::string> text = Files::TryReadAllText(path, Files::MaxTextFileBytes, error);
    if (!text) {
        // The error is empty when the file is missing, and the brackets are then left out.
        Log::Warning("Localisation table " + path + " cannot be read" + (error.empty() ? "" : " (" + error + ")") +
                     "; every text falls back");
        return table;
    }
    const std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Warning("Localisation table " + path + " is broken (" + (json ? "not an object" : error) +
                     "); every text falls back");
        return table;
    }
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            Log::Warning("Localisation table " + path + " is broken (" + key + ": expected a text); every text falls back");
            // Entries read before the bad one are dropped too, so a table is loaded whole or not
            // at all.
            table._texts.clear();
            return table;
        }
        table._texts.emplace(key, value.get<std::string>());
    }
    return table;
}

std::string Localisation::Get(std::string_view key, std::string_view fallback) const {
    const auto it = _texts.find(key);
    return std::string(it == _texts.end() ? fallback : std::string_view(it->second));
}

}  // namespace engine

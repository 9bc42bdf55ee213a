// Loading and saving the integer preference store.
#include "engine/Prefs.h"

#include <limits>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

// Keeps integer preferences in memory, read once from a JSON file at construction and written back
// only by Save. A missing or broken file gives an empty store, and GetInt then returns the
// caller's default.
Prefs::Prefs(std::string filePath) : _filePath(std::move(filePath)) {
    const std::optional<std::string> text = Files::ReadAllText(_filePath);
    if (!text) return;
    std::string error;
    const std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Warning("Preferences " + _filePath + " are broken (" + (json ? "not an object" : error) +
                     "); starting with none");
        return;
    }
    for (const auto& [key, value] : json->items()) {
        // The range is checked before the narrowing to int, so 3000000000 is refused and does not
        // wrap to a negative number. Unsigned values are compared as unsigned, because a huge one
        // would not fit int64.
        const bool fits = value.is_number_integer() &&
                          (value.is_number_unsigned()
                               ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
            Log::Warning("Preferences " + _filePath + " are broken (" + key + ": expected an integer); starting with none");
            // One bad entry empties the store, so it never holds half a file.
            _values.clear();
            return;
        }
        _values[key] = value.get<int>();
    }
}

// Fixes the default data folder if none is chosen yet, so SetPersistentDataPath has to come first.
Prefs Prefs::InDataFolder() { return Prefs(Files::PersistentDataPath() + "/prefs.json"); }

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

bool Prefs::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

// Changes memory only; without Save the value is lost with the object.
void Prefs::SetInt(std::string_view key, int value) {
    const auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), value);
    else
        it->second = value;
}

bool Prefs::Save() const {
    Json json = Json::object();
    for (const auto& [key, value] : _values) json[key] = value;
    return Files::WriteAllText(_filePath, json.dump(2) + "\n");
}

}  // namespace engine

// The integer preference store: named integers kept in a JSON file of the data folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Reads the store at filePath; a missing file is an empty store, a broken one is one warning
    // and an empty store (the next Save replaces it).
    explicit Prefs(std::string filePath);
    // The store kept in the persistent data folder ("prefs.json").
    static Prefs InDataFolder();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    // Changes the store in memory; Save writes it.
    void SetInt(std::string_view key, int value);
    // Writes the whole store atomically; false (the old file kept) when the write fails.
    bool Save() const;

    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filePath;
    std::map<std::string, int, std::less<>> _values;
};

}  // namespace engine

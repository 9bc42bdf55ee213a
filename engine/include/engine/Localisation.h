// The localisation table: texts looked up by key, with the caller's fallback for missing keys.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Localisation {
public:
    // An empty table: every lookup gives its fallback.
    Localisation() = default;
    // Reads a JSON object of key to text (content/localisation/<language>.json). A missing or
    // broken file is one warning and an empty table.
    static Localisation Load(const std::string& path);

    std::string Get(std::string_view key, std::string_view fallback) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace engine

// The older line-based saves: any bytes (split at NUL bytes into locations.xml, train02.xml to
// train07.xml and gold.xml) owe between nothing and the largest gift, and are only read.
#include <array>

#include "Controllers/SerializationController.h"
#include "FuzzTargets.h"
#include "engine/Files.h"

namespace fuzz {

void OldSaves(std::string_view input) {
    static constexpr std::array<const char*, 8> files = {"locations.xml", "train02.xml", "train03.xml", "train04.xml",
                                                         "train05.xml",   "train06.xml", "train07.xml", "gold.xml"};
    const std::filesystem::path folder = Scratch("old");
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < files.size() && !input.empty(); ++i) {
        const std::size_t end = input.find('\0');
        parts.emplace_back(input.substr(0, end));
        WriteFile(folder / files[i], parts.back());
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    Require(engine::Files::SetPersistentDataPath(folder.string()), "the data folder is usable");
    const std::int32_t gold = SerializationController().GetGoldCountFromOldSaves();
    Require(gold >= 0 && gold <= 35100, "the gift lies between nothing and everything owed");
    for (std::size_t i = 0; i < parts.size(); ++i)
        Require(engine::Files::ReadAllText((folder / files[i]).string()) == parts[i], "old saves are only read");
}

}  // namespace fuzz

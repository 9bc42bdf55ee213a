// The save reader: any bytes read as a save or as none, and a save read back writes what it read.
#include "Controllers/SerializationController.h"
#include "FuzzTargets.h"
#include "Models/SerializationData/SaveRanges.h"

namespace fuzz {

void SaveReader(std::string_view input) {
    std::string error;
    std::optional<PlayerData> data = SerializationController::FromText(input, &error);
    if (!data) {
        Require(!error.empty() && error.find('\n') == std::string::npos, "an unreadable save is one line saying why");
        return;
    }
    SaveRanges::Hold(*data);
    const std::string text = SerializationController::ToText(*data);
    std::optional<PlayerData> again = SerializationController::FromText(text, &error);
    Require(again.has_value(), "the writer's text reads back");
    SaveRanges::Hold(*again);
    Require(SerializationController::ToText(*again) == text, "a save read back and held writes the same text");
}

}  // namespace fuzz

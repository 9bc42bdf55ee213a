// Colours written as text in the content files: "#rrggbb", or "#rrggbbaa" for a see-through one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Vector.h"

// Either case; nullopt for anything else.
std::optional<engine::Color> ParseHexColor(std::string_view text);

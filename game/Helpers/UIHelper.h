// The two colours the menu's start button shows (green when a route can be started, grey when not),
// and the numbers and templates of the screens' texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Vector.h"

class UIHelper {
public:
    UIHelper() = delete;

    static constexpr engine::Color GrayColor{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    static constexpr engine::Color GreenColor{88.0f / 255.0f, 204.0f / 255.0f, 99.0f / 255.0f, 1.0f};

    // The template with every "{0}" replaced by the value.
    static std::string Format(std::string_view textTemplate, std::string_view value);
    // Toward zero, held to the 32-bit range (a value that is not a number gives 0).
    static std::int32_t Truncate(float value);
};

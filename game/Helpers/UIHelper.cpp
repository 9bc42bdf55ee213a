// The numbers and templates of the screens' texts.
#include "Helpers/UIHelper.h"

#include <cmath>
#include <limits>

std::string UIHelper::Format(std::string_view textTemplate, std::string_view value) {
    constexpr std::string_view slot = "{0}";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = textTemplate.find(slot); at != std::string_view::npos; at = textTemplate.find(slot, from)) {
        text.append(textTemplate.substr(from, at - from)).append(value);
        // The search goes on in the template behind the slot, so a "{0}" inside the value itself
        // is never replaced.
        from = at + slot.size();
    }
    text.append(textTemplate.substr(from));
    return text;
}

std::int32_t UIHelper::Truncate(float value) {
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // Widened because a double holds both 32-bit limits exactly, while a float would round
    // 2147483647 up.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

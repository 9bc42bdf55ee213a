// Numbers as the garage's rows show them.
#include "Helpers/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace NumberFormat {

// Wide enough for the largest float in fixed notation with two decimals.
constexpr std::size_t BufferSize = 64;
constexpr int GeneralDigits = 7;

std::string General(float value) {
    char buffer[BufferSize];
    const auto result = std::to_chars(buffer, buffer + BufferSize, value, std::chars_format::general, GeneralDigits);
    return {buffer, result.ptr};
}

std::string F2(float value) {
    // Exact in a double: a float's 24 bits times 100 fit in 53. A tie lies exactly halfway between
    // two hundredths; to_chars would round it to the even one.
    const double hundredths = static_cast<double>(value) * 100.0;
    if (std::fabs(hundredths - std::trunc(hundredths)) == 0.5) {
        const auto away = static_cast<std::int64_t>(hundredths + std::copysign(0.5, hundredths));
        const std::uint64_t magnitude = away < 0 ? 0 - static_cast<std::uint64_t>(away) : static_cast<std::uint64_t>(away);
        const std::uint64_t cents = magnitude % 100;
        return (away < 0 ? "-" : "") + std::to_string(magnitude / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    char buffer[BufferSize];
    const auto result = std::to_chars(buffer, buffer + BufferSize, value, std::chars_format::fixed, 2);
    return {buffer, result.ptr};
}

}  // namespace NumberFormat

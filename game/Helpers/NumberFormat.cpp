// Numbers as the garage's rows show them.
#include "Helpers/NumberFormat.h"

#include <charconv>

namespace NumberFormat {

// Wide enough for the largest float in fixed notation with two decimals.
constexpr std::size_t BufferSize = 64;

std::string General(float value) {
    char buffer[BufferSize];
    const auto result = std::to_chars(buffer, buffer + BufferSize, value);
    return {buffer, result.ptr};
}

std::string F2(float value) {
    char buffer[BufferSize];
    const auto result = std::to_chars(buffer, buffer + BufferSize, value, std::chars_format::fixed, 2);
    return {buffer, result.ptr};
}

}  // namespace NumberFormat

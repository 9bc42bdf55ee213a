// Numbers as the garage's rows show them, always with a point whatever the machine's locale.
#pragma once

#include <string>

namespace NumberFormat {

// The general format: the shortest text that reads back as the same float ("12.5", "150", "0.25").
std::string General(float value);
// Two decimals, rounded to the nearest, a tie to the even digit ("0.50", "12345.00").
std::string F2(float value);

}  // namespace NumberFormat

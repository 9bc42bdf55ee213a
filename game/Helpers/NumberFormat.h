// Numbers as the garage's rows show them, always with a point whatever the machine's locale.
#pragma once

#include <string>

namespace NumberFormat {

// The general format: at most seven significant digits, the precision of a float, so that a sum such
// as 2.1 + 0.1 reads "2.2" and not "2.1999998" ("12.5", "150", "0.25").
std::string General(float value);
// Two decimals, rounded to the nearest, a tie away from zero ("0.50", "12345.00", 0.125 as "0.13").
std::string F2(float value);

}  // namespace NumberFormat

// FloatText - the two ways the backpack prints a float: the plain form (the
// shortest text that reads back as the same float, never in exponent
// notation, an integral value without decimals) and the one-decimal form.
// Both append to a caller's reusable text builder, so printing allocates
// nothing once the builder has grown. Main thread or any thread; no state.
#pragma once

#include <string>

namespace kro::BackPack {

// Appends the plain form: 999 -> "999", 1.5 -> "1.5", -20 -> "-20".
void AppendPlainFloat(std::string& builder, float value);
// Appends the value rounded to exactly one decimal: 12.345 -> "12.3", 1000 -> "1000.0".
void AppendFixedOneDecimal(std::string& builder, float value);

}  // namespace kro::BackPack

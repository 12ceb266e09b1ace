#include "data/currency/Currency.h"

#include <cmath>
#include <cstdio>

namespace kro::Common {

std::string Currency::TranslateShortAmount(int number) {
    if (number < 1000) return std::to_string(number);
    const bool millions = number > 999999;
    const double scaled = static_cast<double>(number) / (millions ? 100000.0 : 100.0);
    // nearbyint rounds with the default mode, to nearest with halves to even.
    const double tenths = std::nearbyint(scaled);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%s", tenths / 10.0, millions ? "M" : "K");
    return text;
}

}  // namespace kro::Common

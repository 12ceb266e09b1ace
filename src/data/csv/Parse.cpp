#include "data/csv/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tessel::Common {

namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Index just past a run of digits starting at i.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The text without a leading "+", provided it has the shape of a decimal number.
std::string_view CheckedNumber(std::string_view original, bool allowFraction) {
    std::string_view text = Trim(original);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::size_t i = (!text.empty() && text.front() == '-') ? 1 : 0;
    const std::size_t intEnd = SkipDigits(text, i);
    std::size_t digits = intEnd - i;
    i = intEnd;
    if (allowFraction && i < text.size() && text[i] == '.') {
        const std::size_t fracEnd = SkipDigits(text, i + 1);
        digits += fracEnd - (i + 1);
        i = fracEnd;
    }
    if (allowFraction && digits > 0 && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t expEnd = SkipDigits(text, e);
        if (expEnd == e) throw FormatError("\"" + std::string(original) + "\" is not a number");
        i = expEnd;
    }
    if (digits == 0 || i != text.size()) {
        throw FormatError("\"" + std::string(original) + "\" is not " +
                          (allowFraction ? "a number" : "an integer"));
    }
    return text;
}

}  // namespace

int Parse::ParseInt(std::string_view str) {
    if (str.empty()) return 0;
    const std::string_view text = CheckedNumber(str, false);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError("\"" + std::string(str) + "\" is outside the integer range");
    }
    return value;
}

float Parse::ParseFloat(std::string_view str) {
    if (str.empty()) return 0.0F;
    const std::string_view text = CheckedNumber(str, true);
    // Read straight into a float: through a double, a text near the midpoint of two floats can round twice
    // and land on the farther one.
    float value = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    // Out of range is either too large for a float (refused) or too small (it rounds toward 0).
    double wide = 0.0;
    const auto [wideEnd, wideError] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (wideError == std::errc() && wideEnd == text.data() + text.size() &&
        std::fabs(wide) <= static_cast<double>(std::numeric_limits<float>::max())) {
        return static_cast<float>(wide);
    }
    throw FormatError("\"" + std::string(str) + "\" is outside the number range");
}
}  // namespace Tessel::Common

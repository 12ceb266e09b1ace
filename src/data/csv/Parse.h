// Parse - single table cells to numbers.
//
// An empty cell counts as 0. Otherwise the cell must spell a decimal number:
// optional spaces or tabs around it, an optional sign, ASCII digits, and for
// ParseFloat an optional "." fraction and an optional exponent ("1.5e-3").
// Thousands separators, hexadecimal, "inf" and "nan" are rejected (a comma
// could never reach a cell anyway). Anything else, and integers outside the
// int range, throw FormatError with the offending text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessel::Common {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

class Parse {
public:
    [[nodiscard]] static int ParseInt(std::string_view str);
    [[nodiscard]] static float ParseFloat(std::string_view str);
};

}  // namespace Tessel::Common

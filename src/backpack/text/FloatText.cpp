#include "backpack/text/FloatText.h"

#include <array>
#include <charconv>

namespace kro::BackPack {
namespace {
// Enough for any float in fixed notation (39 integral digits, sign, point, 45 decimals).
constexpr std::size_t kBufferSize = 96;
}  // namespace

void AppendPlainFloat(std::string& builder, float value) {
    // Exponent notation would be unreadable in a money counter, so the
    // shortest round-trip text is always spelt out in fixed notation.
    std::array<char, kBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    builder.append(buffer.data(), result.ptr);
}

void AppendFixedOneDecimal(std::string& builder, float value) {
    std::array<char, kBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    builder.append(buffer.data(), result.ptr);
}

}  // namespace kro::BackPack

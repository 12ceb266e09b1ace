/*
 * Converts between bytes and text in groups: three bytes form a 24-bit value that is cut into four
 * 6-bit alphabet indexes, and decoding reverses this through a lookup table built at compile time.
 * Decoding refuses the whole text on the first bad group, so no partial result gets out.
 */
#include "data/save/Base64.h"

#include <array>

namespace kro::Common {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // -1 marks characters outside the alphabet; '=' is among them, so padding in a wrong place is
    // refused by the digit check.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kAlphabet[(v >> 18) & 63U];
        text += kAlphabet[(v >> 12) & 63U];
        text += kAlphabet[(v >> 6) & 63U];
        text += kAlphabet[v & 63U];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes stay 0. A lone byte 0x41 gives 0x410000, whose top two indexes are
        // both 16, hence "QQ==".
        std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= std::uint32_t{bytes[i + 1]} << 8;
        text += kAlphabet[(v >> 18) & 63U];
        text += kAlphabet[(v >> 12) & 63U];
        text += rest == 2 ? kAlphabet[(v >> 6) & 63U] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    // Empty text passes and decodes to an empty vector, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded, by one or two characters.
        const int padding = (last && text[i + 3] == '=') ? (text[i + 2] == '=' ? 2 : 1) : 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding positions count as digit 0 so that the shifts still fill 24 bits.
            const int digit = k >= 4 - static_cast<std::size_t>(padding)
                                  ? 0
                                  : kDecode[static_cast<unsigned char>(text[i + k])];
            if (digit < 0) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(digit);
        }
        // The bits below the last byte must be 0: "QR==" would otherwise decode like "QQ==".
        const std::uint32_t unusedBits = padding == 2 ? 0xFFFFU : padding == 1 ? 0xFFU : 0U;
        if ((v & unusedBits) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

}  // namespace kro::Common

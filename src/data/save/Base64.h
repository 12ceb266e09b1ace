// Base64 - the text form of binary data kept in the save document (the
// backpack picture, SaveData::MainGameData::backPackPNGBinary): the standard
// alphabet with "=" padding, no line breaks. Decoding accepts exactly that
// form; anything else is refused as a whole. Pure functions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kro::Common {

[[nodiscard]] std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// The bytes of a text written by EncodeBase64; nullopt for a text that is not such a text.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace kro::Common

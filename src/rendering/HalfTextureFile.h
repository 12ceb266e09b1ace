// HalfTextureFile - baked textures as files: a raw half-float format that
// keeps every bit of a HalfTexture, and a PNG preview to look at.
//
// Raw format (extension ".rgba16f"), all integers little-endian:
//   bytes 0-7   magic "KROHALF4"
//   bytes 8-11  width in texels (uint32)
//   bytes 12-15 height in texels (uint32)
//   then width x height texels, row 0 first, each row from x = 0: four IEEE
//   754 half floats R, G, B, A (uint16 each). For baked animation a row is
//   one sample and x the vertex index; alpha is 1 where a record was written.
// Preview: an RGBA32 PNG of the same size; each of R, G, B maps the range of
// that texture's written values (min ... max over the three channels) to
// 0 ... 255, alpha is 255 on written texels and 0 elsewhere. Row 0 is the
// bottom row of the picture, as texture coordinates have it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "rendering/HalfTexture.h"

namespace Tessel::HalfTextureFile {

inline constexpr const char* kRawExtension = ".rgba16f";

[[nodiscard]] std::vector<std::uint8_t> EncodeRaw(const HalfTexture& texture);
// nullopt, with the reason in error, when the bytes are not a whole raw texture.
[[nodiscard]] std::optional<HalfTexture> DecodeRaw(std::span<const std::uint8_t> bytes, std::string& error);
[[nodiscard]] platform::Texture MakePreview(const HalfTexture& texture);

// Writes "<folder>/<texture name>.rgba16f" and "<folder>/<texture name>.png";
// false, with the reason in error, when a file cannot be written.
bool WriteFiles(const HalfTexture& texture, const std::filesystem::path& folder, std::string& error);

}  // namespace Tessel::HalfTextureFile

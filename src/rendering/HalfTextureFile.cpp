/*
 * Turns a HalfTexture into bytes and back, and derives an 8-bit picture from it. EncodeRaw and
 * DecodeRaw mirror each other field by field, so a layout change in one has to be made in the
 * other. MakePreview reads the texture twice, first to find the value range and then to scale by
 * it. WriteFiles stores both forms and hands failures back through the error string.
 */
#include "rendering/HalfTextureFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>

namespace Tessel::HalfTextureFile {
namespace {

constexpr std::array<char, 8> kMagic{'K', 'R', 'O', 'H', 'A', 'L', 'F', '4'};
constexpr std::size_t kHeaderSize = kMagic.size() + 8;

// Shifts the low byte out first, so the result does not depend on the host's byte order: 258
// becomes 2, 1, 0, 0.
void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (unsigned shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Reads without a bounds check; DecodeRaw tests for a whole header before calling.
std::uint32_t GetUint32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (unsigned i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8U * i);
    return value;
}

bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a fail state in which the write does nothing, so the test
    // below catches that too.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write \"" + path.string() + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeRaw(const HalfTexture& texture) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.reserve(kHeaderSize + texture.Halves().size() * 2);
    PutUint32(out, static_cast<std::uint32_t>(texture.Width()));
    PutUint32(out, static_cast<std::uint32_t>(texture.Height()));
    for (const std::uint16_t half : texture.Halves()) {
        out.push_back(static_cast<std::uint8_t>(half));
        out.push_back(static_cast<std::uint8_t>(half >> 8U));
    }
    return out;
}

std::optional<HalfTexture> DecodeRaw(std::span<const std::uint8_t> bytes, std::string& error) {
    // The length test comes first because the comparison and the header reads index the span
    // unchecked.
    if (bytes.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        error = "not a raw half-float texture (no KROHALF4 header)";
        return std::nullopt;
    }
    const std::uint64_t width = GetUint32(bytes, kMagic.size());
    const std::uint64_t height = GetUint32(bytes, kMagic.size() + 4);
    const std::uint64_t halves = width * height * 4U;
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // Each side must fit the int that Assign takes, and the data length must match exactly: 2 x 1
    // texels are 8 halves, so 16 bytes, and 15 or 17 are refused.
    if (width > kLargest || height > kLargest || bytes.size() - kHeaderSize != halves * 2U) {
        error = "the texel data does not match the size " + std::to_string(width) + " x " +
                std::to_string(height);
        return std::nullopt;
    }
    std::vector<std::uint16_t> raw(static_cast<std::size_t>(halves));
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t at = kHeaderSize + i * 2;
        raw[i] = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8U));
    }
    HalfTexture texture;
    texture.Assign(static_cast<int>(width), static_cast<int>(height), std::move(raw));
    return texture;
}

platform::Texture MakePreview(const HalfTexture& texture) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const platform::Vec4 texel = texture.GetTexel(x, y);
            // Counting unwritten texels would stretch the range and cost the written ones
            // contrast.
            if (texel.a == 0) continue;
            low = std::min({low, texel.r, texel.g, texel.b});
            high = std::max({high, texel.r, texel.g, texel.b});
        }
    }
    // A flat texture has no range to divide by; with a span of 1 its written texels all map to 0.
    const float span = high > low ? high - low : 1.0F;
    const auto toByte = [&](float value) {
        // With low -1 and high 3, the value 1 gives 0.5, then 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp((value - low) / span, 0.0F, 1.0F) * 255.0F));
    };
    platform::Texture preview(texture.Width(), texture.Height());
    preview.name = texture.name;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const platform::Vec4 texel = texture.GetTexel(x, y);
            if (texel.a == 0) continue;
            preview.SetPixel(x, y, {toByte(texel.r), toByte(texel.g), toByte(texel.b), 255});
        }
    }
    return preview;
}

bool WriteFiles(const HalfTexture& texture, const std::filesystem::path& folder, std::string& error) {
    const std::vector<std::uint8_t> raw = EncodeRaw(texture);
    // The raw file goes first and stays on disk if the preview fails afterwards.
    if (!WriteBytes(folder / (texture.name + kRawExtension), raw, error)) return false;
    const std::vector<std::uint8_t> png = MakePreview(texture).EncodePng();
    if (png.empty()) {
        error = "cannot encode the preview of \"" + texture.name + "\"";
        return false;
    }
    return WriteBytes(folder / (texture.name + ".png"), png, error);
}

}  // namespace Tessel::HalfTextureFile

/*
 * Holds an image as tightly packed RGBA bytes, top row first, while callers count y from the
 * bottom; Offset converts between the two. PNG data uses the same top-first order, so encoding and
 * decoding pass the bytes through without flipping. Code that changes the pixels also calls
 * MarkChanged, and each new texture takes its own id, which together let uploaded copies be told
 * apart and refreshed. DecodePng checks the chunk layout before the decoder sees the data.
 */
#include "platform/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/RenderTarget.h"

namespace platform {
namespace {
// Ids start at 1, so 0 is never handed out.
std::uint64_t NextTextureId() {
    static std::uint64_t next = 1;
    return next++;
}

// Write callback for the PNG encoder. It appends, so the output is complete even if the encoder
// delivers it in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its numbers with the highest byte first: 0, 0, 0, 13 reads as 13. Widening each byte
// before the shift keeps a high first byte out of the sign bit of an int.
std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

// Why the bytes may not go to the decoder, or empty when they may: the signature, an IHDR chunk first
// with a size in bounds, and every chunk up to IEND lying within the data.
std::string PngLayoutProblem(std::span<const std::uint8_t> png) {
    if (png.size() < kPngSignature.size() ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin())) {
        return "the data is not a PNG image";
    }
    if (png.size() > Texture::kMaxPngBytes)
        return "the PNG data is larger than " + std::to_string(Texture::kMaxPngBytes) + " bytes";
    constexpr std::size_t kChunkFrame = 12;  // length, type, CRC
    // Each step advances by at least 12 bytes or returns, so the walk ends. A header chunk at 8
    // with 13 data bytes puts the next chunk at 8 + 12 + 13 = 33.
    for (std::size_t at = kPngSignature.size();;) {
        if (png.size() - at < kChunkFrame) return "the PNG data ends inside a chunk";
        const std::uint32_t length = BigEndian32(&png[at]);
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        // Compares by subtraction, which cannot wrap because the check above left at least 12
        // bytes. Adding a huge length to the position first could overflow where std::size_t has
        // 32 bits.
        if (length > png.size() - at - kChunkFrame)
            return "a PNG chunk claims more bytes than the data holds";
        if (at == kPngSignature.size()) {
            if (type != "IHDR" || length != 13) return "the PNG image has no header chunk first";
            // The chunk's data begins 8 bytes in, after length and type. Its 13 bytes are already
            // known to lie within the data, so both reads stay in bounds.
            const std::uint32_t width = BigEndian32(&png[at + 8]);
            const std::uint32_t height = BigEndian32(&png[at + 12]);
            if (width > Texture::kMaxPngSide || height > Texture::kMaxPngSide) {
                return "the PNG image is larger than " + std::to_string(Texture::kMaxPngSide) +
                       " pixels a side";
            }
        }
        // Anything after the end chunk is not examined.
        if (type == "IEND") return {};
        at += kChunkFrame + length;
    }
}
}  // namespace

Texture::Texture() : id(NextTextureId()) {}

Texture::Texture(int w, int h, Color32 fill) : id(NextTextureId()) {
    Resize(w, h, fill);
}

// A copy is a different image as far as uploaded copies are concerned: it gets its own id.
Texture::Texture(const Texture& other)
    : name(other.name), pixels(other.pixels), width(other.width), height(other.height), id(NextTextureId()) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    name = other.name;
    pixels = other.pixels;
    width = other.width;
    height = other.height;
    // Assignment keeps this texture's id, unlike the copy constructor, so the new content has to
    // be announced as a change.
    MarkChanged();
    return *this;
}

// Negative sizes become 0, giving an empty texture. Old pixels do not survive, because Fill
// overwrites the whole buffer and also marks the change.
void Texture::Resize(int newWidth, int newHeight, Color32 fill) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    Fill(fill);
}

void Texture::Fill(Color32 color) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    MarkChanged();
}

// Coordinates must be in range, as nothing is checked here. In a 4 x 3 texture, pixel 1, 0 lies in
// stored row 2, so its offset is (2 * 4 + 1) * 4 = 36.
std::size_t Texture::Offset(int x, int y) const noexcept {
    const auto row = static_cast<std::size_t>(height - 1 - y);
    return (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

Color32 Texture::GetPixel(int x, int y) const noexcept {
    // Reads outside the image give transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::size_t i = Offset(x, y);
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 color) noexcept {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i = Offset(x, y);
    pixels[i] = color.r;
    pixels[i + 1] = color.g;
    pixels[i + 2] = color.b;
    pixels[i + 3] = color.a;
    MarkChanged();
}

// The change is marked when the pointer is handed out, so writes made through it after a later
// upload need another call.
std::uint8_t* Texture::MutableData() noexcept {
    MarkChanged();
    return pixels.data();
}

// Copies from the active render target, or from the screen when none is active. Pixels outside
// either image are skipped one by one rather than moving the area: a source x of -2 with width 5
// and destX 0 fills only columns 2 to 4.
bool Texture::ReadBack(const Rect& source, int destX, int destY) {
    RenderTarget* active = RenderTarget::Active();
    const Texture& from = active != nullptr ? active->ColorTexture() : RenderTarget::Screen().ColorTexture();
    const int x0 = static_cast<int>(source.x);
    const int y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    int copied = 0;
    for (int y = 0; y < h; ++y) {
        const int sy = y0 + y;
        const int dy = destY + y;
        if (sy < 0 || sy >= from.height || dy < 0 || dy >= height) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x;
            const int dx = destX + x;
            if (sx < 0 || sx >= from.width || dx < 0 || dx >= width) continue;
            // Each side uses its own Offset, since images of different heights store the same y in
            // different rows.
            std::memcpy(&pixels[Offset(dx, dy)], &from.pixels[from.Offset(sx, sy)], 4);
            ++copied;
        }
    }
    MarkChanged();
    if (copied == 0) {
        Log::Error("Texture '" + name + "': ReadBack found no pixels to copy (area " + std::to_string(w) +
                   " x " + std::to_string(h) + " of a " + std::to_string(from.width) + " x " +
                   std::to_string(from.height) + " source into a " + std::to_string(width) + " x " +
                   std::to_string(height) + " texture)");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (width == 0 || height == 0) return out;
    // The last argument is the row stride in bytes, with no padding between rows. A result of 0
    // means failure, and the partial output is then dropped so that callers get an empty vector.
    if (stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4) == 0) {
        Log::Error("Texture '" + name + "': PNG encoding failed");
        out.clear();
    }
    return out;
}

bool Texture::DecodePng(std::span<const std::uint8_t> png) {
    if (const std::string problem = PngLayoutProblem(png); !problem.empty()) {
        Log::Error("Texture '" + name + "': " + problem + "; the texture is unchanged");
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 makes the decoder expand every image to RGBA, whatever its own channel count,
    // which the size computed below relies on.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    if (decoded == nullptr || w <= 0 || h <= 0) {
        Log::Error("Texture '" + name + "': the PNG image does not decode (" +
                   std::string(stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown reason") +
                   "); the texture is unchanged");
        stbi_image_free(decoded);
        return false;
    }
    // Members change only once decoding has succeeded, so each failure above leaves the old image
    // intact.
    width = w;
    height = h;
    pixels.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
    MarkChanged();
    return true;
}

}  // namespace platform

// Texture - an image of RGBA32 pixels (four bytes per pixel, rows stored top
// first as in image files), with PNG encoding and decoding.
//
// Pixel coordinates follow the screen: (0, 0) is the bottom-left pixel. A
// texture is a plain value owned by whoever made it (an asset record, a
// result panel); sprites and materials share it through shared_ptr. Each
// texture carries an id and a version that the drawing backend uses to know
// when its uploaded copy is stale; every change bumps the version.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/render/Rgba.h"

namespace platform {

class Texture {
public:
    Texture();
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    ~Texture() = default;

    std::string name;

    [[nodiscard]] int Width() const noexcept { return width; }
    [[nodiscard]] int Height() const noexcept { return height; }
    // Resizes to width x height (negative sizes count as 0); every pixel becomes fill.
    void Resize(int newWidth, int newHeight, Color32 fill = {0, 0, 0, 0});
    void Fill(Color32 color);

    // Out-of-range reads give a transparent black pixel; out-of-range writes are ignored.
    [[nodiscard]] Color32 GetPixel(int x, int y) const noexcept;
    void SetPixel(int x, int y, Color32 color) noexcept;

    // Copies the area of the active render target (the screen when none is
    // active) to (destX, destY) of this texture. Parts outside either image are
    // skipped. False, with a log line, when nothing could be read.
    bool ReadBack(const Rect& source, int destX, int destY);

    // PNG file bytes of the whole image; empty for a texture of size 0.
    [[nodiscard]] std::vector<std::uint8_t> EncodePng() const;
    // Replaces size and pixels with the PNG image; false (texture unchanged) when the bytes are not a PNG.
    // The bytes come from outside (the save's picture), so the decoder is only given data whose chunks
    // lie within it, at most kMaxPngBytes of it, and an image of at most kMaxPngSide pixels a side:
    // what it may allocate stays bounded by what it was given.
    static constexpr std::size_t kMaxPngBytes = 16U << 20U;
    static constexpr std::uint32_t kMaxPngSide = 4096;
    bool DecodePng(std::span<const std::uint8_t> png);

    // Raw rows, top row first, width * 4 bytes each.
    [[nodiscard]] const std::uint8_t* Data() const noexcept { return pixels.data(); }
    [[nodiscard]] std::uint8_t* MutableData() noexcept;
    [[nodiscard]] std::uint64_t Id() const noexcept { return id; }
    [[nodiscard]] std::uint64_t Version() const noexcept { return version; }
    void MarkChanged() noexcept { ++version; }

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const noexcept;

    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    std::uint64_t id;
    std::uint64_t version = 1;
};

}  // namespace platform

// HalfTexture - an image of four 16-bit float channels per texel (RGBA),
// the storage the vertex-animation bakers write positions, normals and
// tangents into.
//
// Texel (0, 0) is the first texel of the first row; x runs along a row, y
// across rows (for baked animation: x = vertex, y = sample). Values are
// stored as IEEE half floats, so they keep about three significant digits
// and reach +-65504. A new texture is cleared to (0, 0, 0, 0). It has no
// depth buffer; randomWrite records that kernels may write any texel (the
// CPU kernels of KernelProgram always can). A plain value owned by whoever
// made it (bakers share them through shared_ptr).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Tessel {

class HalfTexture {
public:
    HalfTexture() = default;
    // Negative sizes count as 0.
    HalfTexture(std::string textureName, int width, int height);

    std::string name;
    int depthBits = 0;        // no depth buffer
    bool randomWrite = true;  // kernels may write any texel

    [[nodiscard]] int Width() const noexcept { return width; }
    [[nodiscard]] int Height() const noexcept { return height; }
    void Clear(const platform::Vec4& value = {0, 0, 0, 0});

    // Out-of-range reads give (0, 0, 0, 0); out-of-range writes are ignored.
    [[nodiscard]] platform::Vec4 GetTexel(int x, int y) const noexcept;
    void SetTexel(int x, int y, const platform::Vec4& value) noexcept;

    // The raw half floats, row 0 first, four per texel.
    [[nodiscard]] const std::vector<std::uint16_t>& Halves() const noexcept { return halves; }
    // Replaces size and content with raw half floats (four per texel); false, unchanged, on a size mismatch.
    bool Assign(int newWidth, int newHeight, std::vector<std::uint16_t> rawHalves);

private:
    [[nodiscard]] bool Inside(int x, int y) const noexcept {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    std::vector<std::uint16_t> halves;
    int width = 0;
    int height = 0;
};

}  // namespace Tessel

/*
 * Keeps all texels in one flat array and converts between floats and halves through glm's 64-bit
 * packing. The array's length stays width * height * 4, which the constructor and Assign establish
 * and which lets texel access rely on Inside alone before computing an index.
 */
#include "rendering/HalfTexture.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>

namespace Tessel {

HalfTexture::HalfTexture(std::string textureName, int width, int height)
    : name(std::move(textureName)), width(std::max(0, width)), height(std::max(0, height)) {
    // The bare names mean the parameters here, which may be negative and would turn into huge
    // sizes; this-> reaches the clamped members.
    halves.assign(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4U, 0);
}

void HalfTexture::Clear(const platform::Vec4& value) {
    const glm::uint64 packed = glm::packHalf4x16(value);
    for (std::size_t i = 0; i < halves.size(); i += 4) {
        // The first channel sits in the lowest 16 bits, so shifts of 0, 16, 32 and 48 pick the
        // four channels in order.
        for (std::size_t c = 0; c < 4; ++c) halves[i + c] = static_cast<std::uint16_t>(packed >> (16U * c));
    }
}

platform::Vec4 HalfTexture::GetTexel(int x, int y) const noexcept {
    if (!Inside(x, y)) return {0, 0, 0, 0};
    // In a texture 10 wide, texel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
    glm::uint64 packed = 0;
    for (std::size_t c = 0; c < 4; ++c) packed |= static_cast<glm::uint64>(halves[at + c]) << (16U * c);
    return glm::unpackHalf4x16(packed);
}

void HalfTexture::SetTexel(int x, int y, const platform::Vec4& value) noexcept {
    if (!Inside(x, y)) return;
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
    const glm::uint64 packed = glm::packHalf4x16(value);
    for (std::size_t c = 0; c < 4; ++c) halves[at + c] = static_cast<std::uint16_t>(packed >> (16U * c));
}

bool HalfTexture::Assign(int newWidth, int newHeight, std::vector<std::uint16_t> rawHalves) {
    if (newWidth < 0 || newHeight < 0) return false;
    // A 2 by 3 image needs 2 * 3 * 4 = 24 halves. Negative sizes are ruled out first because the
    // casts would wrap them.
    if (rawHalves.size() != static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4U)
        return false;
    width = newWidth;
    height = newHeight;
    halves = std::move(rawHalves);
    return true;
}

}  // namespace Tessel

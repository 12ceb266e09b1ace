// Rgba - a colour as four floats 0 ... 1 (red, green, blue, alpha), and
// Color32, the same as four bytes, the way pixels are stored.
//
// Colours multiply component-wise (tints), scale by a number and add, which is
// what blending and gradients need. Values are not clamped until a colour is
// turned into bytes.
#pragma once

#include <cstdint>

namespace platform {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] static constexpr Rgba White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Rgba Black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] static constexpr Rgba Red() { return {1, 0, 0, 1}; }
    [[nodiscard]] static constexpr Rgba Green() { return {0, 1, 0, 1}; }
    [[nodiscard]] static constexpr Rgba Blue() { return {0, 0, 1, 1}; }

    [[nodiscard]] Color32 ToColor32() const;
    [[nodiscard]] static Rgba FromColor32(const Color32& c);

    friend bool operator==(const Rgba&, const Rgba&) = default;
    friend Rgba operator*(const Rgba& x, const Rgba& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Rgba operator*(const Rgba& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend Rgba operator+(const Rgba& x, const Rgba& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Rgba operator-(const Rgba& x, const Rgba& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
};

}  // namespace platform

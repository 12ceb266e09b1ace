#include "platform/render/Rgba.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}
}  // namespace

Color32 Rgba::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Rgba Rgba::FromColor32(const Color32& c) {
    constexpr float kPerStep = 1.0F / 255.0F;
    return {static_cast<float>(c.r) * kPerStep, static_cast<float>(c.g) * kPerStep,
            static_cast<float>(c.b) * kPerStep, static_cast<float>(c.a) * kPerStep};
}

}  // namespace platform

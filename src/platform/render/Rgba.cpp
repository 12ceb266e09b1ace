#include "platform/render/Rgba.h"

#include <algorithm>

namespace platform {
namespace {
// Rounds half away from zero like lround, without the library call (the camera pass turns every lit
// triangle's colour into bytes): the float product plus one half is exact in a double, so truncating it
// rounds. A value that is not a number becomes 0.
std::uint8_t ToByte(float value) {
    const float scaled = std::clamp(value, 0.0F, 1.0F) * 255.0F;
    if (!(scaled >= 0.0F)) return 0;
    // The sum is exact and not negative, so truncating it rounds.
    const double halfUp = static_cast<double>(scaled) + 0.5;
    return static_cast<std::uint8_t>(halfUp);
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

// Rgba - a colour as four floats from 0 to 1 (red, green, blue, opacity), the
// form in which the data editor stores colours.
#pragma once

namespace kro::Common {

struct Rgba {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace kro::Common

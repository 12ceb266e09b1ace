// Gradient - a colour that changes over a parameter 0 ... 1 (particle colour
// over lifetime, tier auras): colour stops give red, green and blue, alpha
// stops the opacity, each at a time 0 ... 1.
//
// Smooth blending interpolates linearly between neighbouring stops; Stepped
// holds each stop's value up to its time. Before the first stop and after the
// last one the end stops' values hold. Without colour stops the colour is
// white; without alpha stops the alpha is 1.
#pragma once

#include <vector>

#include "platform/render/Rgba.h"

namespace platform {

struct ColorStop {
    Rgba color;
    float time = 0;
};

struct AlphaStop {
    float alpha = 1;
    float time = 0;
};

enum class GradientBlend { Smooth = 0, Stepped = 1 };

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<ColorStop> colors, std::vector<AlphaStop> alphas,
             GradientBlend blending = GradientBlend::Smooth);

    // Replaces the stops; each list is put in time order.
    void SetStops(std::vector<ColorStop> colors, std::vector<AlphaStop> alphas);
    [[nodiscard]] const std::vector<ColorStop>& ColorStops() const noexcept { return colorStops; }
    [[nodiscard]] const std::vector<AlphaStop>& AlphaStops() const noexcept { return alphaStops; }

    GradientBlend blend = GradientBlend::Smooth;

    [[nodiscard]] Rgba Evaluate(float time) const;

private:
    std::vector<ColorStop> colorStops;
    std::vector<AlphaStop> alphaStops;
};

}  // namespace platform

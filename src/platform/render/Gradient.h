// Gradient - a colour that changes over a parameter 0 ... 1 (particle colour
// over lifetime, tier auras): colour keys give red, green and blue, alpha keys
// the opacity, each at a time 0 ... 1.
//
// Blend mode interpolates linearly between neighbouring keys; Fixed mode holds
// each key's value up to its time. Before the first key and after the last one
// the end keys' values hold. Without colour keys the colour is white; without
// alpha keys the alpha is 1.
#pragma once

#include <vector>

#include "platform/render/Rgba.h"

namespace platform {

struct GradientColorKey {
    Rgba color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode blendMode = GradientMode::Blend);

    // Replaces the keys; each list is put in time order.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    [[nodiscard]] const std::vector<GradientColorKey>& ColorKeys() const noexcept { return colorKeys; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& AlphaKeys() const noexcept { return alphaKeys; }

    GradientMode mode = GradientMode::Blend;

    [[nodiscard]] Rgba Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

}  // namespace platform

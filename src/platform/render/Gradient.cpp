#include "platform/render/Gradient.h"

#include <algorithm>

namespace platform {
namespace {

// The value of a key list at time t: Blend interpolates, Fixed takes the first key at or after t.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    const auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& before = *(next - 1);
    const float span = next->time - before.time;
    const float f = span > 0 ? (t - before.time) / span : 1.0F;
    return get(before) + (get(*next) - get(before)) * f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
                   GradientMode blendMode)
    : mode(blendMode) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Rgba Gradient::Evaluate(float time) const {
    const Rgba rgb = Sample(colorKeys, time, mode, Rgba::White(), [](const GradientColorKey& k) {
        return Rgba{k.color.r, k.color.g, k.color.b, 0};
    });
    const float alpha =
        Sample(alphaKeys, time, mode, 1.0F, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace platform

/*
 * Evaluates colour and alpha as two independent stop lists through one shared sampler. SetStops
 * sorts both lists, and the sampler relies on that order; blend is read at each evaluation, so it
 * can change without setting the stops again.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace platform {
namespace {

// The value of a stop list at time t: Smooth interpolates, Stepped takes the first stop at or after t.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientBlend mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two end checks leave t strictly between the first and last times, so next exists and has
    // a predecessor.
    const auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    if (mode == GradientBlend::Stepped || next->time == t) return get(*next);
    const Key& before = *(next - 1);
    const float span = next->time - before.time;
    // With stops at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
    const float f = span > 0 ? (t - before.time) / span : 1.0F;
    return get(before) + (get(*next) - get(before)) * f;
}

}  // namespace

Gradient::Gradient(std::vector<ColorStop> colors, std::vector<AlphaStop> alphas, GradientBlend blending)
    : blend(blending) {
    SetStops(std::move(colors), std::move(alphas));
}

void Gradient::SetStops(std::vector<ColorStop> colors, std::vector<AlphaStop> alphas) {
    colorStops = std::move(colors);
    alphaStops = std::move(alphas);
    // Stable, so stops sharing a time keep the caller's order and form a hard jump between their
    // values.
    std::stable_sort(colorStops.begin(), colorStops.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaStops.begin(), alphaStops.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Rgba Gradient::Evaluate(float time) const {
    const Rgba rgb = Sample(colorStops, time, blend, Rgba::White(), [](const ColorStop& k) {
        // A colour stop's own alpha is dropped; opacity comes from the alpha stops alone.
        return Rgba{k.color.r, k.color.g, k.color.b, 0};
    });
    const float alpha = Sample(alphaStops, time, blend, 1.0F, [](const AlphaStop& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace platform

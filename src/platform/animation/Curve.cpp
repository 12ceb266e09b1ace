/*
 * Holds keyframes in time order and blends between the two around the asked time. The constructor
 * sorts once and AddKey inserts at the right place, so Evaluate can rely on the order and find its
 * segment by binary search. The shape builders differ only in the tangents they give their two
 * keys.
 */
#include "platform/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

Curve::Curve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    // Stable, so keys that share a time stay in the order given, matching AddKey, which inserts
    // after its equals.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0F;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::EaseIn(float t0, float v0, float t1, float v1) {
    // With a flat start, an end slope of twice the average reduces the cubic to a plain square:
    // from (0, 0) to (1, 1) the tangent is 2 and the value at 0.5 is 0.25.
    const float end = t1 != t0 ? 2.0F * (v1 - v0) / (t1 - t0) : 0.0F;
    return Curve({{t0, v0, 0, 0}, {t1, v1, end, end}});
}

Curve Curve::EaseOut(float t0, float v0, float t1, float v1) {
    const float start = t1 != t0 ? 2.0F * (v1 - v0) / (t1 - t0) : 0.0F;
    return Curve({{t0, v0, start, start}, {t1, v1, 0, 0}});
}

void Curve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The two end checks leave a time strictly between the first and last key, so the search below
    // has a key on either side.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite tangent must leave here, as the weighted sum below would not stay finite.
    if (span <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace platform

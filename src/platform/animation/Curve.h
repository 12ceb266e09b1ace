// Curve - a number that changes over time along keyframes: the easing curves
// of tweens, camera moves and fades.
//
// Between two keys the curve is a cubic Hermite segment through both values,
// leaving the first key with its out tangent and arriving at the second with
// its in tangent (tangents are slopes: value per unit of time). An infinite
// tangent on either side holds the first key's value up to the next key (a
// step). Before the first key and after the last the end values hold; a curve
// without keys is 0. The standard shapes go from (t0, v0) to (t1, v1):
// Linear, EaseInOut (flat at both ends), EaseIn (flat start, like t²) and
// EaseOut (flat end, like 1 - (1 - t)²).
#pragma once

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keyframes);

    [[nodiscard]] static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    [[nodiscard]] static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    [[nodiscard]] static Curve EaseIn(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    [[nodiscard]] static Curve EaseOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    // Inserts a key in time order (after keys at the same time).
    void AddKey(const Keyframe& key);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return keys; }

    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace platform

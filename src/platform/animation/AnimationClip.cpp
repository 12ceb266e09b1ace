/*
 * Maps playback time into a clip and samples the clip's keys to pose bones. WrapTime yields the
 * clip time that Apply expects; Apply then samples each non-empty channel of a track and writes or
 * blends the result into the matching Transform. The samplers rely on keys sorted by time.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Interpolation.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

template <class Key>
auto After(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than time. Of several keys at the same time the last one
    // becomes the left neighbour, which makes an instant jump possible.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
}

// Needs at least one key. The two early returns leave only times strictly between the first and
// last key, so the key found has a neighbour on both sides. Keys of 0 at 0 s and 10 at 2 s give
// 2.5 at 0.5 s.
Vec3 SampleVec3(const std::vector<Vec3Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = After(keys, time);
    const auto& a = *(next - 1);
    const float span = next->time - a.time;
    return span > 0 ? LerpUnclamped(a.value, next->value, (time - a.time) / span) : next->value;
}

Quat SampleQuat(const std::vector<QuatKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = After(keys, time);
    const auto& a = *(next - 1);
    const float span = next->time - a.time;
    return span > 0 ? Slerp(a.value, next->value, (time - a.time) / span) : next->value;
}

}  // namespace

float AnimationClip::WrapTime(float seconds) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(seconds, 0.0F, length);
    // fmod keeps the sign of its input, so negative times are shifted up by one length. For a
    // length of 2, 5 gives 1 and -0.5 gives 1.5; exactly 2 gives 0.
    const float wrapped = std::fmod(seconds, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

void AnimationClip::Apply(const std::vector<Transform*>& targets, float clipTime, float weight) const {
    // Surplus targets or tracks are ignored.
    const std::size_t count = std::min(targets.size(), tracks.size());
    const bool full = weight >= 1.0F;
    for (std::size_t i = 0; i < count; ++i) {
        Transform* bone = targets[i];
        if (bone == nullptr) continue;
        const BoneTrack& track = tracks[i];
        // A channel without keys leaves the bone's value as it is, and the samplers must not see
        // an empty list.
        if (!track.positions.empty()) {
            const Vec3 p = SampleVec3(track.positions, clipTime);
            // The blend starts from the bone's present value, so the order of Apply calls matters:
            // from 4 towards a sample of 10 with weight 0.25 gives 5.5.
            bone->localPosition = full ? p : LerpUnclamped(bone->localPosition, p, weight);
        }
        if (!track.rotations.empty()) {
            const Quat r = SampleQuat(track.rotations, clipTime);
            bone->localRotation = full ? r : Slerp(bone->localRotation, r, weight);
        }
        if (!track.scales.empty()) {
            const Vec3 s = SampleVec3(track.scales, clipTime);
            bone->localScale = full ? s : LerpUnclamped(bone->localScale, s, weight);
        }
    }
}

}  // namespace platform

// AnimationClip - keyframed movement of a skeleton over time: per bone, the
// local position, rotation and scale at key times, plus clip events.
//
// A track names its bone by the path of object names below the animated
// object ("Hips/Spine"; empty: the object itself). Between keys positions and
// scales interpolate linearly and rotations spherically; outside the keys the
// end values hold. Times are seconds from the clip's start; a looping clip
// repeats every length seconds, a non-looping one holds its last pose. A clip
// event names a method of a behaviour on the animated object, called when
// playback passes its time (see ClipEventReceiver). Clips are shared assets.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Transform;

struct Vec3Key {
    float time = 0;
    Vec3 value{0, 0, 0};
};

struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

struct BoneTrack {
    std::string path;
    std::vector<Vec3Key> positions;
    std::vector<QuatKey> rotations;
    std::vector<Vec3Key> scales;
};

struct ClipEvent {
    float time = 0;  // seconds from the clip's start
    std::string functionName;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0F;
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;

    // Seconds since the start of playback turned into seconds inside the clip.
    [[nodiscard]] float WrapTime(float seconds) const;

    // Poses the bones (targets[i] belongs to tracks[i]; nullptr entries are skipped) at a clip time.
    // With weight below 1 each bone moves only that part of the way from where it is to the sample.
    void Apply(const std::vector<Transform*>& targets, float clipTime, float weight = 1.0F) const;

    // Calls onEvent(functionName) for every event that playback passes going from one
    // playback time to a later one (seconds since playback started; loops repeat the events).
    template <class OnEvent>
    void ForEachEventPassed(float fromSeconds, float toSeconds, OnEvent&& onEvent) const;
};

template <class OnEvent>
void AnimationClip::ForEachEventPassed(float fromSeconds, float toSeconds, OnEvent&& onEvent) const {
    if (events.empty() || toSeconds <= fromSeconds) return;
    for (const ClipEvent& event : events) {
        if (!loop || length <= 0) {
            if (event.time >= fromSeconds && event.time < toSeconds) onEvent(event.functionName);
            continue;
        }
        // The passes of this event are at event.time + k * length, k >= 0.
        const auto first = static_cast<long>(std::max(0.0F, std::ceil((fromSeconds - event.time) / length)));
        for (long k = first; event.time + static_cast<float>(k) * length < toSeconds; ++k) {
            if (event.time + static_cast<float>(k) * length >= fromSeconds) onEvent(event.functionName);
        }
    }
}

}  // namespace platform

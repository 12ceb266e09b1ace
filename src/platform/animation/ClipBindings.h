// ClipBindings - which placement node each track of a clip moves, below one
// animated object; found by path once per clip and kept, together with the
// node's local pose at that moment (its rest pose, what blends start from
// when nothing else poses the node).
//
// Owned by the component that plays clips (animation controller, clip
// player), which binds every clip it has before posing anything so that the
// rest poses are the unanimated ones. A copy starts empty, since the copy
// animates other objects.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class AnimationClip;
class Transform;

class ClipBindings {
public:
    ClipBindings() = default;
    ClipBindings(const ClipBindings& /*other*/) {}
    ClipBindings& operator=(const ClipBindings&) = delete;

    // The nodes for the clip's tracks below root (nullptr where a path names no object).
    const std::vector<Transform*>& For(const AnimationClip& clip, Transform& root);
    // Puts the clip's nodes back into their rest poses.
    void RestoreRest(const AnimationClip& clip, Transform& root);

private:
    struct Rest {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Entry {
        const AnimationClip* clip;
        Transform* root;
        std::vector<Transform*> targets;
        std::vector<Rest> rests;
    };
    Entry& Bind(const AnimationClip& clip, Transform& root);
    std::vector<Entry> entries;
};

}  // namespace platform

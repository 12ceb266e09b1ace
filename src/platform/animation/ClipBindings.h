// ClipBindings - which placement node each track of a clip moves, below one
// animated object; found by path once per clip and kept.
//
// Owned by the component that plays clips (animation controller, clip
// player). A copy starts empty, since the copy animates other objects.
#pragma once

#include <utility>
#include <vector>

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

private:
    struct Entry {
        const AnimationClip* clip;
        Transform* root;
        std::vector<Transform*> targets;
    };
    std::vector<Entry> entries;
};

}  // namespace platform

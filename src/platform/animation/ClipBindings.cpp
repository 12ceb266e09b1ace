#include "platform/animation/ClipBindings.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/Transform.h"

namespace platform {

const std::vector<Transform*>& ClipBindings::For(const AnimationClip& clip, Transform& root) {
    for (Entry& entry : entries) {
        if (entry.clip == &clip && entry.root == &root) return entry.targets;
    }
    Entry entry{&clip, &root, {}};
    entry.targets.reserve(clip.tracks.size());
    for (const BoneTrack& track : clip.tracks) entry.targets.push_back(track.path.empty() ? &root : root.Find(track.path));
    entries.push_back(std::move(entry));
    return entries.back().targets;
}

}  // namespace platform

/*
 * Looks up a clip's target nodes once per clip and root pair and serves both public methods from
 * the kept entry. Bind records the rest pose on first use, so a clip has to be bound before
 * anything poses its nodes.
 */
#include "platform/animation/ClipBindings.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/Transform.h"

namespace platform {

ClipBindings::Entry& ClipBindings::Bind(const AnimationClip& clip, Transform& root) {
    for (Entry& entry : entries) {
        if (entry.clip == &clip && entry.root == &root) return entry;
    }
    Entry entry{&clip, &root, {}, {}};
    entry.targets.reserve(clip.tracks.size());
    entry.rests.reserve(clip.tracks.size());
    for (const BoneTrack& track : clip.tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        entry.targets.push_back(target);
        // A missing node still gets a filler rest, which keeps targets, rests and the clip's
        // tracks matched by index.
        entry.rests.push_back(target != nullptr
                                  ? Rest{target->localPosition, target->localRotation, target->localScale}
                                  : Rest{Vec3(0), Quat(1, 0, 0, 0), Vec3(1)});
    }
    entries.push_back(std::move(entry));
    // Adding an entry can move the others, so the reference holds only until the next new pair is
    // bound.
    return entries.back();
}

const std::vector<Transform*>& ClipBindings::For(const AnimationClip& clip, Transform& root) {
    return Bind(clip, root).targets;
}

void ClipBindings::RestoreRest(const AnimationClip& clip, Transform& root) {
    const Entry& entry = Bind(clip, root);
    for (std::size_t i = 0; i < entry.targets.size(); ++i) {
        Transform* target = entry.targets[i];
        if (target == nullptr) continue;
        target->localPosition = entry.rests[i].position;
        target->localRotation = entry.rests[i].rotation;
        target->localScale = entry.rests[i].scale;
    }
}

}  // namespace platform

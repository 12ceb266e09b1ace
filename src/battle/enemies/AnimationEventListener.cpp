/*
 * Turns a clip event with the expected name into a raise of the listener's own event, passing its
 * owner; other names are refused with false.
 */
#include "battle/enemies/AnimationEventListener.h"

namespace kro::Battle {

AnimationEventListener::AnimationEventListener() {
    onAnimationEventActivate.Append([](Tessel::Entity* /*owner*/) {});
}

AnimationEventListener::AnimationEventListener(const AnimationEventListener& other)
    : ClonedComponent(other), platform::ClipEventReceiver(other) {
    // Handlers added to the source are not copied; the copy starts with this empty one.
    onAnimationEventActivate.Append([](Tessel::Entity* /*owner*/) {});
}

void AnimationEventListener::AnimationEventActivate() {
    onAnimationEventActivate.Raise(owner);
}

bool AnimationEventListener::OnClipEvent(std::string_view functionName) {
    if (functionName != kEventName) return false;
    AnimationEventActivate();
    return true;
}

}  // namespace kro::Battle

// AnimationEventListener - relays an event placed in an animation clip to the
// entity world: the clip's "AnimationEventActivate" event raises
// onAnimationEventActivate(owner).
//
// Sits next to an animation controller; `owner` is set by whoever sets the
// object up. The event starts with a listener that does nothing; a copy
// starts without an owner and without listeners of its own. Called from the
// animation step on the main thread.
#pragma once

#include <string_view>

#include "framework/Event.h"
#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Behaviour.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class AnimationEventListener : public platform::ClonedComponent<AnimationEventListener, platform::Behaviour>,
                               public platform::ClipEventReceiver {
public:
    static constexpr std::string_view kEventName = "AnimationEventActivate";

    AnimationEventListener();
    AnimationEventListener(const AnimationEventListener& other);
    AnimationEventListener& operator=(const AnimationEventListener&) = delete;

    Tessel::Entity* owner = nullptr;
    Tessel::Event<Tessel::Entity*> onAnimationEventActivate;

    void AnimationEventActivate();
    bool OnClipEvent(std::string_view functionName) override;
};

}  // namespace kro::Battle

/*
 * Checks that a clip event sent to an object reaches its AnimationEventListener, which passes its
 * owner on to whoever subscribed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/AnimationEventListener.h"
#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {
namespace {

TEST(AnimationEventListener, ClipEventReachesTheOwnersListenersAndOtherEventsAreNotTaken) {
    platform::Engine engine;
    platform::SceneObject& object = engine.Current().CreateObject("Animated");
    auto& listener = object.AddComponent<AnimationEventListener>();
    auto* owner = reinterpret_cast<Tessel::Entity*>(&object);  // compared by identity only
    listener.owner = owner;
    std::vector<Tessel::Entity*> heard;
    listener.onAnimationEventActivate.Append([&](Tessel::Entity* who) { heard.push_back(who); });

    platform::DispatchClipEvent(object, "AnimationEventActivate");
    EXPECT_EQ(heard, (std::vector<Tessel::Entity*>{owner}));
    // False means the name was not taken, and the unchanged count shows that nobody was told.
    EXPECT_FALSE(listener.OnClipEvent("Footstep"));
    EXPECT_EQ(heard.size(), 1U);

    // A copied enemy must not report to the template's owner or subscribers, so copying leaves
    // both behind.
    const AnimationEventListener copy(listener);
    EXPECT_EQ(copy.owner, nullptr);
    EXPECT_EQ(copy.onAnimationEventActivate.ListenerCount(), 1) << "only its own quiet listener";
}

}  // namespace
}  // namespace kro::Battle

/*
 * Contact callbacks from the physics side are passed on as events, with the current owner as first
 * argument, even while it is null.
 */
#include "battle/ColliderTriggerListener.h"

#include "platform/physics/Collision.h"

namespace kro::Battle {

ColliderTriggerListener::ColliderTriggerListener() {
    AppendQuietListeners();
}

// Only the base classes are copied; owner and both events take their defaults, so the quiet
// listeners must be appended again.
ColliderTriggerListener::ColliderTriggerListener(const ColliderTriggerListener& other)
    : ClonedComponent(other), platform::ContactListener(other) {
    AppendQuietListeners();
}

void ColliderTriggerListener::AppendQuietListeners() {
    onColliderEnter.Append([](Tessel::Entity* /*owner*/, platform::Collider& /*other*/) {});
    onTriggerEnter.Append([](Tessel::Entity* /*owner*/, platform::Collider& /*other*/) {});
}

void ColliderTriggerListener::OnTriggerEnter(platform::Collider& other) {
    onTriggerEnter.Raise(owner, other);
}

void ColliderTriggerListener::OnCollisionEnter(const platform::Collision& collision) {
    // A collision without a collider raises nothing.
    if (collision.collider != nullptr) {
        onColliderEnter.Raise(owner, *collision.collider);
    }
}

}  // namespace kro::Battle

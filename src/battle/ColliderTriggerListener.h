// ColliderTriggerListener - relays the physics contacts of its object's
// colliders to the entity world: a collision that begins raises
// onColliderEnter(owner, other collider), another collider entering one of
// its triggers raises onTriggerEnter(owner, other collider).
//
// `owner` is set by the system that sets the object up (nullptr until then;
// "no owner yet" marks a pooled instance that has never been set up). Both
// events start with a listener that does nothing. A copy starts without an
// owner and without listeners. Raised from the physics step on the main thread.
#pragma once

#include "framework/Event.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/ContactListener.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class ColliderTriggerListener
    : public platform::ClonedComponent<ColliderTriggerListener, platform::Behaviour>,
      public platform::ContactListener {
public:
    ColliderTriggerListener();
    ColliderTriggerListener(const ColliderTriggerListener& other);
    ColliderTriggerListener& operator=(const ColliderTriggerListener&) = delete;

    Tessel::Entity* owner = nullptr;
    Tessel::Event<Tessel::Entity*, platform::Collider&> onColliderEnter;
    Tessel::Event<Tessel::Entity*, platform::Collider&> onTriggerEnter;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void AppendQuietListeners();
};

}  // namespace kro::Battle

/*
 * Turns each of the two broadphase proxies into a small summary of its object's body, layer and
 * state, then runs both summaries through a chain of refusals, so that the layer matrix is asked
 * last.
 */
#include "platform/physics/detail/PairFilter.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

struct Side {
    const BodyState* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool moving = false;
    bool known = false;
};

Side Describe(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Side side;
    switch (static_cast<ObjectKind>(object->getUserIndex())) {
        case ObjectKind::Collider: {
            const auto* state = static_cast<const ColliderState*>(object->getUserPointer());
            side.body = state->body;
            side.layer = state->layerSeen;
            side.trigger = state->collider->IsTrigger();
            side.known = true;
            break;
        }
        case ObjectKind::Body: {
            const auto* state = static_cast<const BodyState*>(object->getUserPointer());
            side.body = state;
            side.layer = state->layerSeen;
            // A Collider side keeps moving false even under a moving body, so only a Bullet rigid
            // body can satisfy the test for two solid sides.
            side.moving = !state->body->IsKinematic();
            side.known = true;
            break;
        }
        case ObjectKind::None:
            break;
    }
    return side;
}

}  // namespace

bool PairFilter::Admits(const btBroadphaseProxy* proxy0, const btBroadphaseProxy* proxy1) const {
    const Side a = Describe(proxy0);
    const Side b = Describe(proxy1);
    if (!a.known || !b.known) return false;
    if (a.body == nullptr && b.body == nullptr) return false;
    // The parts of a body and the body itself yield the same BodyState pointer, so one comparison
    // keeps a trigger from meeting its own body.
    if (a.body == b.body) return false;
    if (!a.trigger && !b.trigger && !a.moving && !b.moving) return false;
    return layers->Collides(a.layer, b.layer);
}

}  // namespace platform::physics_detail

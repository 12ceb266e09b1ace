// ContactTracker - turns Bullet's contact manifolds into "started touching"
// notifications. Engine-internal.
//
// After each step every manifold point that counts as touching (any overlap
// for pairs with a trigger, a gap of at most 1 cm between solid colliders),
// and every overlap the SensorPass found, is reduced to a collider pair keyed
// by the two colliders' contact ids. Pairs
// that were not in the previous step's set are delivered to ContactListeners,
// in key order, so a fixed sequence of steps notifies in a fixed order.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"

namespace platform::physics_detail {

struct ColliderState;

class ContactTracker {
public:
    ContactTracker();

    // One step's touching pairs: Begin, then the manifolds and single touches, then Finish.
    void Begin();
    void AddManifolds(btDispatcher& dispatcher);
    // normalOnSecond points from second towards first.
    void AddTouch(ColliderState* first, ColliderState* second, const btVector3& point,
                  const btVector3& normalOnSecond, bool trigger);
    // Works out which pairs started touching since the previous step.
    void Finish();
    // Calls the listeners of the pairs that started touching in the last step.
    void Deliver();
    // A collider leaves the world: it is dropped from pending notifications.
    void Forget(const ColliderState& state);

private:
    struct Touch {
        std::uint64_t key = 0;
        ColliderState* a = nullptr;  // the side with the lower contact id
        ColliderState* b = nullptr;
        Vec3 point{0, 0, 0};
        Vec3 normalOnB{0, 0, 0};  // points from b towards a
        bool trigger = false;
    };

    // What a component's type is to delivery; learnt once per type, as casts across the component
    // hierarchy cost more than the rest of a delivery.
    struct ComponentKind {
        bool listener = false;
        bool behaviour = false;
    };

    [[nodiscard]] ComponentKind KindOf(const ObjectComponent& component);
    template <class Call>
    void NotifyListeners(ColliderState& receiver, Call&& call);
    void DeliverTrigger(ColliderState& receiver, ColliderState& other);
    void DeliverCollision(ColliderState& receiver, ColliderState& other, const Touch& touch,
                          bool receiverIsA);

    std::unordered_map<const std::type_info*, ComponentKind> kinds;  // by the type's own record

    std::vector<Touch> touching;
    std::vector<Touch> entered;
    std::vector<std::uint64_t> previous;
};

}  // namespace platform::physics_detail

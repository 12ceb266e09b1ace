/*
 * Reduces the contacts of one step to a sorted list of collider pairs, compares it with the keys
 * of the step before and tells listeners about the new pairs. A step runs Begin, then AddManifolds
 * and AddTouch in either order, then Finish, which fills the entered list that Deliver works
 * through. Only keys are carried from step to step, while pending touches hold collider pointers,
 * which Forget must clear when a collider goes away.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// Solid colliders closer than this count as touching: resting contacts hover around zero.
constexpr float kTouchDistance = 0.01F;
constexpr size_t kInitialPairs = 1024;

// The smaller id must come first, so that a pair has one key whichever way round it was found. Ids
// 2 and 5 give 2 * 2^32 + 5 = 8589934597, and keys sort by the lower id, then the higher.
std::uint64_t KeyOf(std::uint32_t low, std::uint32_t high) {
    return (static_cast<std::uint64_t>(low) << 32U) | high;
}

// Room for at least twice the busiest step so far (growing fourfold when it runs short): a step
// somewhat busier than any before allocates nothing.
template <class T>
void KeepHeadroom(std::vector<T>& list) {
    // With room for 1024 and 600 entries, 1024 is below 1200, so room for 2400 is reserved. The
    // size is the measure, so this must run while the list is still full.
    if (list.capacity() < 2 * list.size()) list.reserve(4 * list.size());
}

// The id is compared as well as the pointer, so a state whose contact id has changed since the
// touch was recorded no longer matches.
bool StillTakesPart(const ColliderState* state, std::uint32_t id) {
    return state != nullptr && state->contactId == id && state->collider->IsEnabled() &&
           state->collider->Object().ActiveInHierarchy();
}

Vec3 VelocityOf(const ColliderState& state) {
    return state.body != nullptr ? state.body->body->Velocity() : Vec3(0, 0, 0);
}

}  // namespace

// typeid gives the component's dynamic type, so the two casts run only for the first component of
// each type and the stored answer serves the rest.
ContactTracker::ComponentKind ContactTracker::KindOf(const ObjectComponent& component) {
    const std::type_info* type = &typeid(component);
    if (const auto found = kinds.find(type); found != kinds.end()) return found->second;
    const ComponentKind kind{dynamic_cast<const ContactListener*>(&component) != nullptr,
                             dynamic_cast<const Behaviour*>(&component) != nullptr};
    kinds.emplace(type, kind);
    return kind;
}

// Calls every listening component of the collider's object and, when the collider sits on
// a child of its body, of the body's object.
template <class Call>
void ContactTracker::NotifyListeners(ColliderState& receiver, Call&& call) {
    std::array<SceneObject*, 2> objects = {&receiver.collider->Object(), nullptr};
    // Without the comparison, listeners on an object that holds both collider and body would be
    // called twice.
    if (receiver.body != nullptr && &receiver.body->body->Object() != objects[0]) {
        objects[1] = &receiver.body->body->Object();
    }
    for (SceneObject* object : objects) {
        if (object == nullptr) continue;
        const auto& components = object->Components();
        // A listener may add components while it hears: walk by index.
        for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
            ObjectComponent* component = components[i].get();
            const ComponentKind kind = KindOf(*component);
            if (!kind.listener) continue;
            // Asked just before each call, so a listener switched off by an earlier one in the
            // same walk is passed over. A listener that is no Behaviour depends on its object
            // alone.
            const bool hears = kind.behaviour ? static_cast<const Behaviour*>(component)->IsActiveAndEnabled()
                                              : object->ActiveInHierarchy();
            if (hears) call(*dynamic_cast<ContactListener*>(component));
        }
    }
}

ContactTracker::ContactTracker() {
    touching.reserve(kInitialPairs);
    entered.reserve(kInitialPairs);
    previous.reserve(kInitialPairs);
}

void ContactTracker::Begin() {
    touching.clear();
}

void ContactTracker::AddTouch(ColliderState* first, ColliderState* second, const btVector3& point,
                              const btVector3& normalOnSecond, bool trigger) {
    // A contact id of 0 keeps a collider out of the pairs altogether.
    if (first == nullptr || second == nullptr || first->contactId == 0 || second->contactId == 0) return;
    const Vec3 where = FromBt(point);
    const Vec3 normal = FromBt(normalOnSecond);
    // Side a gets the lower id. With ids 7 and 3 the sides change places, and the normal is
    // negated so that it still points from b towards a.
    if (first->contactId < second->contactId) {
        touching.push_back(
            Touch{KeyOf(first->contactId, second->contactId), first, second, where, normal, trigger});
    } else {
        touching.push_back(
            Touch{KeyOf(second->contactId, first->contactId), second, first, where, -normal, trigger});
    }
}

void ContactTracker::AddManifolds(btDispatcher& dispatcher) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Looked up for each point, as the index belongs to the point: one manifold can yield
            // several collider pairs.
            ColliderState* first = PartFor(manifold->getBody0(), point.m_index0);
            ColliderState* second = PartFor(manifold->getBody1(), point.m_index1);
            if (first == nullptr || second == nullptr) continue;
            const bool trigger = first->collider->IsTrigger() || second->collider->IsTrigger();
            // Manifolds also keep points that are still apart. A gap of 0.005 counts between solid
            // colliders but not with a trigger, which needs a distance of zero or less.
            if (point.getDistance() > (trigger ? 0.0F : kTouchDistance)) continue;
            AddTouch(first, second, (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5F,
                     point.m_normalWorldOnB, trigger);
        }
    }
}

void ContactTracker::Finish() {
    KeepHeadroom(touching);
    // Sorting brings the points of one pair together, so that unique leaves a single Touch whose
    // point and normal stand for the whole pair.
    std::sort(touching.begin(), touching.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   touching.end());
    entered.clear();
    // Both lists are in key order, so the search only moves forward. With 10, 20, 30 before and
    // 20, 25 now, 20 is found, while 25 stops at 30 and counts as entered.
    auto last = previous.begin();
    for (const Touch& touch : touching) {
        last = std::lower_bound(last, previous.end(), touch.key);
        if (last == previous.end() || *last != touch.key) entered.push_back(touch);
    }
    // Replaced only after the comparison. A pair missing from this step is thereby forgotten, and
    // enters again when it next touches.
    previous.clear();
    for (const Touch& touch : touching) previous.push_back(touch.key);
    KeepHeadroom(entered);
    KeepHeadroom(previous);
}

// Clears the pointers instead of erasing the entry, because a listener may cause this call while
// Deliver is walking the same list.
void ContactTracker::Forget(const ColliderState& state) {
    for (Touch& touch : entered) {
        if (touch.a == &state) touch.a = nullptr;
        if (touch.b == &state) touch.b = nullptr;
    }
}

void ContactTracker::DeliverTrigger(ColliderState& receiver, ColliderState& other) {
    NotifyListeners(receiver, [&](ContactListener& listener) { listener.OnTriggerEnter(*other.collider); });
}

void ContactTracker::DeliverCollision(ColliderState& receiver, ColliderState& other, const Touch& touch,
                                      bool receiverIsA) {
    Collision collision;
    collision.collider = other.collider;
    collision.thisCollider = receiver.collider;
    collision.rigidBody = other.body != nullptr ? other.body->body : nullptr;
    collision.point = touch.point;
    // The normal always points towards the receiver, so side b gets it reversed.
    collision.normal = receiverIsA ? touch.normalOnB : -touch.normalOnB;
    // The other's motion as seen from the receiver: a receiver moving at 3 along x towards a
    // resting collider gets -3. Velocities are read at delivery, so they include changes made by
    // listeners called earlier.
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(receiver);
    NotifyListeners(receiver, [&](ContactListener& listener) { listener.OnCollisionEnter(collision); });
}

void ContactTracker::Deliver() {
    // Listeners may disable or remove colliders: each pair is checked just before its turn,
    // and both sides of a pair hear about it once it has started.
    for (const Touch& slot : entered) {
        // The copy keeps the values of this turn, while slot stays the live entry: a Forget during
        // the first call shows up there as null and stops the second.
        const Touch touch = slot;
        const auto idA = static_cast<std::uint32_t>(touch.key >> 32U);
        const auto idB = static_cast<std::uint32_t>(touch.key & 0xFFFFFFFFU);
        if (!StillTakesPart(touch.a, idA) || !StillTakesPart(touch.b, idB)) continue;
        if (touch.trigger) {
            DeliverTrigger(*touch.a, *touch.b);
            if (slot.a != nullptr && slot.b != nullptr) DeliverTrigger(*touch.b, *touch.a);
        } else {
            DeliverCollision(*touch.a, *touch.b, touch, true);
            if (slot.a != nullptr && slot.b != nullptr) DeliverCollision(*touch.b, *touch.a, touch, false);
        }
    }
    // A second Deliver without a new Finish therefore notifies nobody.
    entered.clear();
}

}  // namespace platform::physics_detail

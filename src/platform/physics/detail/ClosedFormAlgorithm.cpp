/*
 * Answers Bullet's narrow phase for pairs of a round shape with another round shape or a box.
 * Register points the dispatcher's table at one CreateFunc, which builds an instance for a pair on
 * request. processCollision then puts a round shape first, takes a single contact from ClosedForm
 * and passes it through the btManifoldResult into a manifold that is made on first use, kept
 * between calls and given back by the destructor.
 */
#include "platform/physics/detail/ClosedFormAlgorithm.h"

#include <utility>

#include "platform/physics/detail/ClosedForm.h"

namespace platform::physics_detail {

ClosedFormAlgorithm::ClosedFormAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1) {}

ClosedFormAlgorithm::~ClosedFormAlgorithm() {
    if (manifold != nullptr) m_dispatcher->releaseManifold(manifold);
}

void ClosedFormAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& /*info*/, btManifoldResult* result) {
    // The round shape comes first in the manifold: contacts are written from the other's surface.
    RoundSegment round;
    const btCollisionObjectWrapper* first = body0;
    const btCollisionObjectWrapper* second = body1;
    // A box and a capsule may arrive in either order; the swap brings the capsule to the front. If
    // neither shape is round, the next check leaves before a manifold is taken.
    if (!AsRoundSegment(*first->getCollisionShape(), first->getWorldTransform(), round))
        std::swap(first, second);
    if (!AsRoundSegment(*first->getCollisionShape(), first->getWorldTransform(), round)) return;
    if (manifold == nullptr) {
        manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    }
    result->setPersistentManifold(manifold);
    ClosedContact contact;
    RoundSegment otherRound;
    RoundBox box;
    if (AsRoundSegment(*second->getCollisionShape(), second->getWorldTransform(), otherRound)) {
        contact = SegmentSegmentContact(round, otherRound);
    } else if (AsRoundBox(*second->getCollisionShape(), second->getWorldTransform(), box)) {
        contact = SegmentBoxContact(round, box);
    } else {
        return;
    }
    // A small gap already counts: with a breaking threshold of 0.02 and no extra distance, a gap
    // of 0.015 adds a point and one of 0.03 does not.
    const btScalar reach = manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    if (contact.distance < reach) {
        result->addContactPoint(contact.normalOnSecond, contact.pointOnSecond, contact.distance);
    }
    // Needed even when no point was added, so that older points which have drifted apart leave the
    // manifold.
    result->refreshContactPoints();
}

btScalar ClosedFormAlgorithm::calculateTimeOfImpact(btCollisionObject* /*body0*/,
                                                    btCollisionObject* /*body1*/,
                                                    const btDispatcherInfo& /*info*/,
                                                    btManifoldResult* /*result*/) {
    // 1 stands for the whole motion: no earlier hit is reported from here.
    return 1;
}

void ClosedFormAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold != nullptr) manifolds.push_back(manifold);
}

btCollisionAlgorithm* ClosedFormAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The dispatcher destroys and frees its algorithms itself, so the memory has to come from its
    // own allocator.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ClosedFormAlgorithm));
    return new (memory) ClosedFormAlgorithm(info, body0, body1);
}

// The dispatcher keeps the address of create, which must outlive its use there. The table is
// looked up by ordered shape types, so mixed pairs are listed both ways round.
void ClosedFormAlgorithm::Register(btCollisionDispatcher& dispatcher,
                                   btCollisionAlgorithmCreateFunc& create) {
    // Sphere pairs with spheres and boxes have Bullet's own closed-form tests already.
    constexpr int kPairs[][2] = {
        {CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}, {CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
        {BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE},     {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE},
        {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE},
    };
    for (const auto& pair : kPairs) dispatcher.registerCollisionCreateFunc(pair[0], pair[1], &create);
}

}  // namespace platform::physics_detail

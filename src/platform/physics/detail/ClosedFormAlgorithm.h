// ClosedFormAlgorithm - Bullet's narrow phase for pairs of a sphere or capsule
// with a capsule or box, answered by the exact tests of ClosedForm instead of
// the general convex search (the largest share of a crowded step: every
// walking enemy's capsules stand on the floor box). Engine-internal.
//
// One contact point per step, kept in the pair's own persistent manifold, as
// the general test does; the manifold gathers up to four over the steps.
#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

class ClosedFormAlgorithm : public btActivatingCollisionAlgorithm {
public:
    ClosedFormAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);
    ~ClosedFormAlgorithm() override;
    ClosedFormAlgorithm(const ClosedFormAlgorithm&) = delete;
    ClosedFormAlgorithm& operator=(const ClosedFormAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& info, btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    // Registers the algorithm in the dispatcher for every pair it answers.
    static void Register(btCollisionDispatcher& dispatcher, btCollisionAlgorithmCreateFunc& create);

private:
    btPersistentManifold* manifold = nullptr;
};

}  // namespace platform::physics_detail

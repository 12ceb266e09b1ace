// ResponseSolver - the contact solver of a world that solves all its contacts in
// one batch instead of per island.
//
// Bullet leaves the contacts of pairs that take no response (a trigger on
// either side) out of the solver only while it splits islands; in one batch
// every manifold reaches the solver, so a trigger would push bodies away like
// a wall. This solver leaves those manifolds out itself. Their contact points
// stay in the dispatcher, where the contact tracker reads them.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace platform::physics_detail {

class ResponseSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override {
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* manifold = manifolds[i];
            if (manifold->getBody0()->hasContactResponse() && manifold->getBody1()->hasContactResponse()) {
                convertContact(manifold, info);
            }
        }
    }
};

}  // namespace platform::physics_detail

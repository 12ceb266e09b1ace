// ResponseSolver - the contact solver of a world that solves all its contacts in
// one batch instead of per island.
//
// Bullet leaves the contacts of pairs that take no response (a trigger on
// either side) out of the solver only while it splits islands; in one batch
// every manifold reaches the solver, so a trigger would push bodies away like
// a wall. This solver leaves those manifolds out itself. Their contact points
// stay in the dispatcher, where the contact tracker reads them. For the same
// reason it leaves out the contacts of resting bodies with each other and with
// static colliders: split islands would have skipped them as asleep, and a
// floor full of pickups lying still would cost as much as one of rolling ones.
// Its buffers start with room for a crowded floor, so that the first busy
// moment of a fight does not grow them.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace platform::physics_detail {

class ResponseSolver : public btSequentialImpulseConstraintSolver {
public:
    ResponseSolver() {
        constexpr int kBodies = 2048;
        constexpr int kContacts = 2048;
        m_tmpSolverBodyPool.reserve(kBodies);
        m_tmpSolverContactConstraintPool.reserve(kContacts);
        m_orderTmpConstraintPool.reserve(kContacts);
        // Up to two friction directions a contact.
        m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
        m_orderFrictionConstraintPool.reserve(2 * kContacts);
    }

protected:
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& info) override {
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* manifold = manifolds[i];
            const btCollisionObject* first = manifold->getBody0();
            const btCollisionObject* second = manifold->getBody1();
            if (first->hasContactResponse() && second->hasContactResponse() &&
                (first->isActive() || second->isActive())) {
                convertContact(manifold, info);
            }
        }
    }
};

}  // namespace platform::physics_detail

// PairFilter - decides which Bullet objects may become a contact pair.
// Engine-internal. Parts of one rigid body never meet; a pair needs a rigid
// body on at least one side; two solid colliders need a moving
// (non-kinematic) body on one side; and the layers must meet in the matrix.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/CollisionMatrix.h"

namespace platform::physics_detail {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionMatrix& matrix) : layers(&matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return Admits(proxy0, proxy1);
    }
    [[nodiscard]] bool Admits(const btBroadphaseProxy* proxy0, const btBroadphaseProxy* proxy1) const;

private:
    const CollisionMatrix* layers;
};

}  // namespace platform::physics_detail

// ShapeFactory - Bullet shapes for colliders at a given world scale.
// Engine-internal. A size that cannot make a shape (zero, negative or not
// finite after scaling) gives nullptr and one log line naming the object.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/fwd.h"

namespace platform::physics_detail {

[[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const Vec3& worldScale);

}  // namespace platform::physics_detail

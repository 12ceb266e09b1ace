// Poses - world poses read from transforms in one walk up the parent chain,
// with the same arithmetic as Transform::Position()/Rotation()/LossyScale().
// Engine-internal.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/core/fwd.h"
#include "platform/physics/fwd.h"

namespace platform::physics_detail {

struct WorldPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    [[nodiscard]] bool IsFinite() const;
};

[[nodiscard]] WorldPose ReadWorldPose(const Transform& transform);
// The pose of a collider's shape: its object's pose moved by the (scaled) centre.
[[nodiscard]] WorldPose ShapePose(const Collider& collider, const WorldPose& objectPose);
// b expressed in the frame of a (both in world space), ignoring scale.
[[nodiscard]] btTransform Relative(const WorldPose& a, const WorldPose& b);

[[nodiscard]] bool SamePosition(const Vec3& a, const Vec3& b);
[[nodiscard]] bool SameRotation(const Quat& a, const Quat& b);
[[nodiscard]] bool SameScale(const Vec3& a, const Vec3& b);
[[nodiscard]] bool SameTransform(const btTransform& a, const btTransform& b);

}  // namespace platform::physics_detail

#include "platform/physics/detail/Poses.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::physics_detail {
namespace {

// Tolerances for "the game moved it": writes through a parent's inverse come back with rounding.
constexpr float kPositionTolerance = 1e-4F;
constexpr float kRotationTolerance = 1e-6F;  // on 1 - |dot|
constexpr float kScaleTolerance = 1e-5F;

// The world pose of a point, rotation and scale below a chain of parents, applying each parent's own
// translation, rotation and scale in turn: the same as its matrix, without building one.
struct ChainPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

void Accumulate(const Transform* parent, ChainPose& pose) {
    for (; parent != nullptr; parent = parent->Parent()) {
        pose.position = parent->localPosition + parent->localRotation * (parent->localScale * pose.position);
        pose.rotation = parent->localRotation * pose.rotation;
        pose.scale = parent->localScale * pose.scale;
    }
}

}  // namespace

bool WorldPose::IsFinite() const {
    // x * 0 is zero for every finite x and not a number for an infinite one or one that is not a number,
    // and such a term keeps the sum from being zero: one comparison for all ten numbers of every pose.
    const float zero = (position.x * 0.0F + position.y * 0.0F + position.z * 0.0F) +
                       (scale.x * 0.0F + scale.y * 0.0F + scale.z * 0.0F) +
                       (rotation.w * 0.0F + rotation.x * 0.0F + rotation.y * 0.0F + rotation.z * 0.0F);
    return zero == 0.0F;
}

WorldPose ReadWorldPose(const Transform& transform) {
    ChainPose chain{transform.localPosition, transform.localRotation, transform.localScale};
    Accumulate(transform.Parent(), chain);
    return WorldPose{chain.position, chain.rotation, chain.scale};
}

WorldPose ShapePose(const Collider& collider, const WorldPose& objectPose) {
    WorldPose pose = objectPose;
    pose.position += objectPose.rotation * (collider.Center() * objectPose.scale);
    return pose;
}

btTransform Relative(const WorldPose& a, const WorldPose& b) {
    return ToBt(a.position, a.rotation).inverseTimes(ToBt(b.position, b.rotation));
}

bool SamePosition(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= kPositionTolerance && d.y <= kPositionTolerance && d.z <= kPositionTolerance;
}

bool SameRotation(const Quat& a, const Quat& b) {
    return 1.0F - std::abs(glm::dot(a, b)) <= kRotationTolerance;
}

bool SameScale(const Vec3& a, const Vec3& b) {
    const Vec3 d = glm::abs(a - b);
    return d.x <= kScaleTolerance && d.y <= kScaleTolerance && d.z <= kScaleTolerance;
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return SamePosition(FromBt(a.getOrigin()), FromBt(b.getOrigin())) &&
           SameRotation(FromBt(a.getRotation()), FromBt(b.getRotation()));
}

}  // namespace platform::physics_detail

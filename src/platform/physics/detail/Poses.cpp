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

struct ChainPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
};

void Accumulate(const Transform& t, ChainPose& out) {
    if (const Transform* parent = t.Parent()) {
        Accumulate(*parent, out);
        out.matrix = out.matrix * t.LocalMatrix();
        out.rotation = out.rotation * t.localRotation;
        out.scale = out.scale * t.localScale;
        return;
    }
    out.matrix = t.LocalMatrix();
    out.rotation = t.localRotation;
    out.scale = t.localScale;
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool WorldPose::IsFinite() const {
    return Finite(position) && Finite(scale) && std::isfinite(rotation.w) && std::isfinite(rotation.x) &&
           std::isfinite(rotation.y) && std::isfinite(rotation.z);
}

WorldPose ReadWorldPose(const Transform& transform) {
    const Transform* parent = transform.Parent();
    if (parent == nullptr)
        return WorldPose{transform.localPosition, transform.localRotation, transform.localScale};
    ChainPose chain{};
    Accumulate(*parent, chain);
    return WorldPose{Vec3(chain.matrix * Vec4(transform.localPosition, 1.0F)),
                     chain.rotation * transform.localRotation, chain.scale * transform.localScale};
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

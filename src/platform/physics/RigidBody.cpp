/*
 * Keeps the body's values in the component itself and passes changes to the world only while
 * link.state is set, so setters also work before the body joins a scene. Velocities go through
 * SetVelocities, other parameters through ApplySettings, and a kinematic or active change marks
 * the state dirty. Forces either gather in the pending sums or change the velocity at once.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
namespace {

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns true when the value must be dropped, so callers leave before they touch a field or the
// world.
bool Refused(const RigidBody& body, const char* what, bool ok) {
    if (ok) return false;
    Log::Error("RigidBody on '" + body.Object().name + "': " + what + "; the value is unchanged");
    return true;
}

}  // namespace

Vec3 RigidBody::LinearFactor() const {
    // A frozen axis gives 0 and a free one 1, for use as a per-axis multiplier: FreezePositionX |
    // FreezePositionZ gives (0, 1, 0).
    return {HasAny(constraints, BodyConstraints::FreezePositionX) ? 0.0F : 1.0F,
            HasAny(constraints, BodyConstraints::FreezePositionY) ? 0.0F : 1.0F,
            HasAny(constraints, BodyConstraints::FreezePositionZ) ? 0.0F : 1.0F};
}

Vec3 RigidBody::AngularFactor() const {
    return {HasAny(constraints, BodyConstraints::FreezeRotationX) ? 0.0F : 1.0F,
            HasAny(constraints, BodyConstraints::FreezeRotationY) ? 0.0F : 1.0F,
            HasAny(constraints, BodyConstraints::FreezeRotationZ) ? 0.0F : 1.0F};
}

void RigidBody::SetVelocity(const Vec3& value) {
    if (Refused(*this, "a velocity must be finite", Finite(value))) return;
    // Frozen axes are zeroed before storing, so Velocity() never reports the refused part: (3, 2,
    // 0) with X frozen is kept as (0, 2, 0).
    velocity = value * LinearFactor();
    if (link.state != nullptr) physics_detail::WorldImpl::SetVelocities(*link.state);
}

void RigidBody::SetAngularVelocity(const Vec3& value) {
    if (Refused(*this, "an angular velocity must be finite", Finite(value))) return;
    angularVelocity = value * AngularFactor();
    if (link.state != nullptr) physics_detail::WorldImpl::SetVelocities(*link.state);
}

void RigidBody::SetKinematic(bool value) {
    // An unchanged value must not make the body join again.
    if (kinematic == value) return;
    kinematic = value;
    // Kinematic bodies meet other colliders under other rules: the body joins the world anew.
    if (link.state != nullptr) link.world->Impl().MarkDirty(*link.state);
}

void RigidBody::SetUseGravity(bool value) {
    useGravity = value;
    if (link.state != nullptr) link.world->Impl().ApplySettings(*link.state);
}

void RigidBody::SetMass(float value) {
    // Zero is refused too, because impulses are divided by the mass.
    if (Refused(*this, "the mass must be a positive number", std::isfinite(value) && value > 0.0F)) return;
    mass = value;
    if (link.state != nullptr) link.world->Impl().ApplySettings(*link.state);
}

void RigidBody::SetDrag(float value) {
    if (Refused(*this, "the drag must be 0 or more", std::isfinite(value) && value >= 0.0F)) return;
    drag = value;
    if (link.state != nullptr) link.world->Impl().ApplySettings(*link.state);
}

void RigidBody::SetAngularDrag(float value) {
    if (Refused(*this, "the angular drag must be 0 or more", std::isfinite(value) && value >= 0.0F)) return;
    angularDrag = value;
    if (link.state != nullptr) link.world->Impl().ApplySettings(*link.state);
}

void RigidBody::SetSleepSpeeds(float linear, float angular) {
    // Both speeds are checked before either is stored, so one bad value leaves the pair as it was.
    const bool valid = std::isfinite(linear) && std::isfinite(angular) && linear >= 0.0F && angular >= 0.0F;
    if (Refused(*this, "sleep speeds must be 0 or more", valid)) return;
    sleepLinearSpeed = linear;
    sleepAngularSpeed = angular;
    if (link.state != nullptr) link.world->Impl().ApplySettings(*link.state);
}

bool RigidBody::IsResting() const {
    const physics_detail::BodyState* state = link.state;
    // The order matters: rigid is read only once the state is known to be in the world.
    return state != nullptr && state->inWorld && !kinematic && !state->rigid->isActive();
}

void RigidBody::SetConstraints(BodyConstraints value) {
    constraints = value;
    // Motion along newly frozen axes is dropped for good; freeing the axis later does not bring it
    // back.
    velocity *= LinearFactor();
    angularVelocity *= AngularFactor();
    if (link.state != nullptr) {
        link.world->Impl().ApplySettings(*link.state);
        physics_detail::WorldImpl::SetVelocities(*link.state);
    }
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    // The finite check comes first, so a bad force is logged even on a kinematic body, which
    // otherwise ignores forces silently.
    if (Refused(*this, "a force must be finite", Finite(force)) || kinematic) return;
    switch (mode) {
        case ForceMode::Force:
            // Calls add up until the step. The velocity is unchanged here, so there is nothing to
            // send to the world yet.
            pendingForce += force;
            return;
        case ForceMode::Acceleration:
            // Converted to newtons with the mass at the time of the call: 3 m/s² on 2 kg adds 6 N.
            pendingForce += force * mass;
            return;
        case ForceMode::Impulse:
            // An impulse of 4 along X on 2 kg adds 2 m/s, or nothing if X is frozen.
            velocity += force / mass * LinearFactor();
            break;
        case ForceMode::VelocityChange:
            velocity += force * LinearFactor();
            break;
    }
    if (link.state != nullptr) physics_detail::WorldImpl::SetVelocities(*link.state);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (Refused(*this, "a torque must be finite", Finite(torque)) || kinematic) return;
    const physics_detail::BodyState* state = link.state;
    // A state can exist while its body is out of the world, and the inertia tensor is read only
    // when it is in.
    const bool simulated = state != nullptr && state->inWorld;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque += torque;
            return;
        case ForceMode::Acceleration:
            pendingTorque += torque * mass;
            return;
        case ForceMode::Impulse:
            if (simulated) {
                // The body's own inertia decides how fast the impulse turns it.
                const btVector3 change =
                    state->rigid->getInvInertiaTensorWorld() * physics_detail::ToBt(torque);
                // The constraints are applied after the tensor, which can turn a torque about one
                // axis into spin about others.
                angularVelocity += physics_detail::FromBt(change) * AngularFactor();
            } else {
                // Without a simulated body the mass alone sets the change: a torque impulse of 6
                // at mass 2 adds 3 rad/s.
                angularVelocity += torque / mass * AngularFactor();
            }
            break;
        case ForceMode::VelocityChange:
            angularVelocity += torque * AngularFactor();
            break;
    }
    if (link.state != nullptr) physics_detail::WorldImpl::SetVelocities(*link.state);
}

void RigidBody::OnAttach(Scene& scene) {
    auto& world = scene.Service<PhysicsWorld>();
    world.Impl().AddBody(*this, world);
}

void RigidBody::OnDetach(Scene& /*scene*/) {
    // Uses the link rather than the scene's service, so that leaving a scene does not create a
    // world.
    if (link.world != nullptr) link.world->Impl().RemoveBody(*this);
}

void RigidBody::OnActiveChanged(bool /*activeInHierarchy*/) {
    if (link.state != nullptr) link.world->Impl().MarkDirty(*link.state);
}

}  // namespace platform

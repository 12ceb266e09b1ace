// RigidBody - makes its object move under physics.
//
// The body's shape is made of the solid colliders on its object and on its
// descendants (down to the next rigid body). A kinematic body follows its
// transform (moved by game code) and pushes others; a moving body is
// simulated and writes its pose back to the transform after every fixed step.
// A body made only of triggers (or of nothing) is cheap: the world moves it
// by its velocity without a contact response. Units: metres, seconds, kg;
// velocities in world space, angular velocity in radians per second.
// drag d slows the body by the factor 1 / (1 + d * dt) every step.
// A simulated body that stays slower than its sleep speeds (m/s and rad/s)
// for a couple of seconds rests: it costs the step nothing until something
// touches or moves it, or game code gives it a velocity or force.
// Setters take effect at once for the values the body reports; the pose and
// contacts change at the next step. Non-finite values are refused with a log line.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/ObjectComponent.h"
#include "platform/physics/detail/PhysicsLink.h"

namespace platform {

enum class ForceMode {
    Force = 0,           // newtons, applied over the next step
    Impulse = 1,         // newton-seconds, changes the velocity at once by impulse / mass
    VelocityChange = 2,  // changes the velocity at once, whatever the mass
    Acceleration = 3     // metres per second squared over the next step, whatever the mass
};

// Axes on which the body may not move or turn (world axes).
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63
};

[[nodiscard]] constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

class RigidBody : public ClonedComponent<RigidBody> {
public:
    RigidBody() = default;
    RigidBody(const RigidBody& other) = default;
    RigidBody& operator=(const RigidBody&) = delete;
    ~RigidBody() override = default;

    [[nodiscard]] const Vec3& Velocity() const noexcept { return velocity; }
    void SetVelocity(const Vec3& value);
    [[nodiscard]] const Vec3& AngularVelocity() const noexcept { return angularVelocity; }
    void SetAngularVelocity(const Vec3& value);

    [[nodiscard]] bool IsKinematic() const noexcept { return kinematic; }
    void SetKinematic(bool value);
    [[nodiscard]] bool UseGravity() const noexcept { return useGravity; }
    void SetUseGravity(bool value);
    [[nodiscard]] float Mass() const noexcept { return mass; }
    void SetMass(float value);  // must be positive
    [[nodiscard]] float Drag() const noexcept { return drag; }
    void SetDrag(float value);  // 0 or more
    [[nodiscard]] float AngularDrag() const noexcept { return angularDrag; }
    void SetAngularDrag(float value);  // 0 or more
    [[nodiscard]] float SleepLinearSpeed() const noexcept { return sleepLinearSpeed; }
    [[nodiscard]] float SleepAngularSpeed() const noexcept { return sleepAngularSpeed; }
    void SetSleepSpeeds(float linear, float angular);  // 0 or more each; a 0 keeps the body awake
    // True while the simulated body rests (see above); a body without a solid collider never rests.
    [[nodiscard]] bool IsResting() const;
    [[nodiscard]] BodyConstraints Constraints() const noexcept { return constraints; }
    void SetConstraints(BodyConstraints value);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Per-axis factors that the constraints leave to linear and angular motion (0 or 1).
    [[nodiscard]] Vec3 LinearFactor() const;
    [[nodiscard]] Vec3 AngularFactor() const;

protected:
    void OnAttach(Scene& scene) override;
    void OnDetach(Scene& scene) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldImpl;

    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};
    Vec3 pendingForce{0, 0, 0};   // newtons, for the next step
    Vec3 pendingTorque{0, 0, 0};  // newton-metres, for the next step
    float mass = 1.0F;
    float drag = 0.0F;
    float angularDrag = 0.05F;
    float sleepLinearSpeed = 0.8F;
    float sleepAngularSpeed = 1.0F;
    bool kinematic = false;
    bool useGravity = true;
    BodyConstraints constraints = BodyConstraints::None;
    physics_detail::Link<physics_detail::BodyState> link;
};

}  // namespace platform

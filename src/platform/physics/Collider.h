// Collider - the base of the shapes that take part in physics: BoxCollider,
// SphereCollider, CapsuleCollider.
//
// A collider lives on a scene object and uses the object's world pose and
// scale; centre and sizes are in the object's local space (world units
// before scaling). It belongs to the nearest rigid body on its object or an
// ancestor; solid colliders of one body form that body's shape, colliders
// without a body are static. A trigger has no contact response: it only
// reports overlaps (ContactListener) and is seen by queries. A disabled
// collider, or one on an inactive object, takes no part. A collider whose
// size is not positive is left out with a log line until its size is fixed.
// Changes take effect at the physics world's next step.
#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/ObjectComponent.h"
#include "platform/physics/detail/PhysicsLink.h"
#include "platform/physics/fwd.h"

namespace platform {

enum class ColliderShape { Box = 0, Sphere = 1, Capsule = 2 };

class Collider : public ObjectComponent {
public:
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override = default;

    [[nodiscard]] bool IsEnabled() const noexcept { return enabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsTrigger() const noexcept { return trigger; }
    void SetTrigger(bool value);
    [[nodiscard]] const Vec3& Center() const noexcept { return center; }
    void SetCenter(const Vec3& localCenter);

    // World-space box around the shape, from the current transform (also while disabled).
    [[nodiscard]] virtual Bounds GetBounds() const = 0;
    [[nodiscard]] virtual ColliderShape Shape() const noexcept = 0;
    // The rigid body this collider belongs to: the nearest one on its object or an ancestor.
    [[nodiscard]] RigidBody* AttachedRigidBody() const;

protected:
    Collider() = default;

    // Subclasses call this when a size changes, so the world rebuilds the shape.
    void ShapeChanged();

    void OnAttach(Scene& scene) override;
    void OnDetach(Scene& scene) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    friend class PhysicsWorld;
    friend class physics_detail::WorldImpl;
    void Changed(bool shapeToo) const;

    bool enabled = true;
    bool trigger = false;
    Vec3 center{0, 0, 0};
    physics_detail::Link<physics_detail::ColliderState> link;
};

}  // namespace platform

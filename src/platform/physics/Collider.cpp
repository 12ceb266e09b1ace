/*
 * Stores the settings shared by all collider shapes and passes each accepted edit to the physics
 * world through the link. Attaching registers the collider with the scene's world and detaching
 * removes it; between the two, edits mark its state dirty instead of touching the simulation
 * directly.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {

// The link is not copied, so a clone does not share the original's registration.
Collider::Collider(const Collider& other)
    : ObjectComponent(other), enabled(other.enabled), trigger(other.trigger), center(other.center) {}

void Collider::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Changed(false);
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    Changed(false);
}

void Collider::SetCenter(const Vec3& localCenter) {
    // One NaN or infinite component rejects the whole vector, keeping the old centre.
    if (!std::isfinite(localCenter.x) || !std::isfinite(localCenter.y) || !std::isfinite(localCenter.z)) {
        Log::Error("Collider on '" + Object().name + "': the centre must be finite; it is unchanged");
        return;
    }
    center = localCenter;
    Changed(false);
}

RigidBody* Collider::AttachedRigidBody() const {
    for (const SceneObject* node = &Object(); node != nullptr; node = node->Parent()) {
        if (auto* body = node->GetComponent<RigidBody>()) return body;
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    Changed(true);
}

void Collider::Changed(bool shapeToo) const {
    // Without a registered state the edit lives only in the fields.
    if (link.state != nullptr) link.world->Impl().MarkDirty(*link.state, shapeToo);
}

void Collider::OnAttach(Scene& scene) {
    auto& world = scene.Service<PhysicsWorld>();
    world.Impl().AddCollider(*this, world);
}

void Collider::OnDetach(Scene& /*scene*/) {
    if (link.world != nullptr) link.world->Impl().RemoveCollider(*this);
}

void Collider::OnActiveChanged(bool /*activeInHierarchy*/) {
    Changed(false);
}

RigidBody* RayHit::AttachedRigidBody() const {
    return collider != nullptr ? collider->AttachedRigidBody() : nullptr;
}

// Needs a non-null collider, unlike the ray hit's lookup above.
SceneObject& Collision::Object() const {
    return collider->Object();
}

}  // namespace platform

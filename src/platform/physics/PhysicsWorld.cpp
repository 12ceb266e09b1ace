/*
 * Passes stepping, settings and transform syncing on to the WorldImpl it owns, which is built with
 * the shared DefaultLayers() matrix. Current() reaches the world through the engine's current
 * scene, and layer changes reach the implementation as whole matrices.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneService(scene), impl(std::make_unique<physics_detail::WorldImpl>(DefaultLayers())) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Scene* scene = Engine::CurrentScene();
    return scene != nullptr ? &scene->Service<PhysicsWorld>() : nullptr;
}

CollisionMatrix& PhysicsWorld::DefaultLayers() {
    static CollisionMatrix matrix;
    return matrix;
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    impl->Step(fixedDeltaTime);
}

Vec3 PhysicsWorld::Gravity() const {
    return impl->Gravity();
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    impl->SetGravity(gravity);
}

const CollisionMatrix& PhysicsWorld::Layers() const {
    return impl->Layers();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Edits a copy and hands it back whole, so a change to one pair takes the same route into the
    // implementation as SetLayers.
    CollisionMatrix matrix = impl->Layers();
    matrix.SetCollision(a, b, collide);
    impl->SetLayers(matrix);
}

void PhysicsWorld::SetLayers(const CollisionMatrix& matrix) {
    impl->SetLayers(matrix);
}

int PhysicsWorld::StepCount() const noexcept {
    return impl->StepCount();
}

void PhysicsWorld::SyncTransforms() {
    impl->SyncTransforms();
}

}  // namespace platform

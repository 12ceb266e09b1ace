// PhysicsWorld - the physics of one scene: rigid bodies, colliders, contact
// notifications and queries. A SceneService: created by scene.Service<PhysicsWorld>()
// (colliders and bodies create it when they join a scene), stepped by the
// engine at a fixed 0.02 s (Engine::Step accumulates frame time).
//
// One step: apply structural changes (colliders and bodies added, removed,
// enabled, moved to another layer), take the poses of static colliders,
// kinematic bodies and triggers from their transforms, simulate, write the
// poses of moving bodies back to their transforms, then tell ContactListeners
// about the pairs that started touching. Objects with a non-finite pose are
// left out (with a log line) until their pose is finite again.
//
// Queries see the world as of the last step, plus colliders added, removed,
// enabled or disabled since; SyncTransforms() makes transform moves since
// the last step visible too. Queries hit triggers unless told otherwise.
// Directions need not be unit length; a zero direction finds nothing.
// Everything runs on the main thread.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/core/SceneService.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/DebugShapes.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/detail/PhysicsLink.h"

namespace platform {

class PhysicsWorld : public SceneService {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // The world of the engine's current scene (created on demand), nullptr without an engine.
    [[nodiscard]] static PhysicsWorld* Current();
    // The layer matrix that new worlds start from (the project's setting).
    [[nodiscard]] static CollisionMatrix& DefaultLayers();

    void OnFixedStep(float fixedDeltaTime) override;

    [[nodiscard]] Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);
    [[nodiscard]] const CollisionMatrix& Layers() const;
    void SetLayerCollision(int a, int b, bool collide);
    void SetLayers(const CollisionMatrix& matrix);
    [[nodiscard]] int StepCount() const noexcept;

    // Closest hit along the ray, within maxDistance.
    bool RayCast(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance = kInfinity,
                 LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    bool RayCast(const Ray& ray, RayHit& hit, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide) {
        return RayCast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }
    // Every collider along the ray, nearest first; replaces the contents of hits, returns their count.
    int RayCastAll(const Vec3& origin, const Vec3& direction, std::vector<RayHit>& hits,
                   float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
    int RayCastAll(const Ray& ray, std::vector<RayHit>& hits, float maxDistance = kInfinity,
                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) {
        return RayCastAll(ray.origin, ray.direction, hits, maxDistance, mask, triggers);
    }
    // Every collider that a sphere of the radius touches while moving from origin along
    // direction for maxDistance, nearest first (colliders overlapping at the start: distance 0).
    int SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, std::vector<RayHit>& hits,
                      float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
    // Closest hit on the segment from start to end.
    bool LineCast(const Vec3& start, const Vec3& end, RayHit& hit, LayerMask mask = kAllLayers,
                  QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider overlapping the sphere; replaces the contents of out, returns the count.
    int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                      LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Takes the current transforms of every collider and body into the world now.
    void SyncTransforms();

    // Outlines of the colliders taking part (appended to out): static grey, trigger yellow,
    // kinematic blue, moving green.
    void CollectDebugLines(std::vector<DebugLine>& out) const;

private:
    friend class Collider;
    friend class RigidBody;
    [[nodiscard]] physics_detail::WorldImpl& Impl() noexcept { return *impl; }

    std::unique_ptr<physics_detail::WorldImpl> impl;
    std::vector<Collider*> overlapScratch;  // reused by sweeps, so that warm queries allocate nothing
};

}  // namespace platform

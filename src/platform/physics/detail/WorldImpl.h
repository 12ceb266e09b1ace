// WorldImpl - the inside of PhysicsWorld: the Bullet world, the registered
// colliders and bodies, and the step. Engine-internal.
//
// Structural changes (a collider added, enabled, resized, moved under another
// body or to another layer; a body added or made kinematic) only mark state
// dirty; Rebuild() applies them before a step or a query. Bullet objects are
// created once per registration. A standalone collider stays in its Bullet
// world while its pairs remain valid (same layer, flags and body) and is parked
// there while it takes no part; other changes re-add it, and bodies are re-added
// on every change.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/LayeredBroadphase.h"
#include "platform/physics/detail/PairFilter.h"
#include "platform/physics/detail/PhysicsState.h"
#include "platform/physics/detail/Poses.h"
#include "platform/physics/detail/SensorPass.h"

namespace platform::physics_detail {

class WorldImpl {
public:
    explicit WorldImpl(const CollisionMatrix& initialLayers);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    void AddCollider(Collider& collider, PhysicsWorld& owner);
    void RemoveCollider(Collider& collider);
    void MarkDirty(ColliderState& state, bool shapeToo);
    void AddBody(RigidBody& body, PhysicsWorld& owner);
    void RemoveBody(RigidBody& body);
    void MarkDirty(BodyState& state);
    // Mass, gravity, drag and constraints of a simulated body, changed in place.
    void ApplySettings(BodyState& state);
    static void SetVelocities(BodyState& state);

    void Step(float dt);
    // Applies structural changes made since the last step, so that queries see them.
    void PrepareQueries();
    void SyncTransforms();

    [[nodiscard]] btDiscreteDynamicsWorld& Bullet() noexcept { return *world; }
    [[nodiscard]] btCollisionWorld& Sensors() noexcept { return *sensors; }
    [[nodiscard]] const btDiscreteDynamicsWorld& Bullet() const noexcept { return *world; }
    [[nodiscard]] const CollisionMatrix& Layers() const noexcept { return layers; }
    void SetLayers(const CollisionMatrix& matrix);
    [[nodiscard]] Vec3 Gravity() const noexcept { return gravity; }
    void SetGravity(const Vec3& value);
    [[nodiscard]] int StepCount() const noexcept { return steps; }
    [[nodiscard]] const std::vector<std::unique_ptr<ColliderState>>& Colliders() const noexcept {
        return colliders;
    }
    // A sphere and an object outside the Bullet world that queries place where they need them.
    [[nodiscard]] btSphereShape& QuerySphere() noexcept { return querySphere; }
    [[nodiscard]] btCollisionObject& QueryObject() noexcept { return queryObject; }

private:
    enum class SyncMode { Step, Query };

    void CheckForChanges();
    void Rebuild();
    void RebuildBody(BodyState& state);
    // The solid parts of a body that take part, with their offsets; every part gets its contact id.
    void CollectSolids(BodyState& state, const WorldPose& pose, bool active);
    void RebuildStandalone(ColliderState& state);
    void AssignBody(ColliderState& state);
    static bool EnsureShape(ColliderState& state, const Vec3& worldScale);
    [[nodiscard]] static bool Participates(const ColliderState& state);
    void TakeOutOfWorld(ColliderState& state);
    void Park(ColliderState& state);
    // Whether a collider in (or parked in) its world may stay there as it is now set up: its pairs
    // were admitted under the same layer, flags and body.
    [[nodiscard]] bool MayStay(const ColliderState& state, int flags, bool sensor) const;
    void JoinWorld(ColliderState& state, int flags, bool sensor);
    void TakeOutOfWorld(BodyState& state);
    static void BuildBodyShape(BodyState& state);
    static void PrepareRigid(BodyState& state);
    static void ReportBadPose(const char* what, const SceneObject& object, bool& flag);

    [[nodiscard]] btCollisionWorld& Home(const ColliderState& state) {
        return state.sensor ? *sensors : *world;
    }
    void SyncPoses(float dt, SyncMode mode);
    void SyncBodyTriggers();
    void CollectContacts();
    void SyncBody(BodyState& state, float dt, SyncMode mode);
    void SyncStandalone(ColliderState& state, SyncMode mode);
    void UpdateSensorBounds(ColliderState& state);
    void ApplyPendingForces();
    void WriteBack(float dt);
    void Integrate(BodyState& state, float dt);

    CollisionMatrix layers;
    Vec3 gravity{0, -9.81F, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> closedForm;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<LayeredBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btDbvtBroadphase> sensorBroadphase;
    std::unique_ptr<btCollisionWorld> sensors;
    PairFilter filter;
    ContactTracker contacts;
    std::unique_ptr<SensorPass> sensorPass;
    bool sensorPairsKept = false;  // the sensor world holds pairs of sensors that meet each other
    btSphereShape querySphere{0.5F};
    btCollisionObject queryObject;

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    // Exactly the colliders and bodies marked dirty, so that applying changes walks only what changed.
    std::vector<ColliderState*> dirtyColliders;
    std::vector<BodyState*> dirtyBodies;
    std::uint64_t nextOrder = 0;
    std::uint32_t nextContactId = 1;
    bool structureDirty = false;
    int steps = 0;
};

}  // namespace platform::physics_detail

#include "platform/physics/detail/WorldImpl.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/BlockPool.h"
#include "platform/physics/detail/ClosedFormAlgorithm.h"
#include "platform/physics/detail/ResponseSolver.h"
#include "platform/physics/detail/ShapeFactory.h"

namespace platform::physics_detail {
namespace {

// Room for many simultaneous pairs before Bullet falls back to the heap.
constexpr int kPoolSize = 8192;

// Bullet's blocks come from the recycling pool from the program's start, before any static object could
// allocate one: a block must go back to the allocator it came from.
[[gnu::constructor(101)]] void InstallBulletAllocator() {
    btAlignedAllocSetCustom(PoolAllocate, PoolFree);
}

// What Bullet asks of the hook for one of its aligned objects: room to align it and a pointer back.
constexpr std::size_t BulletRequest(std::size_t size) {
    return size + sizeof(void*) + (16 - 1);
}

// The blocks a battle churns most, tree nodes and broadphase proxies, waiting before the first world is
// made: enough for every collider of a crowded floor in both of a world's trees.
void ReserveBulletBlocks() {
    constexpr int kColliders = 4096;
    static const bool reserved = [] {
        PoolReserve(BulletRequest(sizeof(btDbvtNode)), 2 * kColliders);
        PoolReserve(BulletRequest(sizeof(btDbvtProxy)), kColliders);
        return true;
    }();
    (void)reserved;
}

// The colliders of a crowded floor, for the world's own lists (which grow by doubling): a pooled enemy
// that first fights in the middle of a battle finds room in them.
constexpr int kReservedObjects = 4096;

class CrowdWorld : public btDiscreteDynamicsWorld {
public:
    CrowdWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
        m_collisionObjects.reserve(kReservedObjects);
        m_nonStaticRigidBodies.reserve(kReservedObjects);
    }

protected:
    // Characters do not turn by physics (their rotation is frozen): where one is heading is where it
    // stands moved along its velocity, without the general prediction's round trip through a quaternion.
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            if (body.isStaticOrKinematicObject()) continue;
            body.applyDamping(timeStep);
            btTransform& heading = body.getInterpolationWorldTransform();
            if (body.getAngularVelocity().isZero()) {
                heading = body.getWorldTransform();
                heading.getOrigin() += body.getLinearVelocity() * timeStep;
            } else {
                body.predictIntegratedTransform(timeStep, heading);
            }
        }
    }
};

// Room in the list of live contact manifolds for as many as the manifold pool holds.
class RoomyDispatcher : public btCollisionDispatcher {
public:
    explicit RoomyDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        m_manifoldsPtr.reserve(kPoolSize);
    }
};

// Our drag d means v' = v / (1 + d * dt) per fixed step; Bullet damps by (1 - damping)^dt.
btScalar DampingFor(float drag) {
    if (drag <= 0.0F) return 0;
    const float dt = FrameClock::kFixedDeltaTime;
    return std::clamp(1.0F - std::pow(1.0F + drag * dt, -1.0F / dt), 0.0F, 1.0F);
}

template <class T>
void EraseValue(std::vector<T*>& items, const T* value) {
    std::erase(items, value);
}

// Registrations are kept in the order they were made (by their order numbers): one is found by halving,
// so that a scene that closes with thousands of colliders does not search the list once for each.
template <class State>
void EraseRegistered(std::vector<std::unique_ptr<State>>& items, const State* state) {
    const auto found =
        std::lower_bound(items.begin(), items.end(), state->order,
                         [](const auto& item, std::uint64_t order) { return item->order < order; });
    if (found != items.end() && found->get() == state) items.erase(found);
}

}  // namespace

bool ColliderState::StandsAlone() const {
    return body == nullptr || collider->IsTrigger();
}

ColliderState* PartFor(const btCollisionObject* object, int childIndex) {
    switch (static_cast<ObjectKind>(object->getUserIndex())) {
        case ObjectKind::Collider:
            return static_cast<ColliderState*>(object->getUserPointer());
        case ObjectKind::Body: {
            const auto* body = static_cast<const BodyState*>(object->getUserPointer());
            if (body->solids.size() == 1) return body->solids.front();
            if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->solids.size()) {
                return body->solids[static_cast<size_t>(childIndex)];
            }
            return nullptr;
        }
        case ObjectKind::None:
            break;
    }
    return nullptr;
}

int LayerOf(const btCollisionObject& object) {
    switch (static_cast<ObjectKind>(object.getUserIndex())) {
        case ObjectKind::Collider:
            return static_cast<const ColliderState*>(object.getUserPointer())->layerSeen;
        case ObjectKind::Body:
            return static_cast<const BodyState*>(object.getUserPointer())->layerSeen;
        case ObjectKind::None:
            break;
    }
    return 0;
}

WorldImpl::WorldImpl(const CollisionMatrix& initialLayers) : layers(initialLayers), filter(layers) {
    ReserveBulletBlocks();
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher = std::make_unique<RoomyDispatcher>(configuration.get());
    // Spheres on boxes (pickups and grenades on the ground) meet in closed form instead of through
    // the general convex test, the largest share of a busy step.
    sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere->m_swapped = true;
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
    // So do capsules with capsules, spheres and boxes: every walking character stands on the floor.
    closedForm = std::make_unique<ClosedFormAlgorithm::CreateFunc>();
    ClosedFormAlgorithm::Register(*dispatcher, *closedForm);
    broadphase = std::make_unique<LayeredBroadphase>(layers);
    solver = std::make_unique<ResponseSolver>();
    world =
        std::make_unique<CrowdWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    world->setGravity(ToBt(gravity));
    // One solver batch for the whole world: the solver's buffers then settle at the world's size
    // instead of growing whenever an island of a new record size forms. The solver itself keeps
    // trigger contacts out of that batch (ResponseSolver).
    world->getSimulationIslandManager()->setSplitIslands(false);
    // The islands' bookkeeping is sized to the objects in the world every step: room for a crowded floor
    // up front (shrinking keeps it).
    world->getSimulationIslandManager()->getUnionFind().allocate(4096);
    // Static colliders sleep; the world updates their bounds itself when they move.
    world->setForceUpdateAllAabbs(false);
    world->getPairCache()->setOverlapFilterCallback(&filter);
    // Sensors share the dispatcher. Their tree serves queries; it is collided with itself only
    // while some sensors' layers meet (see CollectContacts), and never with the main world's.
    sensorBroadphase = std::make_unique<btDbvtBroadphase>();
    sensorBroadphase->m_deferedcollide = true;
    sensorBroadphase->m_cupdates = 100;
    sensors =
        std::make_unique<btCollisionWorld>(dispatcher.get(), sensorBroadphase.get(), configuration.get());
    sensors->setForceUpdateAllAabbs(false);
    sensors->getCollisionObjectArray().reserve(kReservedObjects);
    sensors->getPairCache()->setOverlapFilterCallback(&filter);
    sensorPass = std::make_unique<SensorPass>(*sensors, *world, filter);
    queryObject.setCollisionShape(&querySphere);
}

WorldImpl::~WorldImpl() {
    for (auto& body : bodies) {
        TakeOutOfWorld(*body);
        body->body->link.world = nullptr;
        body->body->link.state = nullptr;
    }
    for (auto& collider : colliders) {
        TakeOutOfWorld(*collider);
        collider->collider->link.world = nullptr;
        collider->collider->link.state = nullptr;
    }
}

void WorldImpl::AddCollider(Collider& collider, PhysicsWorld& owner) {
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->object.setUserIndex(static_cast<int>(ObjectKind::Collider));
    state->object.setUserPointer(state.get());
    collider.link.world = &owner;
    collider.link.state = state.get();
    state->order = nextOrder++;
    dirtyColliders.push_back(state.get());
    colliders.push_back(std::move(state));
    structureDirty = true;
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderState* state = collider.link.state;
    if (state == nullptr) return;
    contacts.Forget(*state);
    if (state->body != nullptr) {
        BodyState& body = *state->body;
        TakeOutOfWorld(body);
        EraseValue(body.parts, state);
        EraseValue(body.solids, state);
        MarkDirty(body);
    }
    TakeOutOfWorld(*state);
    EraseValue(dirtyColliders, state);
    collider.link.world = nullptr;
    collider.link.state = nullptr;
    EraseRegistered(colliders, state);
}

void WorldImpl::MarkDirty(ColliderState& state, bool shapeToo) {
    if (!state.dirty) dirtyColliders.push_back(&state);
    state.dirty = true;
    if (shapeToo) state.shapeStale = true;
    structureDirty = true;
}

void WorldImpl::AddBody(RigidBody& body, PhysicsWorld& owner) {
    auto state = std::make_unique<BodyState>();
    state->body = &body;
    body.link.world = &owner;
    body.link.state = state.get();
    state->order = nextOrder++;
    dirtyBodies.push_back(state.get());
    bodies.push_back(std::move(state));
    // Colliders below the new body belong to it from now on.
    std::vector<Collider*> below;
    body.Object().GetComponentsInChildren(below, true);
    for (Collider* collider : below) {
        if (collider->link.state != nullptr) MarkDirty(*collider->link.state, false);
    }
    structureDirty = true;
}

void WorldImpl::RemoveBody(RigidBody& body) {
    BodyState* state = body.link.state;
    if (state == nullptr) return;
    TakeOutOfWorld(*state);
    for (ColliderState* part : state->parts) {
        part->body = nullptr;
        part->partIndex = -1;
        MarkDirty(*part, false);
    }
    EraseValue(dirtyBodies, state);
    body.link.world = nullptr;
    body.link.state = nullptr;
    EraseRegistered(bodies, state);
}

void WorldImpl::MarkDirty(BodyState& state) {
    if (!state.dirty) dirtyBodies.push_back(&state);
    state.dirty = true;
    structureDirty = true;
}

void WorldImpl::SetLayers(const CollisionMatrix& matrix) {
    if (matrix == layers) return;
    layers = matrix;
    // Existing pairs were admitted under the old matrix: every object is filtered again.
    for (auto& collider : colliders) MarkDirty(*collider, false);
    for (auto& body : bodies) MarkDirty(*body);
}

void WorldImpl::SetGravity(const Vec3& value) {
    gravity = value;
    world->setGravity(ToBt(value));
}

void WorldImpl::TakeOutOfWorld(ColliderState& state) {
    if (!state.inWorld && !state.parked) return;
    Home(state).removeCollisionObject(&state.object);
    state.inWorld = false;
    state.parked = false;
}

void WorldImpl::Park(ColliderState& state) {
    if (!state.inWorld) return;
    // Inside out, the bounds overlap nothing and widen no tree volume: the broadphase drops the
    // object's pairs at its next pass and never pairs it again; left inactive, no step updates them.
    constexpr btScalar kFar = 1.0e18F;
    Home(state).getBroadphase()->setAabb(state.object.getBroadphaseHandle(), btVector3(kFar, kFar, kFar),
                                         btVector3(-kFar, -kFar, -kFar), dispatcher.get());
    state.object.forceActivationState(DISABLE_SIMULATION);
    state.inWorld = false;
    state.parked = true;
}

bool WorldImpl::MayStay(const ColliderState& state, int flags, bool sensor) const {
    return (state.inWorld || state.parked) && state.sensor == sensor &&
           state.object.getCollisionFlags() == flags && state.bodyAdded == state.body &&
           state.layerSeen == state.collider->Object().Layer();
}

void WorldImpl::JoinWorld(ColliderState& state, int flags, bool sensor) {
    // Static colliders sleep (pairs need an awake side); triggers that travel with a body stay awake.
    state.object.forceActivationState(state.body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const bool stays = MayStay(state, flags, sensor);
    if (!stays) {
        TakeOutOfWorld(state);
        state.object.setCollisionFlags(flags);
        state.layerSeen = state.collider->Object().Layer();
        state.sensor = sensor;
        state.bodyAdded = state.body;
        Home(state).addCollisionObject(&state.object, btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
    }
    state.inWorld = true;
    state.parked = false;
    if (state.sensor) {
        state.treeMin = btVector3(1, 1, 1);
        state.treeMax = btVector3(-1, -1, -1);
        UpdateSensorBounds(state);
    } else if (stays) {
        world->updateSingleAabb(&state.object);
    }
}

void WorldImpl::TakeOutOfWorld(BodyState& state) {
    if (state.inWorld) {
        world->removeRigidBody(state.rigid.get());
        state.inWorld = false;
    }
    // The shape may refer to parts about to change: release the references.
    if (state.compound) {
        while (state.compound->getNumChildShapes() > 0) {
            state.compound->removeChildShapeByIndex(state.compound->getNumChildShapes() - 1);
        }
    }
    if (state.rigid) state.rigid->setCollisionShape(nullptr);
}

void WorldImpl::ReportBadPose(const char* what, const SceneObject& object, bool& flag) {
    if (flag) return;
    flag = true;
    Log::Error(
        std::string(what) + " on '" + object.name +
        "': its position, rotation or scale is not finite; it is left out of the physics step until it is");
}

bool WorldImpl::Participates(const ColliderState& state) {
    return state.collider->IsEnabled() && state.collider->Object().ActiveInHierarchy() &&
           state.shape != nullptr && !state.badPose;
}

bool WorldImpl::EnsureShape(ColliderState& state, const Vec3& worldScale) {
    // A size that failed is not tried again (nor logged again) until the size or scale changes.
    if (!state.shapeStale && SameScale(worldScale, state.shapeScale)) return state.shape != nullptr;
    state.shape = BuildShape(*state.collider, worldScale);
    state.shapeScale = worldScale;
    state.shapeStale = false;
    state.object.setCollisionShape(state.shape.get());
    return state.shape != nullptr;
}

void WorldImpl::AssignBody(ColliderState& state) {
    BodyState* found = nullptr;
    for (SceneObject* node = &state.collider->Object(); node != nullptr; node = node->Parent()) {
        if (auto* body = node->GetComponent<RigidBody>(); body != nullptr && body->link.state != nullptr) {
            found = body->link.state;
            break;
        }
    }
    if (found != state.body) {
        if (state.body != nullptr) {
            TakeOutOfWorld(*state.body);
            EraseValue(state.body->parts, &state);
            EraseValue(state.body->solids, &state);
            MarkDirty(*state.body);
        }
        state.body = found;
        state.partIndex = -1;
        if (found != nullptr) {
            found->parts.push_back(&state);
            // Room for every part among the solids now, while the floor is being set up.
            found->solids.reserve(found->parts.size());
            MarkDirty(*found);
        }
    } else if (state.body != nullptr && (!state.collider->IsTrigger() || state.partIndex >= 0)) {
        MarkDirty(*state.body);
    }
    state.parentSeen = state.collider->Object().Parent();
}

void WorldImpl::Rebuild() {
    if (!structureDirty) return;
    structureDirty = false;
    // In the order of registration, whatever the order of the changes: the order objects join Bullet's
    // world decides the order of its pairs, and with it the outcome of a step.
    const auto byOrder = [](const auto* a, const auto* b) { return a->order < b->order; };
    std::sort(dirtyColliders.begin(), dirtyColliders.end(), byOrder);
    for (ColliderState* collider : dirtyColliders) AssignBody(*collider);
    std::sort(dirtyBodies.begin(), dirtyBodies.end(), byOrder);
    // Rebuilding a body marks its triggers, which are rebuilt after the bodies.
    for (size_t i = 0; i < dirtyBodies.size(); ++i)
        RebuildBody(*dirtyBodies[i]);  // NOLINT(modernize-loop-convert)
    std::erase_if(dirtyBodies, [](const BodyState* body) { return !body->dirty; });
    std::sort(dirtyColliders.begin(), dirtyColliders.end(), byOrder);
    for (size_t i = 0; i < dirtyColliders.size(); ++i) {  // NOLINT(modernize-loop-convert)
        ColliderState& collider = *dirtyColliders[i];
        collider.dirty = false;
        if (collider.StandsAlone()) RebuildStandalone(collider);
    }
    std::erase_if(dirtyColliders, [](const ColliderState* collider) { return !collider->dirty; });
}

void WorldImpl::RebuildStandalone(ColliderState& state) {
    state.partIndex = -1;
    SceneObject& object = state.collider->Object();
    const WorldPose objectPose = ReadWorldPose(object.GetTransform());
    if (!objectPose.IsFinite()) {
        ReportBadPose("Collider", object, state.badPose);
        Park(state);
        state.contactId = 0;
        return;
    }
    state.badPose = false;
    // A new shape needs new pairs: the old ones were made for the old shape.
    if (state.shapeStale || !SameScale(objectPose.scale, state.shapeScale)) TakeOutOfWorld(state);
    EnsureShape(state, objectPose.scale);
    if (!Participates(state)) {
        Park(state);
        state.contactId = 0;
        return;
    }
    if (state.contactId == 0) state.contactId = nextContactId++;
    const WorldPose pose = ShapePose(*state.collider, objectPose);
    state.position = pose.position;
    state.rotation = pose.rotation;
    const btTransform transform = ToBt(pose.position, pose.rotation);
    state.object.setWorldTransform(transform);
    state.object.setInterpolationWorldTransform(transform);
    int flags =
        state.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (state.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    JoinWorld(state, flags, state.body != nullptr && !state.body->inWorld && state.collider->IsTrigger());
}

void WorldImpl::RebuildBody(BodyState& state) {
    const bool wasSimulated = state.inWorld;
    TakeOutOfWorld(state);
    state.dirty = false;
    for (ColliderState* part : state.parts) {
        if (!part->StandsAlone()) TakeOutOfWorld(*part);
    }
    SceneObject& object = state.body->Object();
    const WorldPose pose = ReadWorldPose(object.GetTransform());
    bool active = object.ActiveInHierarchy();
    if (!pose.IsFinite()) {
        ReportBadPose("RigidBody", object, state.badPose);
        active = false;
    } else {
        state.badPose = false;
    }
    CollectSolids(state, pose, active);
    state.layerSeen = object.Layer();
    state.writtenPosition = pose.position;
    state.writtenRotation = pose.rotation;
    const bool simulated = active && !state.solids.empty();
    if (simulated != wasSimulated) {
        // Its triggers become sensors or stop being sensors (they are rebuilt after the bodies).
        for (ColliderState* part : state.parts) {
            if (part->StandsAlone()) MarkDirty(*part, false);
        }
    }
    // A body that may be simulated gets its Bullet body the first time it is looked at, taking part or
    // not: a pooled copy prepared when the floor starts then joins the fight without reaching the heap.
    if (std::ranges::any_of(state.parts, [](const ColliderState* part) { return !part->StandsAlone(); }))
        PrepareRigid(state);
    if (!simulated) return;  // moved by the world itself, without a Bullet body

    BuildBodyShape(state);
    ApplySettings(state);
    const btTransform transform = ToBt(pose.position, pose.rotation) * state.offset;
    state.rigid->setWorldTransform(transform);
    state.rigid->setInterpolationWorldTransform(transform);
    world->addRigidBody(state.rigid.get());
    state.inWorld = true;
    SetVelocities(state);
    state.rigid->activate(true);
}

void WorldImpl::CollectSolids(BodyState& state, const WorldPose& pose, bool active) {
    const SceneObject& object = state.body->Object();
    state.solids.clear();
    for (ColliderState* part : state.parts) {
        if (part->StandsAlone()) continue;
        SceneObject& partObject = part->collider->Object();
        const WorldPose partPose = &partObject == &object ? pose : ReadWorldPose(partObject.GetTransform());
        if (partPose.IsFinite()) {
            part->badPose = false;
            EnsureShape(*part, partPose.scale);
        } else if (&partObject != &object) {  // a part on the body's own object goes with the body
            ReportBadPose("Collider", partObject, part->badPose);
        }
        if (!active || !Participates(*part)) {
            part->partIndex = -1;
            part->contactId = 0;
            continue;
        }
        part->partIndex = static_cast<int>(state.solids.size());
        part->partOffset = Relative(pose, ShapePose(*part->collider, partPose));
        if (part->contactId == 0) part->contactId = nextContactId++;
        state.solids.push_back(part);
    }
}

void WorldImpl::BuildBodyShape(BodyState& state) {
    btCollisionShape* shape = nullptr;
    if (state.solids.size() == 1) {
        // One part: the Bullet body sits on the part itself, so its centre is the centre of mass.
        state.offset = state.solids.front()->partOffset;
        shape = state.solids.front()->shape.get();
    } else {
        if (!state.compound)
            state.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(state.solids.size()));
        for (ColliderState* part : state.solids)
            state.compound->addChildShape(part->partOffset, part->shape.get());
        state.offset = btTransform::getIdentity();
        shape = state.compound.get();
    }
    PrepareRigid(state);
    state.rigid->setCollisionShape(shape);
}

void WorldImpl::PrepareRigid(BodyState& state) {
    if (state.rigid) return;
    btRigidBody::btRigidBodyConstructionInfo info(state.body->Mass(), nullptr, nullptr);
    state.rigid = std::make_unique<btRigidBody>(info);
    state.rigid->setUserIndex(static_cast<int>(ObjectKind::Body));
    state.rigid->setUserPointer(&state);
}

void WorldImpl::ApplySettings(BodyState& state) {
    if (!state.rigid || state.rigid->getCollisionShape() == nullptr) return;
    const RigidBody& body = *state.body;
    btRigidBody& rigid = *state.rigid;
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.IsKinematic()) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        rigid.getCollisionShape()->calculateLocalInertia(body.Mass(), inertia);
        rigid.setMassProps(body.Mass(), inertia);
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
    }
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();
    rigid.setFlags(body.UseGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(body.UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    rigid.setDamping(DampingFor(body.Drag()), DampingFor(body.AngularDrag()));
    rigid.setSleepingThresholds(body.SleepLinearSpeed(), body.SleepAngularSpeed());
    rigid.setLinearFactor(ToBt(body.LinearFactor()));
    rigid.setAngularFactor(ToBt(body.AngularFactor()));
    if (!body.IsKinematic()) rigid.activate(true);
}

void WorldImpl::SetVelocities(BodyState& state) {
    if (!state.inWorld || state.body->IsKinematic()) return;
    state.rigid->setLinearVelocity(ToBt(state.body->Velocity()));
    state.rigid->setAngularVelocity(ToBt(state.body->AngularVelocity()));
    state.rigid->activate(true);
}

}  // namespace platform::physics_detail

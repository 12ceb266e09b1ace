// The step of WorldImpl: change checks, pose sync in both directions, the
// world's own integration of bodies without a Bullet body, and contacts.
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform::physics_detail {

void WorldImpl::CheckForChanges() {
    for (auto& state : colliders) {
        // A parked collider (pooled objects waiting, most colliders of a busy floor) is marked dirty by
        // whatever lets it take part again, and is then looked at afresh, its parent included.
        if (state->parked && !state->badPose) continue;
        const SceneObject& object = state->collider->Object();
        const bool moved = object.Parent() != state->parentSeen;
        const bool relayered = state->inWorld && object.Layer() != state->layerSeen;
        if (moved || relayered || (state->badPose && ReadWorldPose(object.GetTransform()).IsFinite())) {
            MarkDirty(*state, false);
        }
    }
    for (auto& state : bodies) {
        if (!state->inWorld && !state->badPose) continue;
        const SceneObject& object = state->body->Object();
        const bool relayered = state->inWorld && object.Layer() != state->layerSeen;
        if (relayered || (state->badPose && ReadWorldPose(object.GetTransform()).IsFinite()))
            MarkDirty(*state);
    }
}

void WorldImpl::SyncBody(BodyState& state, float dt, SyncMode mode) {
    SceneObject& object = state.body->Object();
    const WorldPose pose = ReadWorldPose(object.GetTransform());
    if (!pose.IsFinite()) {
        ReportBadPose("RigidBody", object, state.badPose);
        MarkDirty(state);
        return;
    }
    for (ColliderState* part : state.solids) {
        SceneObject& partObject = part->collider->Object();
        const bool own = &partObject == &object;
        const WorldPose partPose = own ? pose : ReadWorldPose(partObject.GetTransform());
        if (!SameScale(partPose.scale, part->shapeScale) || !partPose.IsFinite()) {
            MarkDirty(*part, false);
            continue;
        }
        if (own) continue;
        // A part on a child object may have been moved relative to the body.
        const btTransform offset = Relative(pose, ShapePose(*part->collider, partPose));
        if (SameTransform(offset, part->partOffset)) continue;
        part->partOffset = offset;
        if (state.solids.size() == 1) {
            state.offset = offset;
        } else {
            state.compound->updateChildTransform(part->partIndex, offset, true);
        }
    }
    btRigidBody& rigid = *state.rigid;
    const btTransform target = ToBt(pose.position, pose.rotation) * state.offset;
    if (state.body->IsKinematic()) {
        if (mode == SyncMode::Step) {
            // The velocity of the move lets the solver push moving bodies out of the way.
            btVector3 linear;
            btVector3 angular;
            btTransformUtil::calculateVelocity(rigid.getWorldTransform(), target, dt, linear, angular);
            rigid.setLinearVelocity(linear);
            rigid.setAngularVelocity(angular);
        }
        rigid.setWorldTransform(target);
        rigid.setInterpolationWorldTransform(target);
    } else if (!SamePosition(pose.position, state.writtenPosition) ||
               !SameRotation(pose.rotation, state.writtenRotation)) {
        // Game code placed the body somewhere else: it jumps there.
        rigid.setWorldTransform(target);
        rigid.setInterpolationWorldTransform(target);
        rigid.activate(true);
        state.writtenPosition = pose.position;
        state.writtenRotation = pose.rotation;
    }
    if (mode != SyncMode::Step) world->updateSingleAabb(&rigid);
}

void WorldImpl::SyncStandalone(ColliderState& state, SyncMode mode) {
    SceneObject& object = state.collider->Object();
    const WorldPose objectPose = ReadWorldPose(object.GetTransform());
    if (!objectPose.IsFinite()) {
        ReportBadPose("Collider", object, state.badPose);
        MarkDirty(state, false);
        return;
    }
    if (!SameScale(objectPose.scale, state.shapeScale)) {
        MarkDirty(state, false);
        return;
    }
    const WorldPose pose = ShapePose(*state.collider, objectPose);
    if (SamePosition(pose.position, state.position) && SameRotation(pose.rotation, state.rotation)) return;
    state.position = pose.position;
    state.rotation = pose.rotation;
    const btTransform transform = ToBt(pose.position, pose.rotation);
    state.object.setWorldTransform(transform);
    state.object.setInterpolationWorldTransform(transform);
    if (state.sensor) {
        UpdateSensorBounds(state);
    } else if (state.body == nullptr || mode != SyncMode::Step) {
        // Sleeping static colliders are skipped by the step's own bounds update.
        world->updateSingleAabb(&state.object);
    }
}

void WorldImpl::UpdateSensorBounds(ColliderState& state) {
    // Fast sensors would move out of their tree volume every step: the volume reaches a few
    // steps ahead along the velocity, and the tree changes only when the sensor leaves it.
    constexpr float kStepsAhead = 6.0F;
    constexpr float kSlack = 0.05F;
    state.object.getCollisionShape()->getAabb(state.object.getWorldTransform(), state.boundsMin,
                                              state.boundsMax);
    const bool inside =
        state.boundsMin.x() >= state.treeMin.x() && state.boundsMin.y() >= state.treeMin.y() &&
        state.boundsMin.z() >= state.treeMin.z() && state.boundsMax.x() <= state.treeMax.x() &&
        state.boundsMax.y() <= state.treeMax.y() && state.boundsMax.z() <= state.treeMax.z();
    if (inside) return;
    const btVector3 ahead = ToBt(state.body->body->Velocity()) * (FrameClock::kFixedDeltaTime * kStepsAhead);
    const btVector3 slack(kSlack, kSlack, kSlack);
    state.treeMin = state.boundsMin - slack;
    state.treeMax = state.boundsMax + slack;
    state.treeMin.setMin(state.boundsMin + ahead - slack);
    state.treeMax.setMax(state.boundsMax + ahead + slack);
    sensorBroadphase->setAabb(state.object.getBroadphaseHandle(), state.treeMin, state.treeMax,
                              dispatcher.get());
}

void WorldImpl::SyncPoses(float dt, SyncMode mode) {
    for (auto& body : bodies) {
        if (body->inWorld) SyncBody(*body, dt, mode);
    }
    for (auto& collider : colliders) {
        // Sensors are synced after the step, where they are tested.
        if (collider->inWorld && (mode != SyncMode::Step || !collider->sensor))
            SyncStandalone(*collider, mode);
    }
}

void WorldImpl::ApplyPendingForces() {
    for (auto& state : bodies) {
        const RigidBody& body = *state->body;
        if (!state->inWorld || body.IsKinematic()) continue;
        if (body.pendingForce == Vec3(0, 0, 0) && body.pendingTorque == Vec3(0, 0, 0)) continue;
        state->rigid->applyCentralForce(ToBt(body.pendingForce));
        state->rigid->applyTorque(ToBt(body.pendingTorque));
        state->rigid->activate(true);
    }
}

void WorldImpl::Integrate(BodyState& state, float dt) {
    RigidBody& body = *state.body;
    Vec3 velocity = body.velocity;
    if (body.useGravity) velocity += gravity * dt;
    velocity += body.pendingForce / body.mass * dt;
    velocity *= body.LinearFactor() / (1.0F + body.drag * dt);
    // Without a shape there is no inertia tensor: a torque turns the body as if its inertia were its mass.
    Vec3 spin = body.angularVelocity + body.pendingTorque / body.mass * dt;
    spin *= body.AngularFactor() / (1.0F + body.angularDrag * dt);
    body.velocity = velocity;
    body.angularVelocity = spin;

    Transform& transform = body.GetTransform();
    const WorldPose pose = ReadWorldPose(transform);
    const Vec3 position = pose.position + velocity * dt;
    const float speed = glm::length(spin);
    if (speed > 0.0F) {
        const Quat turned = glm::normalize(glm::angleAxis(speed * dt, spin / speed) * pose.rotation);
        transform.SetPositionAndRotation(position, turned);
    } else if (velocity != Vec3(0, 0, 0)) {
        transform.SetPosition(position);
    }
}

void WorldImpl::WriteBack(float dt) {
    for (auto& state : bodies) {
        RigidBody& body = *state->body;
        if (state->inWorld) {
            if (!body.IsKinematic()) {
                const btRigidBody& rigid = *state->rigid;
                body.velocity = FromBt(rigid.getLinearVelocity());
                body.angularVelocity = FromBt(rigid.getAngularVelocity());
                if (rigid.isActive()) {
                    const btTransform objectPose = rigid.getWorldTransform() * state->offset.inverse();
                    const Vec3 position = FromBt(objectPose.getOrigin());
                    const Quat rotation = FromBt(objectPose.getRotation());
                    body.GetTransform().SetPositionAndRotation(position, rotation);
                    state->writtenPosition = position;
                    state->writtenRotation = rotation;
                }
            }
        } else if (!body.IsKinematic() && !state->badPose && body.Object().ActiveInHierarchy()) {
            Integrate(*state, dt);
        }
        body.pendingForce = Vec3(0, 0, 0);
        body.pendingTorque = Vec3(0, 0, 0);
    }
}

void WorldImpl::SyncBodyTriggers() {
    // Triggers travel with their bodies, which have just moved. The bounds of the bodies
    // themselves already reach from where they were to where they were heading.
    for (auto& collider : colliders) {
        if (collider->inWorld && collider->body != nullptr) SyncStandalone(*collider, SyncMode::Query);
    }
}

void WorldImpl::CollectContacts() {
    contacts.Begin();
    // Sensors meet each other only through layers that meet; most games keep bullets apart.
    LayerMask sensorLayers = 0;
    for (const auto& collider : colliders) {
        if (collider->inWorld && collider->sensor) sensorLayers |= LayerBit(collider->layerSeen);
    }
    bool sensorsMeet = false;
    for (int layer = 0; layer < CollisionMatrix::kLayerCount && !sensorsMeet; ++layer) {
        sensorsMeet = (sensorLayers & LayerBit(layer)) != 0 && (layers.MaskFor(layer) & sensorLayers) != 0;
    }
    if (sensorsMeet) {
        // The sensors' tree volumes are kept by UpdateSensorBounds: the world's own bounds update
        // would shrink them to the shapes every step and move every sensor in the tree.
        sensors->computeOverlappingPairs();
        dispatcher->dispatchAllCollisionPairs(sensors->getPairCache(), sensors->getDispatchInfo(),
                                              dispatcher.get());
        sensorPairsKept = true;
    } else if (sensorPairsKept) {
        // Pairs kept from steps when sensors met would report stale contacts.
        struct DropEveryPair : btOverlapCallback {
            bool processOverlap(btBroadphasePair& /*pair*/) override { return true; }
        } drop;
        sensors->getPairCache()->processAllOverlappingPairs(&drop, dispatcher.get());
        sensorPairsKept = false;
    }
    contacts.AddManifolds(*dispatcher);
    sensorPass->Run(contacts, sensorLayers, layers);
    contacts.Finish();
}

void WorldImpl::Step(float dt) {
    CheckForChanges();
    Rebuild();
    SyncPoses(dt, SyncMode::Step);
    Rebuild();  // scale changes and poses found not finite while syncing
    ApplyPendingForces();
    world->stepSimulation(dt, 0, dt);
    WriteBack(dt);
    ++steps;
    SyncBodyTriggers();
    Rebuild();
    CollectContacts();
    contacts.Deliver();
}

void WorldImpl::PrepareQueries() {
    Rebuild();
}

void WorldImpl::SyncTransforms() {
    CheckForChanges();
    Rebuild();
    SyncPoses(0, SyncMode::Query);
    Rebuild();
    world->updateAabbs();
}

}  // namespace platform::physics_detail

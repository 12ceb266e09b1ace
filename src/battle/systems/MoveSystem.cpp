/*
 * Steps each entity in MoveGroup once per update: a ramp in currentMoveSpeed scales moveSpeed, and
 * the product with the direction becomes the body's velocity.
 */
#include "battle/systems/MoveSystem.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/Groups.h"
#include "framework/EntityManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {

void MoveSystem::OnUpdate(float deltaTime) {
    const float accelerationPower = Resources().moveSpeedAccelerationPower;
    entityManager->Foreach<MoveGroup>(
        [accelerationPower](MoveGroup& group, float dt) {
            if (group.data1 != nullptr) {
                Move(*group.data1, accelerationPower, dt);
            }
        },
        deltaTime);
}

void MoveSystem::Move(MoveComponent& move, float accelerationPower, float deltaTime) {
    if (!move.enable) {
        return;
    }
    // The squared length is enough to detect a zero direction. Returning from this branch leaves
    // velocity and facing untouched.
    if (glm::dot(move.direction, move.direction) <= 0.0F) {
        if (move.currentMoveSpeed <= 0.0F) {
            move.currentMoveSpeed = 0.0F;
        } else {
            move.currentMoveSpeed -= accelerationPower * deltaTime;
        }
        return;
    }
    if (move.currentMoveSpeed >= 1.0F) {
        move.currentMoveSpeed = 1.0F;
    } else {
        // With a power of 5 and steps of 0.1 the ramp goes from 0 to 0.5 to 1 in two steps.
        move.currentMoveSpeed += accelerationPower * deltaTime;
    }
    if (move.rigidbody != nullptr) {
        // The direction is not normalised here, so its length scales the speed too: a length of
        // 0.5 halves it.
        move.rigidbody->SetVelocity(move.currentMoveSpeed * move.moveSpeed * move.direction);
    }
    if (!move.fixLocation && move.owner() != nullptr && move.owner()->transform != nullptr) {
        platform::Transform& transform = *move.owner()->transform;
        transform.LookAt(transform.Position() + move.direction, platform::kUp);
    }
}

}  // namespace kro::Battle

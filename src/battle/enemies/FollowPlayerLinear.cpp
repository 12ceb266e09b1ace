/*
 * Alternates rests and straight legs, with move.enable as the state: true while resting, false
 * during a leg. Move counts the rest, fixes the leg's end once and calls StartMove; later calls
 * walk the agent there and return to rest on arrival. EndMove cuts a leg short by restoring the
 * resting state.
 */
#include "battle/enemies/FollowPlayerLinear.h"

#include "battle/GameStat.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/Entity.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavAgent.h"

namespace kro::Battle {

void FollowPlayerLinear::InittializeMove(SystemBaseItems& /*items*/, AIInputComponent& ai,
                                         MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(0.0F);
    move.enable = true;
}

void FollowPlayerLinear::StartMove(SystemBaseItems& /*items*/, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(move.moveSpeed);
    move.enable = false;
}

void FollowPlayerLinear::EndMove(SystemBaseItems& /*items*/, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(0.0F);
    move.enable = true;
}

void FollowPlayerLinear::Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move,
                              float deltaTime) {
    const platform::Vec3 enemy = ai.owner()->transform->Position();
    if (move.enable) {
        timeCounter += deltaTime;
        if (timeCounter < moveInterval) return;
        // Cleared as the leg begins, so the next rest counts from zero whether the leg ends by
        // arrival or through EndMove.
        timeCounter = 0.0F;
        const platform::Vec3 p =
            PlayerPosition(*items.gameStat) + RandomGroundDirection() * positionTargetError;
        // With p 4 units from the enemy and overMovePower 1.5, the leg ends 6 units out, 2 beyond
        // p.
        nextMovePosition = Ground(enemy + (p - enemy) * overMovePower);
        StartMove(items, ai, move);
        return;
    }
    platform::NavAgent& agent = *ai.navMeshAgent;
    // The leg stays pending here: move.enable remains false, so walking resumes once the agent is
    // usable.
    if (!agent.IsEnabled() || !agent.IsOnNavMesh()) return;
    agent.SetDestination(nextMovePosition);
    const platform::Vec3 left = Ground(nextMovePosition - enemy);
    // Both sides are squared, so 0.5 means arrival within about 0.71 units.
    if (glm::dot(left, left) >= STOPJUDGEDISTANCE) {
        agent.SetSpeed(moveSpeed);
        move.currentMoveSpeed = glm::length(agent.Velocity());
    } else {
        move.enable = true;
        agent.SetSpeed(0.0F);
        move.currentMoveSpeed = kArrivalMovespeed;
    }
}

}  // namespace kro::Battle

/*
 * Steers an enemy by giving its navigation agent a fresh destination relative to the player at
 * intervals. InittializeMove sets a first destination and passes on to StartMove; Move then keeps
 * the chase going, and EndMove halts the agent. The agent and the MoveComponent take turns:
 * move.enable is false while the agent walks and true again after EndMove.
 */
#include "battle/enemies/FollowPlayer.h"

#include <string>

#include "battle/GameStat.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/Entity.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

namespace kro::Battle {

void FollowPlayer::InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) {
    platform::NavAgent& agent = *ai.navMeshAgent;
    agent.SetSpeed(0.0F);
    const platform::Vec3 player = PlayerPosition(*items.gameStat);
    const platform::Vec3 enemy = ai.owner()->transform->Position();
    // This first target is used as it is, without a mesh lookup or the overshoot; overMoveMode
    // takes effect from the first re-target in Move.
    agent.SetDestination(stopDistance > 0.0F ? player + NormalizedOrZero(enemy - player) * stopDistance
                                             : player);
    StartMove(items, ai, move);
}

void FollowPlayer::StartMove(SystemBaseItems& /*items*/, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(move.moveSpeed);
    move.enable = false;
}

void FollowPlayer::EndMove(SystemBaseItems& /*items*/, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(0.0F);
    move.enable = true;
}

void FollowPlayer::Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move, float deltaTime) {
    platform::NavAgent& agent = *ai.navMeshAgent;
    if (!agent.IsOnNavMesh()) return;
    if (timeCounter < updateSpan) {
        timeCounter += deltaTime;
    } else {
        // Cleared before the attempt, so a failed target waits a whole updateSpan instead of being
        // retried and logged every frame.
        timeCounter = 0.0F;
        const platform::Vec3 player = PlayerPosition(*items.gameStat);
        // d points from the player to the enemy, so the negative overshoot lies behind the player.
        // With stopDistance 2 and overMoveMode on, the offsets are -10 and +2, which puts the
        // target 8 units beyond him.
        const platform::Vec3 d = NormalizedOrZero(Ground(ai.owner()->transform->Position() - player));
        const platform::Vec3 over = overMoveMode ? d * -kOvermoveDistance : platform::Vec3(0, 0, 0);
        const platform::Vec3 stop = stopDistance > 0.0F ? d * stopDistance : platform::Vec3(0, 0, 0);
        const platform::NavHit hit = platform::NavMesh::NearestPoint(player + over + stop, kSampleRadius);
        if (!hit.hit) {
            platform::Log::Info(ai.owner()->gameObject->name + " : SetDestination Failed 1");
            return;
        }
        if (!agent.SetDestination(hit.position)) {
            platform::Log::Info(ai.owner()->gameObject->name + " : SetDestination Failed2");
            return;
        }
    }
    agent.SetSpeed(move.moveSpeed);
    move.currentMoveSpeed = glm::length(agent.Velocity());
}

}  // namespace kro::Battle

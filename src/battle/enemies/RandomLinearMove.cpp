/*
 * Wanders between random points on the navigation mesh. StartMove picks the first point and puts
 * the agent in charge by clearing move.enable; Move picks another on arrival or when updateSpan
 * runs out, whichever comes first. nextPosition is shared between GetRandomPosition, which sets
 * it, and the arrival test in Move.
 */
#include "battle/enemies/RandomLinearMove.h"

#include "battle/GameStat.h"
#include "battle/StageEnvironment.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "battle/enemies/SpawnPosition.h"
#include "framework/Entity.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavSurface.h"

namespace kro::Battle {

platform::NavHit RandomLinearMove::GetRandomPosition(const SystemBaseItems& items) {
    const platform::Vec3 d = RandomGroundDirection();
    // The diagonal of the surface's volume bounds the distance: a volume of 12 by 4 by 3 gives 13.
    // The point is measured from the world origin, not from the enemy, and may fall off the mesh
    // until it is snapped below.
    const float volume = glm::length(items.gameStat->stageEnvironment->navMeshSurface->VolumeSize());
    nextPosition = d * platform::Random::Range(0.0F, volume);
    const platform::NavHit hit = platform::NavMesh::NearestPoint(nextPosition, kSampleRadius);
    if (hit.hit) {
        // Keeps the snapped point, so that Move tests arrival against the same place the agent is
        // sent to.
        nextPosition = hit.position;
        return hit;
    }
    LogNoNavMeshPoint();
    return platform::NavHit{};
}

void RandomLinearMove::Retarget(SystemBaseItems& items, AIInputComponent& ai) {
    ai.navMeshAgent->SetDestination(GetRandomPosition(items).position);
}

void RandomLinearMove::InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) {
    StartMove(items, ai, move);
}

void RandomLinearMove::StartMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(move.moveSpeed);
    Retarget(items, ai);
    move.enable = false;
}

void RandomLinearMove::EndMove(SystemBaseItems& /*items*/, AIInputComponent& ai, MoveComponent& move) {
    ai.navMeshAgent->SetSpeed(0.0F);
    move.enable = true;
}

void RandomLinearMove::Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move,
                            float deltaTime) {
    platform::NavAgent& agent = *ai.navMeshAgent;
    agent.SetSpeed(move.moveSpeed);
    move.currentMoveSpeed = glm::length(agent.Velocity());
    // The time limit keeps an enemy that is blocked on its way from pressing towards one point for
    // good.
    if (timeCounter >= updateSpan) {
        timeCounter = 0.0F;
        Retarget(items, ai);
    } else if (glm::distance(ai.owner()->transform->Position(), nextPosition) > kArriveDistance) {
        timeCounter += deltaTime;
    } else {
        Retarget(items, ai);
        // A new leg after an arrival gets the full updateSpan, not what was left of the last one.
        timeCounter = 0.0F;
    }
}

}  // namespace kro::Battle

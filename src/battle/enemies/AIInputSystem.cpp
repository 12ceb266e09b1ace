/*
 * Drives each enemy from landing to death through the state in its AIInputComponent. Events switch
 * the agent and set or stop the state, while the per-frame pass walks the move pattern and then
 * steps or starts an attack. Moving and attacking exclude each other: EndMove comes before
 * StartAttack, and StartMove follows EndAttack. The attack timer stands still while an attack
 * runs.
 */
#include "battle/enemies/AIInputSystem.h"

#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavAgent.h"

namespace kro::Battle {

void AIInputSystem::SetupEvents() {
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { DisactivateAI(hitpoint); });
    gameEvent->onSpawnedEntity.Append([](Tessel::Entity& entity) { DisActivateNavMeshAgent(entity); });
    gameEvent->onEnemySpawnEffectCompleted.Append([this](Tessel::Entity& entity) { SetupAIInput(entity); });
}

void AIInputSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<AIInputGroup>([this](AIInputGroup& group, float dt) { Iterate(group, dt); },
                                         deltaTime);
}

void AIInputSystem::DisActivateNavMeshAgent(Tessel::Entity& entity) {
    const AIInputComponent* ai = entity.GetComponent<AIInputComponent>();
    if (ai != nullptr && ai->navMeshAgent != nullptr) ai->navMeshAgent->SetEnabled(false);
}

void AIInputSystem::SetupAIInput(Tessel::Entity& entity) {
    auto* ai = entity.GetComponent<AIInputComponent>();
    if (ai == nullptr) return;
    ai->enable = true;
    if (ai->navMeshAgent != nullptr) ai->navMeshAgent->SetEnabled(true);
    ai->state = AIInputComponent::State::Idle;
    if (AAIMoveFunction* move = ai->MovePattern()) {
        // An entity with a move pattern must also have a MoveComponent. The agent is already
        // enabled here, so the pattern can steer it from the start.
        move->InittializeMove(*systemBaseItems, *ai, *entity.GetComponent<MoveComponent>());
        ai->state = AIInputComponent::State::Move;
    }
    if (ai->attackPattern.empty()) return;
    ai->attackIndex = 0;
    for (auto& attack : ai->attackPattern) attack.Item()->InitializeAttack(*systemBaseItems, *ai);
}

void AIInputSystem::Iterate(AIInputGroup& group, float deltaTime) {
    AIInputComponent* ai = group.data1;
    if (ai == nullptr || !ai->enable) return;
    if (ai->state == AIInputComponent::State::Dead) return;
    if (ai->state == AIInputComponent::State::Move) {
        if (AAIMoveFunction* move = ai->MovePattern())
            move->Move(*systemBaseItems, *ai, *group.data2, deltaTime);
    }
    // Checked after the move step, so an enemy takes its last step in the same frame in which an
    // attack begins.
    if (!ai->attackPattern.empty()) AttackIterate(group, deltaTime);
}

void AIInputSystem::AttackIterate(AIInputGroup& group, float deltaTime) {
    AIInputComponent& ai = *group.data1;
    AAIMoveFunction* move = ai.MovePattern();
    if (ai.state == AIInputComponent::State::Attack) {
        AAIAttackFunction& attack = ai.CurrentAttack();
        if (attack.Attack(*systemBaseItems, group, deltaTime)) return;
        attack.EndAttack(*systemBaseItems, group);
        if (move != nullptr) move->StartMove(*systemBaseItems, ai, *group.data2);
        ai.attackIntervalCounter = 0.0F;
        // An enemy without a move pattern rests in Idle, where its timer still runs, so it can
        // attack from where it stands.
        ai.state = move != nullptr ? AIInputComponent::State::Move : AIInputComponent::State::Idle;
        return;
    }

    ai.attackIntervalCounter += deltaTime;
    if (ai.attackIntervalCounter < ai.intervalOfNextAttack) return;
    const platform::Transform& body = *group.entity->transform;
    const float reach = ai.CurrentAttack().attackStartDistance * body.localScale.y;
    if (glm::distance(PlayerPosition(*gameStat), body.Position()) > reach) {
        // With an interval of 2 seconds, a failed test at 2.0 leaves 1.0, and the next test comes
        // about one second later.
        ai.attackIntervalCounter *= 0.5F;
        return;
    }
    // Three attacks run 1, 2, 0, 1 after setup leaves the index at 0; a single attack stays at 0.
    // The index must move before CurrentAttack is asked for the attack to start.
    ai.attackIndex = (ai.attackIndex + 1) % static_cast<int>(ai.attackPattern.size());
    ai.state = AIInputComponent::State::Attack;
    if (move != nullptr) move->EndMove(*systemBaseItems, ai, *group.data2);
    ai.CurrentAttack().StartAttack(*systemBaseItems, group);
}

void AIInputSystem::DisactivateAI(HitpointComponent& hitpoint) {
    Tessel::Entity* entity = hitpoint.owner();
    AIInputComponent* ai = entity != nullptr ? entity->GetComponent<AIInputComponent>() : nullptr;
    if (ai == nullptr) return;
    ai->state = AIInputComponent::State::Dead;
    // Called on any death, even when no attack is running, so an override must cope with having
    // nothing to clean up. EndAttack is not called on this path.
    if (!ai->attackPattern.empty()) ai->CurrentAttack().InterruputAttack(*systemBaseItems, *ai);
    if (ai->navMeshAgent == nullptr) return;
    ai->navMeshAgent->SetEnabled(false);
    if (ai->MovePattern() != nullptr) ai->navMeshAgent->SetSpeed(0.0F);
}

}  // namespace kro::Battle

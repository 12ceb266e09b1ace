// The drop-in of a fixed-schedule enemy (EnemySpawnSystem::EnemySpawnIE).
#include "battle/ColliderTriggerListener.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/components/ACharacterComponent.h"
#include "battle/components/AttackerComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {

namespace {

// The entity's character look: the first of its components that is one (ids in order).
ACharacterComponent* FindCharacter(const Tessel::Entity& entity) {
    for (Tessel::IComponent* component : entity.components) {
        if (auto* character = dynamic_cast<ACharacterComponent*>(component)) return character;
    }
    return nullptr;
}

void SetAttackColliderLayer(const Tessel::Entity& entity, int layer) {
    const AttackerComponent* attacker = entity.GetComponent<AttackerComponent>();
    if (attacker != nullptr && attacker->attackCollider != nullptr)
        attacker->attackCollider->Object().SetLayer(layer);
}

// The landing test: a collision with level ground (default layer), not with another character.
bool IsGround(const platform::Collider& other) {
    const platform::SceneObject& object = other.Object();
    return object.Layer() == LayerDefinition::LAYERNUMBER_DEFAULT &&
           !object.CompareTag(TagDefinition::TAGNAME_CHARACTER);
}

}  // namespace

platform::Sequence EnemySpawnSystem::EnemySpawnIE(const platform::SceneObject& enemyTemplate,
                                                  platform::Vec3 fallImpactPos, float waitAfterImpacting,
                                                  int tier, bool isShowHPBar) {
    Tessel::Entity& entity = TakeEnemyFromPool(enemyTemplate);
    // The gauge flag and the boss gem must follow the pool call, because its reset puts both back
    // to the template's state, and they precede the raise so that listeners meet the enemy with
    // them in place.
    entity.GetComponent<HitpointComponent>()->showHPGauge = isShowHPBar;
    if (isShowHPBar) SetupBoss(entity);
    gameEvent->onSpawnedEntity.Raise(entity);

    const platform::Vec3 fallStart = fallImpactPos + platform::Vec3(0, kFallHeight, 0);
    auto* ai = entity.GetComponent<AIInputComponent>();
    // An enemy without a navigation agent is only placed at the fall height: the sequence ends
    // before the tier, the AI hand-over and the completion event, so its tier argument has no
    // effect.
    if (ai == nullptr || ai->navMeshAgent == nullptr) {
        entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
        entity.transform->SetPosition(fallStart);
        co_return;
    }
    ApplyTier(entity, enemyTemplate, tier);
    entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_EFFECT);
    SetAttackColliderLayer(entity, LayerDefinition::LAYERNUMBER_EFFECT);
    ai->state = AIInputComponent::State::Idle;
    ai->enable = false;
    ai->navMeshAgent->SetEnabled(false);
    entity.transform->SetPositionAndRotation(
        fallStart, platform::EulerDegrees(0, platform::Random::Range(0.0F, 360.0F), 0));

    platform::RigidBody& body = *entity.GetComponent<MoveComponent>()->rigidbody;
    body.SetKinematic(false);
    body.SetVelocity({0, -kFallSpeed, 0});
    // Both drags are read before they are zeroed, since restoreDrag gives back exactly these
    // copies. Without drag the start speed is not damped: 10 units at 10 units per second take
    // about a second before gravity is counted.
    const float drag = body.Drag();
    const float angularDrag = body.AngularDrag();
    body.SetDrag(0.0F);
    body.SetAngularDrag(0.0F);
    const auto restoreDrag = [&body, drag, angularDrag] {
        body.SetDrag(drag);
        body.SetAngularDrag(angularDrag);
    };

    ColliderTriggerListener& listener = *entity.gameObject->GetComponent<ColliderTriggerListener>();
    // Cleared before the handler is attached: a true left from an earlier drop-in would end the
    // fall loop at once, in mid-air.
    ai->grounded = false;
    ACharacterComponent* character = FindCharacter(entity);
    if (character == nullptr) {
        platform::Log::Error("[EnemySpawnSystem] CharacterComponent Cant find.");
        co_return;
    }
    character->animator->Play(FALLING_ANIMHASH);
    // The handler only sets a flag, which the loop below polls once per frame. Its id is kept
    // because both ways out of the loop must detach it; otherwise a reused copy would gather one
    // more handler with each drop-in.
    const Tessel::ListenerId landing =
        listener.onColliderEnter.Append([ai](Tessel::Entity* /*owner*/, platform::Collider& other) {
            if (IsGround(other)) ai->grounded = true;
        });

    // An enemy that lands and dies before the next check leaves this loop through the landing; the
    // first test of the wait below then ends the sequence.
    while (!ai->grounded) {
        if (ai->state == AIInputComponent::State::Dead) {
            listener.onColliderEnter.Remove(landing);
            // Dying in the air ends the fall too: the pooled copy's next drop-in takes the drag it
            // finds on the body as the one to give back.
            restoreDrag();
            co_return;
        }
        co_yield nullptr;
    }
    listener.onColliderEnter.Remove(landing);
    character->animator->SetTrigger(FALLIMPACT_PARAMHASH);
    restoreDrag();

    // Dead is checked at every step of the wait, the one after its last frame
    // included: a dead enemy must never get its AI back.
    for (float counter = 0.0F;;) {
        if (ai->state == AIInputComponent::State::Dead) co_return;
        // With frames of 0.5 s and a wait of 2.5 s the counter reaches 2.5 after five yields, and
        // the sixth pass leaves the loop.
        if (counter >= waitAfterImpacting) break;
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
    // The AI flag and both layers are set before the raise, so listeners of the completion event
    // find an enemy that is already active. The attack collider goes to the character layer, not
    // to the body's layer.
    ai->enable = true;
    entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    SetAttackColliderLayer(entity, LayerDefinition::LAYERNUMBER_CHARACTER);
    gameEvent->onEnemySpawnEffectCompleted.Raise(entity);
}

}  // namespace kro::Battle

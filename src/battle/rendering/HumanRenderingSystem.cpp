/*
 * Keeps a character's animator and materials in step with the battle. Spawn and death arrive as
 * events, while the walking speed is copied each frame. Death swaps the material on the same
 * renderers that the next spawn sets back from initMat, so pooled characters depend on both
 * handlers. Removal is not done at death but handed to the tween system as a delay.
 */
#include "battle/rendering/HumanRenderingSystem.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "framework/Entity.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::Battle {
namespace {

// All renderers of the character share the one material; empty slots are skipped.
void SetMaterial(const HumanComponent& human, const std::shared_ptr<platform::Material>& material) {
    for (platform::SkinnedMeshRenderer* renderer : human.renderers) {
        if (renderer != nullptr) renderer->SetSharedMaterial(material);
    }
}

}  // namespace

void HumanRenderingSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupHumanRender(entity); });
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { HumanDeadEffect(hitpoint); });
}

void HumanRenderingSystem::OnUpdate(float /*deltaTime*/) {
    entityManager->Foreach<HumanGroup>([](HumanGroup& group) {
        // A group without an animator or a speed source is passed over for this frame.
        if (group.data1 == nullptr || group.data2 == nullptr || group.data1->animator == nullptr) return;
        group.data1->animator->SetFloat(PARAMETERHASH_MOVESPEED, group.data2->currentMoveSpeed);
    });
}

void HumanRenderingSystem::SetupHumanRender(Tessel::Entity& entity) {
    const HumanComponent* human = entity.GetComponent<HumanComponent>();
    // Without an initMat the character keeps the material it has now.
    if (human == nullptr || human->initMat == nullptr) return;
    SetMaterial(*human, human->initMat);
}

// The body, animation and material steps are independent: a missing part skips its own step and
// the removal is still scheduled. An entity without a HumanComponent leaves before that, so it is
// not removed from here.
void HumanRenderingSystem::HumanDeadEffect(HitpointComponent& hitpoint) {
    Tessel::Entity* entity = hitpoint.owner();
    if (entity == nullptr) return;
    const HumanComponent* human = entity->GetComponent<HumanComponent>();
    if (human == nullptr) return;
    if (const MoveComponent* move = entity->GetComponent<MoveComponent>();
        move != nullptr && (move->rigidbody != nullptr)) {
        // A kinematic body no longer reacts to forces, so hits and gravity do not move the
        // character while it dies.
        move->rigidbody->SetKinematic(true);
    }
    if (human->animator != nullptr) human->animator->Play(STATEHASH_DYING);
    if (const auto& dead = Resources().characterDisactivateColor) SetMaterial(*human, dead);
    // The delay captures the entity pointer, not the hitpoint, so the entity must stay valid until
    // the delay has run.
    platform::Sequence removal =
        TweenSystem::Delay(kDeadRemoveDelay, [this, entity] { RemoveEntity(*systemBaseItems, *entity); });
    gameEvent->onTweenActivate.Raise(this, removal);
}

}  // namespace kro::Battle

// Tier application, boss set-up and the reset of a pooled enemy copy
// (EnemySpawnSystem::ApplyTier, ResetTierValues, SetupBoss, ResetPooledCopy).
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/components/AttackerComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/items/ItemDropperComponent.h"
#include "data/master/EnemyDefinition.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::Battle {

namespace {

// The untouched component at a fixed position of the template's list; a
// template that breaks the layout is a content error naming the template.
template <class T>
const T& TemplateComponent(const platform::SceneObject& enemyTemplate, int index) {
    const auto* holder = enemyTemplate.GetComponent<EntityComponent>();
    // A missing holder, an index past the end of the list and a component of another type all
    // become null here and lead to the same error. The size test must stay ahead of the element
    // access.
    const auto* found =
        holder != nullptr && static_cast<std::size_t>(index) < holder->components.size()
            ? dynamic_cast<const T*>(holder->components[static_cast<std::size_t>(index)].get())
            : nullptr;
    if (found == nullptr) {
        throw std::logic_error(
            "enemy template \"" + enemyTemplate.name + "\" has no " +
            std::string(Tessel::kComponentTypeNames[static_cast<std::size_t>(T::kComponentType)]) +
            " at component position " + std::to_string(index));
    }
    return *found;
}

// The template's first component of a type, wherever it sits; nullptr when it has none.
template <class T>
const T* FindTemplateComponent(const platform::SceneObject& enemyTemplate) {
    // The holder is used without a test, so the template must have an EntityComponent;
    // TakeEnemyFromPool throws for a template without one before it starts the reset.
    return enemyTemplate.GetComponent<EntityComponent>()->Find<const T>();
}

// Makes the dropper mandatory for an enemy that takes tier values or a boss gem: a missing one
// throws with the enemy's name instead of being skipped.
ItemDropperComponent& DropperOf(const Tessel::Entity& entity) {
    auto* dropper = entity.GetComponent<ItemDropperComponent>();
    if (dropper == nullptr) {
        throw std::logic_error("enemy \"" + entity.gameObject->name + "\" has no ItemDropperComponent");
    }
    return *dropper;
}

// The cast cuts off the fraction: 1.5 times 5 is 7.5 and gives 7, and 0.4 times 2 gives 0. Values
// beyond 16,777,216 can also lose single units on the way through float.
int Scaled(float multiplier, int value) {
    return static_cast<int>(multiplier * static_cast<float>(value));
}

// What a tier gives an enemy; the template's own values are a tier of multipliers 1.
struct TierValues {
    float hpMultiplier;
    float attackMultiplier;
    float speedMultiplier;
    int moneyAmount;
    int expAmount;
    // There are two kinds of empty here: no value skips the look, but a value holding a null
    // pointer would still be written to the renderers, which is why ResetTierValues tests initMat
    // first.
    std::optional<std::shared_ptr<platform::Material>> look;  // none: the renderers keep theirs
};

// Multiplies the template's numbers and never the entity's, so repeated calls agree: 100 hit
// points at 1.5 give 150 each time, not 225 on the second. The entity must have hit points, a
// dropper and an AI input; attacker, move and human parts are optional.
void ApplyTierValues(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate,
                     const TierValues& values) {
    const auto& templateHP =
        TemplateComponent<HitpointComponent>(enemyTemplate, EnemySpawnSystem::COMPONENTINDEX_HITPOINT);
    HitpointComponent& hp = *entity.GetComponent<HitpointComponent>();
    hp.maxHP = Scaled(values.hpMultiplier, templateHP.maxHP);
    // Current follows maximum, so taking a tier or being reset also brings a damaged or dead copy
    // back to full hit points.
    hp.currentHP = hp.maxHP;

    ItemDropperComponent& dropper = DropperOf(entity);
    dropper.dropMoneyAmount = values.moneyAmount;
    dropper.dropExpAmount = values.expAmount;

    const auto& templateAI =
        TemplateComponent<AIInputComponent>(enemyTemplate, EnemySpawnSystem::COMPONENTINDEX_AIINPUT);
    // Attack power is held twice, by the AI input and by the attacker component. Both are scaled
    // by the same multiplier, each from its own template value.
    entity.GetComponent<AIInputComponent>()->attackStatus.power =
        Scaled(values.attackMultiplier, templateAI.attackStatus.power);

    // The template's fixed position is looked up only when the entity has the component, so an
    // enemy without an attacker does not raise the layout error for it.
    if (auto* attacker = entity.GetComponent<AttackerComponent>()) {
        const auto& templateAttacker =
            TemplateComponent<AttackerComponent>(enemyTemplate, EnemySpawnSystem::COMPONENTINDEX_ATTACK);
        attacker->attackStatus.power = Scaled(values.attackMultiplier, templateAttacker.attackStatus.power);
    }
    if (auto* move = entity.GetComponent<MoveComponent>()) {
        move->moveSpeed =
            TemplateComponent<MoveComponent>(enemyTemplate, EnemySpawnSystem::COMPONENTINDEX_MOVE).moveSpeed *
            values.speedMultiplier;
    }
    if (auto* human = entity.GetComponent<HumanComponent>(); human != nullptr && values.look) {
        // The stored material changes together with the renderers, so the look the component
        // remembers matches the one being drawn.
        human->initMat = *values.look;
        for (platform::SkinnedMeshRenderer* renderer : human->renderers)
            renderer->SetSharedMaterial(human->initMat);
    }
}

}  // namespace

void EnemySpawnSystem::ApplyTier(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate,
                                 int tier) {
    const auto tiers = Resources().enemyDefinition->enemyTierDefinitions();
    // Tiers count from 0: with three definitions 0 to 2 are valid, while -1 and 3 throw before the
    // entity is touched.
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size()) {
        throw std::out_of_range("enemy tier " + std::to_string(tier) + " does not exist (there are " +
                                std::to_string(tiers.size()) + ")");
    }
    const kro::Common::TierDefinition& t = tiers[static_cast<std::size_t>(tier)];
    // An enemy whose dropper has base items switched off gets 0 money and 0 experience whatever
    // its tier says.
    const bool paysBase = DropperOf(entity).isDropBaseItems;
    ApplyTierValues(entity, enemyTemplate,
                    {t.hpMultiplier, t.attackMultiplier, t.speedMultipllier, paysBase ? t.getMoneyAmount : 0,
                     paysBase ? t.getExpAmount : 0, t.material});
}

// Runs the tier code with multipliers of 1, so the template's numbers come through unscaled, and
// takes the rewards straight from the template's dropper.
void EnemySpawnSystem::ResetTierValues(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate) {
    const auto* dropper = FindTemplateComponent<ItemDropperComponent>(enemyTemplate);
    const auto* human = FindTemplateComponent<HumanComponent>(enemyTemplate);
    TierValues values{1.0F,
                      1.0F,
                      1.0F,
                      dropper != nullptr ? dropper->dropMoneyAmount : 0,
                      dropper != nullptr ? dropper->dropExpAmount : 0,
                      std::nullopt};
    // A template without a look of its own leaves the renderers' materials as they were copied.
    if (human != nullptr && human->initMat != nullptr) values.look = human->initMat;
    ApplyTierValues(entity, enemyTemplate, values);
}

void EnemySpawnSystem::RestoreDropItems(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate) {
    if (const auto* original = FindTemplateComponent<ItemDropperComponent>(enemyTemplate)) {
        // Assignment replaces the whole list, which removes additions and refills an emptied one:
        // with two template drops, a former boss holding three goes back to two.
        DropperOf(entity).otherDropItems = original->otherDropItems;
    }
}

void EnemySpawnSystem::ResetPooledCopy(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate) {
    auto* hp = entity.GetComponent<HitpointComponent>();
    const auto* originalHP = FindTemplateComponent<HitpointComponent>(enemyTemplate);
    // Gauge, AI state and body are each restored only when copy and template both have the part,
    // so enemies built without one of them pass through.
    if (hp != nullptr && originalHP != nullptr) hp->showHPGauge = originalHP->showHPGauge;
    RestoreDropItems(entity, enemyTemplate);
    entity.gameObject->SetLayer(enemyTemplate.Layer());
    auto* ai = entity.GetComponent<AIInputComponent>();
    const auto* originalAI = FindTemplateComponent<AIInputComponent>(enemyTemplate);
    if (ai != nullptr && originalAI != nullptr) {
        // Copies from the random spawners never run the drop-in, which sets Idle itself, so for
        // them this is the step that clears a Dead state.
        ai->state = originalAI->state;
        ai->enable = originalAI->enable;
    }
    const auto* move = entity.GetComponent<MoveComponent>();
    const auto* originalMove = FindTemplateComponent<MoveComponent>(enemyTemplate);
    if (move != nullptr && move->rigidbody != nullptr && originalMove != nullptr &&
        originalMove->rigidbody != nullptr) {
        // The drop-in switches kinematic off for the fall, so a reused copy gets the template's
        // setting back here.
        move->rigidbody->SetKinematic(originalMove->rigidbody->IsKinematic());
    }
    // Only a walking enemy ever takes a tier (the drop-in gives one); anything else keeps its values.
    if (ai != nullptr && ai->navMeshAgent != nullptr) ResetTierValues(entity, enemyTemplate);
}

void EnemySpawnSystem::SetupBoss(Tessel::Entity& entity) {
    // The gem goes into this entity's own list and the template's stays as it is. It has to be
    // added after RestoreDropItems, which would overwrite it, and a second call would add a second
    // gem.
    DropperOf(entity).otherDropItems.emplace_back(Resources().itemType_Gem, 1, 1.0F);
}

}  // namespace kro::Battle

// Tier application and boss set-up (EnemySpawnSystem::ApplyTier, SetupBoss).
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
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::Battle {

namespace {

// The untouched component at a fixed position of the template's list; a
// template that breaks the layout is a content error naming the template.
template <class T>
const T& TemplateComponent(const platform::SceneObject& enemyTemplate, int index) {
    const auto* holder = enemyTemplate.GetComponent<EntityComponent>();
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

ItemDropperComponent& DropperOf(const Tessel::Entity& entity) {
    auto* dropper = entity.GetComponent<ItemDropperComponent>();
    if (dropper == nullptr) {
        throw std::logic_error("enemy \"" + entity.gameObject->name + "\" has no ItemDropperComponent");
    }
    return *dropper;
}

int Scaled(float multiplier, int value) {
    return static_cast<int>(multiplier * static_cast<float>(value));
}

// Tier materials are content assets that live for the process; renderers take
// them through a pointer that owns nothing.
std::shared_ptr<platform::Material> SharedLook(const platform::Material* material) {
    return {std::shared_ptr<platform::Material>{}, const_cast<platform::Material*>(material)};
}

}  // namespace

void EnemySpawnSystem::ApplyTier(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate,
                                 int tier) {
    const auto tiers = Resources().enemyDefinition->enemyTierDefinitions();
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size()) {
        throw std::out_of_range("enemy tier " + std::to_string(tier) + " does not exist (there are " +
                                std::to_string(tiers.size()) + ")");
    }
    const kro::Common::TierDefinition& t = tiers[static_cast<std::size_t>(tier)];

    const auto& templateHP = TemplateComponent<HitpointComponent>(enemyTemplate, COMPONENTINDEX_HITPOINT);
    HitpointComponent& hp = *entity.GetComponent<HitpointComponent>();
    hp.maxHP = Scaled(t.hpMultiplier, templateHP.maxHP);
    hp.currentHP = hp.maxHP;

    ItemDropperComponent& dropper = DropperOf(entity);
    dropper.dropMoneyAmount = dropper.isDropBaseItems ? t.getMoneyAmount : 0;
    dropper.dropExpAmount = dropper.isDropBaseItems ? t.getExpAmount : 0;

    const auto& templateAI = TemplateComponent<AIInputComponent>(enemyTemplate, COMPONENTINDEX_AIINPUT);
    entity.GetComponent<AIInputComponent>()->attackStatus.power =
        Scaled(t.attackMultiplier, templateAI.attackStatus.power);

    if (auto* attacker = entity.GetComponent<AttackerComponent>()) {
        const auto& templateAttacker =
            TemplateComponent<AttackerComponent>(enemyTemplate, COMPONENTINDEX_ATTACK);
        attacker->attackStatus.power = Scaled(t.attackMultiplier, templateAttacker.attackStatus.power);
    }
    if (auto* move = entity.GetComponent<MoveComponent>()) {
        move->moveSpeed = TemplateComponent<MoveComponent>(enemyTemplate, COMPONENTINDEX_MOVE).moveSpeed *
                          t.speedMultipllier;
    }
    if (auto* human = entity.GetComponent<HumanComponent>()) {
        human->initMat = SharedLook(t.material);
        for (platform::SkinnedMeshRenderer* renderer : human->renderers)
            renderer->SetSharedMaterial(human->initMat);
    }
}

void EnemySpawnSystem::RestoreDropItems(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate) {
    const auto& components = enemyTemplate.GetComponent<EntityComponent>()->components;
    for (const auto& component : components) {
        if (const auto* original = dynamic_cast<const ItemDropperComponent*>(component.get())) {
            DropperOf(entity).otherDropItems = original->otherDropItems;
            return;
        }
    }
}

void EnemySpawnSystem::SetupBoss(Tessel::Entity& entity) {
    DropperOf(entity).otherDropItems.emplace_back(Resources().itemType_Gem, 1, 1.0F);
}

}  // namespace kro::Battle

/*
 * Creates, colours and toggles the auras of weapon entities in response to game events. A spawn
 * runs SetupAura, which makes the auras if the entity has none and then shows them only in the
 * shop. The later events merely switch the root objects of those auras, so the emitter choice and
 * colours set at spawn remain valid until the next spawn.
 */
#include "backpack/aura/WeaponAuraSystem.h"

#include "backpack/GameStat.h"
#include "backpack/SceneAccess.h"
#include "backpack/aura/AuraEffect.h"
#include "backpack/aura/WeaponAuraComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "data/master/ResourcesData.h"
#include "framework/Entity.h"
#include "framework/backpack/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace kro::BackPack {

void WeaponAuraSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupAura(entity); });
    gameEvent->onRemovedEntity.Append([](Tessel::Entity& entity) { ShowAuras(entity, false); });
    gameEvent->onWeaponTouchBegin.Append(
        [](GridWeaponComponent& weapon) { ShowAuras(*weapon.owner(), false); });
    gameEvent->onWeaponReverseShopPosition.Append(
        [](GridWeaponComponent& weapon) { ShowAuras(*weapon.owner(), true); });
}

void WeaponAuraSystem::ShowAuras(Tessel::Entity& entity, bool shown) {
    if (const auto* aura = entity.GetComponent<WeaponAuraComponent>()) aura->ShowAuras(shown);
}

// Runs on every spawn, including that of a pooled entity whose auras date from an earlier use, so
// each path for an unsuitable weapon hides them explicitly. Entities lacking either component are
// ignored.
void WeaponAuraSystem::SetupAura(Tessel::Entity& entity) {
    auto* aura = entity.GetComponent<WeaponAuraComponent>();
    const auto* weapon = entity.GetComponent<GridWeaponComponent>();
    if (aura == nullptr || weapon == nullptr) return;
    // A weapon without a status counts as tier 1 and so shows no aura.
    const int tier = weapon->itemStatus ? weapon->itemStatus->tier : 1;
    if (tier <= 1) {
        aura->ShowAuras(false);
        return;
    }
    // Happens before the shop check, so a weapon spawned elsewhere also gets its auras, which are
    // then hidden until they are needed.
    if (aura->auraEffects.empty()) CreateAuras(*aura, *weapon, tier);
    if (weapon->putState != WeaponState::Shop) {
        aura->ShowAuras(false);
        return;
    }
    const auto& resources = Resources();
    // The tables are indexed from zero, so tier 2 reads entry 1.
    const auto tierIndex = static_cast<std::size_t>(tier - 1);
    if (tierIndex >= resources.auraColors.size()) return;
    // A tier with a colour but no gradient fades its particles in plain white.
    static const platform::Gradient kWhite;
    const platform::Gradient& gradient =
        tierIndex < resources.auraGradients.size() && resources.auraGradients[tierIndex] != nullptr
            ? *resources.auraGradients[tierIndex]
            : kWhite;
    for (AuraEffect* effect : aura->auraEffects) {
        // Two levels are switched: the root object, which ShowAuras may have hidden, and the
        // single emitters, whose fire part depends on the tier of this spawn.
        effect->Object().SetActive(true);
        effect->SetActive(true, tier);
        effect->SetColor(resources.auraColors[tierIndex], gradient);
    }
}

// Makes one aura per target renderer as a child of the weapon's object and records it in the
// component, which is what keeps SetupAura from making more.
void WeaponAuraSystem::CreateAuras(WeaponAuraComponent& aura, const GridWeaponComponent& weapon, int tier) {
    if (gameStat->auraEffectPrefab == nullptr) return;
    platform::SceneObject& weaponObject = *weapon.owner()->gameObject;
    const platform::Quat weaponRotation = weaponObject.GetTransform().Rotation();
    for (platform::MeshRenderer* renderer : aura.targetRenderers) {
        if (renderer == nullptr) continue;
        platform::SceneObject& copy = platform::Instantiate(*gameStat->auraEffectPrefab, &weaponObject);
        platform::Transform& transform = copy.GetTransform();
        // Clears whatever placement the template carries, so the aura coincides with the weapon's
        // own origin, rotation and scale.
        transform.localPosition = {0, 0, 0};
        transform.localRotation = platform::Quat(1, 0, 0, 0);
        transform.localScale = {1, 1, 1};
        auto* effect = copy.GetComponent<AuraEffect>();
        if (effect == nullptr) continue;
        const platform::Transform& rendererTransform = renderer->Object().GetTransform();
        const float xScale = rendererTransform.LossyScale().x;
        // Converts the offset from weapon space to world space and then into the renderer's local
        // space. The length is divided by the renderer's scale so that it stays the same in the
        // world: -0.025 * 10 gives -0.25, and a scale of 2 makes it -0.125. Only the x scale is
        // read, which presumes uniform scaling, and a zero scale is replaced by 1 to avoid
        // dividing by it.
        const platform::Vec3 shapeOffset = glm::inverse(rendererTransform.Rotation()) * weaponRotation *
                                           (offset * pivotScale / (xScale != 0 ? xScale : 1.0F));
        for (const AuraEffectData& data : effect->auraEffectParticles) {
            if (data.particle == nullptr) continue;
            // The particles are emitted from the shape of the weapon's own mesh, so the renderer
            // must outlive the aura.
            data.particle->shape.kind = platform::ParticleShapeKind::MeshRenderer;
            data.particle->shape.meshRenderer = renderer;
            data.particle->shape.position = shapeOffset;
        }
        effect->SetActive(true, tier);
        aura.auraEffects.push_back(effect);
    }
}

}  // namespace kro::BackPack

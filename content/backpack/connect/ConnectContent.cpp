/*
 * Builds the connector and aura templates on demand and fills the resources record with the
 * per-tier lists. The template builders ask the TemplateLibrary by name first and return what is
 * already there, while the gradients live in a static array filled tier by tier.
 * InstallConnectResources ties these together and then adds an aura component to the items' weapon
 * templates. The aura effect template is fetched separately through AuraEffectTemplate. The record
 * stores plain pointers to templates and gradients, so those objects must stay where they are.
 */
#include "content/backpack/connect/ConnectContent.h"

#include <array>
#include <string>

#include "backpack/aura/AuraEffect.h"
#include "backpack/aura/WeaponAuraComponent.h"
#include "backpack/connect/GridConnectComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "content/TemplateLibrary.h"
#include "content/backpack/BackPackKit.h"
#include "content/backpack/BackPackTemplates.h"
#include "framework/backpack/EntityComponent.h"
#include "platform/render/Gradient.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace kro::content::backpack {
namespace {

using BackPack::AuraEffectType;
using BackPack::EntityComponent;

// Adds a child object with an emitter and registers it with the effect under its type. The effect
// keeps a raw pointer to the emitter, so the child must stay in the tree as long as the effect
// uses it.
platform::ParticleEmitter& AddEmitter(platform::SceneObject& root, BackPack::AuraEffect& effect,
                                      AuraEffectType type, std::string name) {
    platform::SceneObject& child = root.CreateChild(std::move(name));
    auto& emitter = child.AddComponent<platform::ParticleEmitter>();
    emitter.shape.kind = platform::ParticleShapeKind::MeshRenderer;
    effect.auraEffectParticles.push_back({type, &emitter});
    return emitter;
}

// The tier's gradient: the tier colour fading out over a particle's life.
const platform::Gradient& AuraGradient(int tier) {
    static std::array<platform::Gradient, kDecoratedTiers> gradients;
    // Tiers count from 1, so only 1 to kDecoratedTiers are valid; there is no range check here.
    platform::Gradient& gradient = gradients[static_cast<std::size_t>(tier - 1)];
    // A gradient without colour stops has not been requested yet; once set, it is returned
    // unchanged.
    if (gradient.ColorStops().empty()) {
        const platform::Rgba colour = TierColour(tier);
        // The colour runs from the tier colour to white while the opacity drops from 0.9 to 0.
        gradient.SetStops({{colour, 0}, {{1, 1, 1, 1}, 1}}, {{0.9F, 0}, {0, 1}});
    }
    return gradient;
}

// The aura hugs the weapon's body blocks (not their caps).
void AttachWeaponAura(platform::SceneObject& weaponTemplate) {
    auto* holder = weaponTemplate.GetComponent<EntityComponent>();
    // The check for an existing aura keeps a second install, or two items sharing one template,
    // from adding the component and its renderers twice.
    if (holder == nullptr || holder->Find<BackPack::WeaponAuraComponent>() != nullptr) return;
    auto* weapon = holder->Find<BackPack::GridWeaponComponent>();
    // Leaving before Emplace keeps templates without a grid weapon free of an empty aura.
    if (weapon == nullptr) return;
    auto& aura = holder->Emplace<BackPack::WeaponAuraComponent>();
    for (platform::Renderer* renderer : weapon->weaponRenderers) {
        auto* mesh = dynamic_cast<platform::MeshRenderer*>(renderer);
        // The object name is the only thing that separates body blocks from other meshes, so it
        // must match the name the weapon templates give them.
        if (mesh != nullptr && mesh->Object().name == "Block") aura.targetRenderers.push_back(mesh);
    }
}

}  // namespace

platform::SceneObject& GridConnectTemplate(int tier) {
    // The tier is part of the library key, so each tier gets its own template, such as
    // "BackPack/GridConnect_T3" for tier 3.
    const std::string name = "BackPack/GridConnect_T" + std::to_string(tier);
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find(name)) return *existing;
    platform::SceneObject& root = library.Create(name);
    root.SetLayer(kStageLayer);
    auto& connect = root.AddComponent<EntityComponent>().Emplace<BackPack::GridConnectComponent>();
    // Square, so one piece covers a seam along either axis; no collider, so rays pass through it.
    connect.graphic =
        &AddBox(root, "Bridge", {0, 0.03F, 0}, {0.34F, 0.06F, 0.34F}, TierColour(tier)).Object();
    return root;
}

platform::SceneObject& AuraEffectTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find("BackPack/AuraEffect")) return *existing;
    platform::SceneObject& root = library.Create("BackPack/AuraEffect");
    root.SetLayer(kShopLayer);
    auto& effect = root.AddComponent<BackPack::AuraEffect>();

    platform::ParticleEmitter& glow = AddEmitter(root, effect, AuraEffectType::Glow, "Glow");
    // Rate times lifetime gives about 14 glow particles alive at once, and at this speed each
    // drifts only 0.03 units, so they stay close to the weapon.
    glow.rate = 24;
    glow.lifetime = 0.6F;
    glow.speed = 0.05F;
    glow.size = 0.35F;

    platform::ParticleEmitter& spray = AddEmitter(root, effect, AuraEffectType::Particle, "Particle");
    // About 14 particles alive again, but small and travelling up to 0.6 units, so they read as
    // single sparks.
    spray.rate = 12;
    spray.lifetime = 1.2F;
    spray.speed = 0.5F;
    spray.size = 0.08F;
    // Colour over lifetime is switched on without setting stops here, whereas the fire below
    // brings its own gradient.
    spray.colorOverLifetimeEnabled = true;

    platform::ParticleEmitter& fire = AddEmitter(root, effect, AuraEffectType::Fire, "Fire");
    fire.rate = 30;
    fire.lifetime = 0.5F;
    fire.speed = 0.9F;
    fire.size = 0.14F;
    fire.startColor = {1.0F, 0.55F, 0.1F, 1};
    fire.colorOverLifetimeEnabled = true;
    // Yellow darkens to red while the opacity falls to 0, so a flame particle is invisible when
    // its life ends.
    fire.colorOverLifetime.SetStops({{{1.0F, 0.85F, 0.3F, 1}, 0}, {{0.8F, 0.15F, 0.05F, 1}, 1}},
                                    {{1, 0}, {0, 1}});
    return root;
}

void InstallConnectResources(Common::ResourcesData& resources) {
    // The lists are filled by appending, so they are emptied first; otherwise a repeated install
    // would add a second set of tiers.
    resources.gridConnectPrefab.clear();
    resources.auraColors.clear();
    resources.auraGradients.clear();
    for (int tier = 1; tier <= kDecoratedTiers; ++tier) {
        // One entry per list and pass keeps the three lists in step: tier 3 is index 2 in each.
        resources.gridConnectPrefab.push_back(&GridConnectTemplate(tier));
        resources.auraColors.push_back(TierColour(tier));
        resources.auraGradients.push_back(&AuraGradient(tier));
    }
    // Empty entries and items without a weapon template are skipped.
    for (const auto& item : resources._itemStatuses) {
        if (item && item->gridWeaponPrefab != nullptr) AttachWeaponAura(*item->gridWeaponPrefab);
    }
}

}  // namespace kro::content::backpack

/*
 * Checks which aura emitters a backpack weapon shows, by tier and by what happens to it. Weapons
 * are spawned through DecorationScene with WeaponAuraSystem running, events are raised by hand,
 * and the emitters' visibility and colours are read back. Spawning sets the auras up, picking up
 * or removing hides them, and the return to the shop shows them again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backpack/aura/AuraEffect.h"
#include "backpack/aura/WeaponAuraComponent.h"
#include "backpack/aura/WeaponAuraSystem.h"
#include "content/backpack/connect/ConnectContent.h"
#include "framework/Entity.h"
#include "framework/backpack/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEmitter.h"
#include "tests/backpack/connect/DecorationScene.h"

namespace kro::BackPack {
namespace {

class WeaponAura : public testing::DecorationScene {
protected:
    void SetUp() override {
        DecorationScene::SetUp();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<WeaponAuraSystem>());
        Build(std::move(systems));
    }

    static const WeaponAuraComponent& Aura(const GridWeaponComponent& weapon) {
        return *weapon.owner()->GetComponent<WeaponAuraComponent>();
    }

    // Which kinds of emitter are shown on the weapon (its aura object shown too).
    static std::vector<AuraEffectType> Shown(const GridWeaponComponent& weapon) {
        std::vector<AuraEffectType> shown;
        for (const AuraEffect* effect : Aura(weapon).auraEffects) {
            for (const AuraEffectData& data : effect->auraEffectParticles) {
                // Visibility is asked through the hierarchy, so an emitter that is itself active
                // under a hidden aura object counts as hidden. The result follows the order of the
                // effect's list, which the expected vectors must match.
                if (data.particle->Object().ActiveInHierarchy()) shown.push_back(data.type);
            }
        }
        return shown;
    }

    const Shape cell{{0, 0}};
};

using Types = std::vector<AuraEffectType>;

TEST_F(WeaponAura, AShopWeaponShowsGlowAndParticlesFromTierTwoAndFireFromTierFour) {
    struct Case {
        int tier;
        Types shown;
    };
    const std::vector<Case> cases{
        {1, {}},
        {2, {AuraEffectType::Glow, AuraEffectType::Particle}},
        {3, {AuraEffectType::Glow, AuraEffectType::Particle}},
        {4, {AuraEffectType::Glow, AuraEffectType::Particle, AuraEffectType::Fire}},
    };
    for (const Case& c : cases) {
        // Spawned in the default Shop state, the one in which auras are visible. No earlier weapon
        // is removed, so the cases do not hand an entity on to each other.
        GridWeaponComponent& weapon = SpawnWeapon(c.tier, {cell});
        EXPECT_EQ(Shown(weapon), c.shown) << "tier " << c.tier;
        // Tier 1 gets no aura object at all, rather than a hidden one. The fixture's template has
        // one target renderer, hence a single aura for the higher tiers.
        EXPECT_EQ(Aura(weapon).auraEffects.size(), c.tier > 1 ? 1U : 0U) << "one aura per target renderer";
    }
}

TEST_F(WeaponAura, TheAuraTakesTheTierColourAndGradientButFireKeepsItsOwn) {
    const GridWeaponComponent& weapon = SpawnWeapon(4, {cell});
    const AuraEffect& effect = *Aura(weapon).auraEffects.front();
    // The expected fire colour is read from the template, whose last emitter must therefore be the
    // fire one.
    const platform::Rgba fireColour = content::backpack::AuraEffectTemplate()
                                          .GetComponent<AuraEffect>()
                                          ->auraEffectParticles.back()
                                          .particle->startColor;
    for (const AuraEffectData& data : effect.auraEffectParticles) {
        switch (data.type) {
            case AuraEffectType::Glow:
                // Colours and gradients are indexed by tier minus one, so tier 4 uses entry 3.
                EXPECT_EQ(data.particle->startColor, resources.auraColors[3]);
                break;
            case AuraEffectType::Particle:
                EXPECT_EQ(data.particle->colorOverLifetime.Evaluate(0),
                          resources.auraGradients[3]->Evaluate(0));
                break;
            case AuraEffectType::Fire:
                EXPECT_EQ(data.particle->startColor, fireColour);
                break;
        }
    }
}

TEST_F(WeaponAura, APooledWeaponReusedForANewSlotKeepsItsOneSetOfAuras) {
    GridWeaponComponent& first = SpawnWeapon(3, {cell});
    // The aura's address and the child count are kept so that reuse can be told from a second aura
    // being made on the same weapon.
    const AuraEffect* made = Aura(first).auraEffects.front();
    const int children = first.owner()->transform->ChildCount();
    // Raising the removal event gives the entity back to the pool, which lets the next spawn
    // receive it again.
    Events().onRemovedEntity.Raise(*first.owner());

    GridWeaponComponent& again = SpawnWeapon(4, {cell});
    // The checks below mean something only if this is the same entity, so the test stops here when
    // it is not.
    ASSERT_EQ(&again, &first) << "the pool hands the same entity back";
    ASSERT_EQ(Aura(again).auraEffects.size(), 1U);
    EXPECT_EQ(Aura(again).auraEffects.front(), made);
    EXPECT_EQ(again.owner()->transform->ChildCount(), children);
    EXPECT_EQ(Shown(again).size(), 3U) << "now burning as tier 4";

    Events().onRemovedEntity.Raise(*again.owner());
    // The entity still carries its tier-4 aura. A tier-1 spawn needs none, so the old one has to
    // be hidden explicitly or it would go on burning.
    const GridWeaponComponent& plain = SpawnWeapon(1, {cell});
    EXPECT_TRUE(Shown(plain).empty()) << "a tier-1 weapon on the same entity hides the old auras";
}

TEST_F(WeaponAura, PickingUpHidesTheAuraAndFlyingBackToTheShopShowsIt) {
    GridWeaponComponent& weapon = SpawnWeapon(2, {cell});
    Events().onWeaponTouchBegin.Raise(weapon);
    EXPECT_TRUE(Shown(weapon).empty());
    Events().onWeaponReverseShopPosition.Raise(weapon);
    // Two is the full set for tier 2, glow and particles.
    EXPECT_EQ(Shown(weapon).size(), 2U);
    Events().onRemovedEntity.Raise(*weapon.owner());
    EXPECT_TRUE(Shown(weapon).empty());
}

TEST_F(WeaponAura, AWeaponSpawnedOutsideTheShopKeepsItsAuraHidden) {
    for (const WeaponState state : {WeaponState::BackPack, WeaponState::Temporary}) {
        // Tier 4 would show three emitters in the shop, so an empty list here comes from the state
        // and not from the tier.
        const GridWeaponComponent& weapon = SpawnWeapon(4, {cell}, state);
        EXPECT_EQ(Aura(weapon).auraEffects.size(), 1U) << "made, to be shown when it is back in a shop";
        EXPECT_TRUE(Shown(weapon).empty());
    }
}

}  // namespace
}  // namespace kro::BackPack

/*
 * Checks how a spawned copy gets its strength, look and rewards from a tier row, and how its drop
 * list is reset for each use. The functions under test are static and take the copy and its
 * template, so no systems or frames are needed. The template is the base for every calculation,
 * which lets a pooled copy be set up again and again with the same outcome. For a boss the drop
 * list has to be restored first and the gem added afterwards.
 */
#include <stdexcept>

#include "EnemyFixture.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "platform/render/Material.h"

namespace kro::Battle::testing {
namespace {

class EnemyTier : public EnemyFixture {
protected:
    EnemyTier() {
        // Tier 1's factors are chosen to give fractions with the template's whole numbers, so the
        // tests also pin down that results are cut off and not rounded: 1.5 * 7 = 10.5 becomes 10.
        definition._enemyTierDefinitions = {{plain, 1.0F, 1.0F, 1.0F, 3, 1}, {gold, 1.5F, 1.3F, 1.25F, 8, 3}};
        battle().itemType_Gem = gemType;
    }
    std::shared_ptr<platform::Material> plain = platform::Material::Create("Standard", {1, 1, 1, 1});
    std::shared_ptr<platform::Material> gold = platform::Material::Create("Standard", {1, 0.8F, 0, 1});
    const ItemType* gemType = reinterpret_cast<const ItemType*>(&gold);  // compared by identity only
};

TEST_F(EnemyTier, ScalesFromTheTemplateWithoutCompoundingOnReuse) {
    const EnemyParts parts = MakeEnemyTemplate("Grunt", 7, 2.0F, 4, 8);
    Tessel::Entity& enemy = Copy(*parts.root);
    // Repeats the setup on one copy, as the pool would. Scaling from the copy's own values would
    // give trunc(1.5 * 10) = 15 hit points in the second round instead of 10.
    for (int reuse = 0; reuse < 3; ++reuse) {
        EnemySpawnSystem::ApplyTier(enemy, *parts.root, 1);
        EXPECT_EQ(enemy.GetComponent<HitpointComponent>()->maxHP, 10) << "trunc(1.5 * 7)";
        EXPECT_EQ(enemy.GetComponent<HitpointComponent>()->currentHP, 10);
        EXPECT_EQ(enemy.GetComponent<AIInputComponent>()->attackStatus.power, 5) << "trunc(1.3 * 4)";
        EXPECT_EQ(enemy.GetComponent<AttackerComponent>()->attackStatus.power, 10) << "trunc(1.3 * 8)";
        EXPECT_FLOAT_EQ(enemy.GetComponent<MoveComponent>()->moveSpeed, 2.5F);
        EXPECT_EQ(enemy.GetComponent<ItemDropperComponent>()->dropMoneyAmount, 8);
        EXPECT_EQ(enemy.GetComponent<ItemDropperComponent>()->dropExpAmount, 3);
    }
    const HumanComponent& human = *enemy.GetComponent<HumanComponent>();
    // The material has to arrive in two places: the one the look component keeps as its initial
    // material and the one the renderer is showing.
    EXPECT_EQ(human.initMat.get(), gold.get());
    EXPECT_EQ(human.renderers.front()->SharedMaterial().get(), gold.get());

    // Goes from the stronger tier back to the plain one on the same copy, so any value left over
    // from tier 1 would show.
    EnemySpawnSystem::ApplyTier(enemy, *parts.root, 0);
    EXPECT_EQ(enemy.GetComponent<HitpointComponent>()->maxHP, 7)
        << "tier 0 with multipliers 1 gives the template's values";
    EXPECT_EQ(enemy.GetComponent<AttackerComponent>()->attackStatus.power, 8);
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveComponent>()->moveSpeed, 2.0F);
    EXPECT_EQ(parts.hp->maxHP, 7) << "the template itself is never touched";
}

TEST_F(EnemyTier, EnemyWithoutBaseDropsGetsNoMoneyOrExperience) {
    const EnemyParts parts = MakeEnemyTemplate("Shell");
    // Set on the template before the copy is made. Tier 1 would otherwise pay 8 money and 3
    // experience.
    parts.dropper->isDropBaseItems = false;
    Tessel::Entity& enemy = Copy(*parts.root);
    EnemySpawnSystem::ApplyTier(enemy, *parts.root, 1);
    EXPECT_EQ(enemy.GetComponent<ItemDropperComponent>()->dropMoneyAmount, 0);
    EXPECT_EQ(enemy.GetComponent<ItemDropperComponent>()->dropExpAmount, 0);
}

TEST_F(EnemyTier, TemplateBreakingTheLayoutOrAMissingTierIsRefused) {
    const EnemyParts parts = MakeEnemyTemplate("Grunt");
    Tessel::Entity& enemy = Copy(*parts.root);
    // There are two tiers, 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(EnemySpawnSystem::ApplyTier(enemy, *parts.root, 2), std::out_of_range);

    templates.push_back(platform::SceneObject::CreateDetached("Jumbled"));
    auto& holder = templates.back()->AddComponent<EntityComponent>();
    holder.Emplace<HitpointComponent>();  // position 0 should be the AI
    holder.Emplace<AIInputComponent>();
    Tessel::Entity& jumbled = Copy(*templates.back());
    try {
        // Tier 0 exists, so the exception can only be about the layout. It is caught by hand
        // because the message is checked too: it must name the template at fault.
        EnemySpawnSystem::ApplyTier(jumbled, *templates.back(), 0);
        FAIL() << "a jumbled template must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Jumbled"), std::string::npos) << error.what();
    }
}

TEST_F(EnemyTier, BossGemIsAddedOncePerSpawnAndNotCarriedIntoTheCopysNextUse) {
    const EnemyParts parts = MakeEnemyTemplate("Boss");
    // An ordinary drop with values unlike the gem's, so the two entries can be told apart.
    parts.dropper->otherDropItems.emplace_back(nullptr, 2, 0.5F);
    Tessel::Entity& enemy = Copy(*parts.root);
    auto& drops = enemy.GetComponent<ItemDropperComponent>()->otherDropItems;

    // Restoring replaces the copy's list with the template's single entry and the boss setup
    // appends the gem, making 2. In the opposite order the gem would be lost, and without
    // restoring the second round would end with 3.
    EnemySpawnSystem::RestoreDropItems(enemy, *parts.root);
    EnemySpawnSystem::SetupBoss(enemy);
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops.back().itemType, gemType);
    EXPECT_EQ(drops.back().dropNum, 1);
    EXPECT_FLOAT_EQ(drops.back().dropRateAgainst1Item, 1.0F);

    EnemySpawnSystem::RestoreDropItems(enemy, *parts.root);
    EnemySpawnSystem::SetupBoss(enemy);
    EXPECT_EQ(drops.size(), 2U) << "a reused boss still drops one gem";

    drops.clear();  // what the floor's time-out does to enemies still alive
    EnemySpawnSystem::RestoreDropItems(enemy, *parts.root);
    ASSERT_EQ(drops.size(), 1U) << "a reused plain enemy gets its own drops back";
    EXPECT_EQ(drops.front().dropNum, 2);
}

}  // namespace
}  // namespace kro::Battle::testing

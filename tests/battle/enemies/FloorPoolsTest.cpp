/*
 * Checks how a floor's need for pooled copies is worked out and how the pools are filled before
 * the fight. FloorPoolNeeds turns the spawn schedule, the random spawners and the drop tables into
 * a list of originals with copy counts, and FillPools makes those copies through the spawn hook in
 * functions. The tests assign that hook to a local EntityPool and then look inside the pool.
 * Filled copies stay inactive and unannounced until the fight spawns them, yet the room and the
 * helper entities they will need are already there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EnemyFixture.h"
#include "battle/Groups.h"
#include "battle/components/AttackerComponent.h"
#include "battle/enemies/FloorPools.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/items/ItemType.h"
#include "framework/EntityPool.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace kro::Battle::testing {
namespace {

// Holds two enemy templates with different drops, so that each source of a need can be counted
// apart: money and orbs from both enemies, gems from the chaser, and potions, rocks and heal
// flashes from the thrower.
class FloorPoolsTest : public EnemyFixture {
protected:
    FloorPoolsTest() {
        chaser = MakeEnemyTemplate("Chaser").root;
        thrower = MakeEnemyTemplate("Thrower").root;
        money = Pickup("Money");
        orb = Pickup("Orb");
        gem = Pickup("Gem");
        battle().itemType_Money = Single(money);
        battle().itemType_Exp = Single(orb);
        // Two rolls for a gem on each chaser, a potion of one of two looks on each thrower.
        DropperOf(*chaser).otherDropItems = {{Single(gem), 2, 0.5F}};
        potionA = Pickup("PotionA");
        potionB = Pickup("PotionB");
        auto potion = std::make_unique<ItemType>();
        potion->itemPrefab.Emplace<ItemType::Random>().prefabs = {potionA, potionB};
        // The drop table takes the raw pointer before the ownership moves into types on the next
        // line; moving a unique_ptr leaves the object at its address, so the pointer stays valid.
        DropperOf(*thrower).otherDropItems = {{potion.get(), 1, 1.0F}};
        types.push_back(std::move(potion));
        rock = Pickup("Rock");
        healFlash = Pickup("HealFlash");
        // Only one of the two looks heals, so the heal flash has to be counted from potionA's
        // copies and not from both looks together.
        potionA->GetComponent<EntityComponent>()
            ->Emplace<DropItemComponent>()
            .itemGetAttribute.Emplace<Item_FixedHeal>();
        battle().healEffectPrefab = healFlash;
        thrower->GetComponent<EntityComponent>()
            ->Find<AIInputComponent>()
            ->attackPattern.emplace_back()
            .Emplace<ObjectThrow>()
            .throwObjectPrefab = rock;
        // With 30 s of battle, a spawner that rolls every 10 s gets three rolls; the 2 + 3 sums
        // below rest on this value.
        floor.battleTime = 30.0F;
    }

    // Searches the component list by dynamic type and throws if no dropper is found, so a changed
    // enemy template fails here with a clear message and not through a null reference.
    static ItemDropperComponent& DropperOf(const platform::SceneObject& enemy) {
        for (const auto& component : enemy.GetComponent<EntityComponent>()->components) {
            if (auto* dropper = dynamic_cast<ItemDropperComponent*>(component.get())) return *dropper;
        }
        throw std::logic_error("no dropper");
    }
    // The template is owned by templates and lives on the heap, so the returned pointer survives
    // later growth of that vector.
    platform::SceneObject* Pickup(const char* name) {
        templates.push_back(platform::SceneObject::CreateDetached(name));
        templates.back()->AddComponent<EntityComponent>();
        return templates.back().get();
    }
    // As with Pickup, types keeps the object alive; drop tables and battle settings hold plain
    // pointers to it, so it must not be removed while they are in use.
    const ItemType* Single(const platform::SceneObject* prefab) {
        types.push_back(std::make_unique<ItemType>());
        types.back()->itemPrefab.Emplace<ItemType::Single>().prefab = prefab;
        return types.back().get();
    }
    // Spawn time, tier and health bar are left at neutral values because these tests vary just the
    // enemy and the number of it in the set.
    static SpawnQueueItem Release(int enemyID, int spawnCount) {
        return {0.0F, {"set", enemyID, spawnCount, 1.0F}, 0, false};
    }
    // Returns the count of the first match, so a second row for the same original would not show
    // up here; the size check in the test that uses this catches such a duplicate.
    [[nodiscard]] int Needed(const std::vector<PoolNeed>& needs,
                             const platform::SceneObject* original) const {
        for (const PoolNeed& need : needs) {
            if (need.original == original) return need.copies;
        }
        return 0;
    }

    platform::SceneObject* chaser = nullptr;
    platform::SceneObject* thrower = nullptr;
    platform::SceneObject* money = nullptr;
    platform::SceneObject* orb = nullptr;
    platform::SceneObject* gem = nullptr;
    platform::SceneObject* potionA = nullptr;
    platform::SceneObject* potionB = nullptr;
    platform::SceneObject* rock = nullptr;
    platform::SceneObject* healFlash = nullptr;
    std::vector<std::unique_ptr<ItemType>> types;
    kro::Common::FloorData floor;
};

TEST_F(FloorPoolsTest, NeedsCoverEveryReleasedEnemyAndEverythingItCanDrop) {
    platform::SceneObject* const enemies[] = {chaser, thrower};
    // A pack of five chasers and a single one, two throwers; a random spawner of throwers every 10 s.
    const std::vector<SpawnQueueItem> schedule = {Release(0, 5), Release(0, 1), Release(1, 1), Release(1, 1)};
    // The last value, 0.5, does not halve the need: the full three rolls are expected, because a
    // lucky floor could use them all.
    floor.spawnEnemies = {{thrower, 10.0F, 1.0F, 1, 1, 0.5F}};
    const std::vector<PoolNeed> needs = FloorPoolNeeds(schedule, enemies, floor, battle());

    struct Case {
        const platform::SceneObject* original;
        int copies;
    };
    // A thrower's rocks: the one in hand and the last one, still lying. A flash for each potion that heals.
    const Case cases[] = {
        {chaser, 6},      {thrower, 2 + 3}, {money, 11},         {orb, 11},          {gem, 6 * 2},
        {potionA, 2 + 3}, {potionB, 2 + 3}, {rock, 2 * (2 + 3)}, {healFlash, 2 + 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Needed(needs, c.original), c.copies) << c.original->name;
    EXPECT_EQ(needs.size(), std::size(cases));
}

TEST_F(FloorPoolsTest, EnemiesOutsideTheListAndSpawnersThatNeverRollNeedNothing) {
    platform::SceneObject* const enemies[] = {chaser};
    // Two exclusions at once: enemy ID 3 lies past the one-entry list, and the spawner's last
    // value is 0, so its thrower adds neither itself nor its drops.
    floor.spawnEnemies = {{thrower, 10.0F, 1.0F, 1, 1, 0.0F}};
    EXPECT_TRUE(FloorPoolNeeds({Release(3, 4)}, enemies, floor, battle()).empty());
}

TEST_F(FloorPoolsTest, FilledPoolServesTheNeedsWithoutNewCopiesAndKeepsThemForTheNextFloor) {
    Tessel::EntityPool<EntityComponent> pool;
    functions.onSpawnEntityFromPool = [&pool](const EntityComponent& original) -> Tessel::Entity& {
        return pool.Spawn(original);
    };
    const std::vector<PoolNeed> needs = {{chaser, 4}, {money, 3}};
    FillPools(functions, *manager, needs);
    // Counts the copies the pool holds for one original, active or not, so a copy taken by the
    // fight still counts and a rise means that a new one was made.
    auto copies = [&pool](const platform::SceneObject* original) {
        const auto found = pool.Pool().find(original);
        return found == pool.Pool().end() ? 0 : static_cast<int>(found->second.size());
    };
    EXPECT_EQ(copies(chaser), 4);
    EXPECT_EQ(copies(money), 3);
    for (const auto& [original, list] : pool.Pool()) {
        for (const Tessel::Entity* entity : list)
            EXPECT_FALSE(entity->gameObject->ActiveSelf()) << original->name;
    }
    // The fight takes all four chasers: none is made anew.
    for (int i = 0; i < 4; ++i) Copy(*chaser);
    EXPECT_EQ(copies(chaser), 4);
    // A later floor that needs as many adds nothing.
    for (const Tessel::Entity* entity : pool.Pool().at(chaser)) entity->gameObject->SetActive(false);
    FillPools(functions, *manager, needs);
    EXPECT_EQ(copies(chaser), 4);
}

// The fight registers the copies as they spawn; every chunk a copy joins already has room for all of them,
// so the entity world reaching a new high of live enemies does not move a chunk's lists.
TEST_F(FloorPoolsTest, FilledPoolLeavesRoomInEveryChunkItsCopiesJoin) {
    Tessel::EntityPool<EntityComponent> pool;
    functions.onSpawnEntityFromPool = [&pool](const EntityComponent& original) -> Tessel::Entity& {
        return pool.Spawn(original);
    };
    FillPools(functions, *manager, {{chaser, 3}, {thrower, 2}});
    Tessel::ComponentChunk& enemies = manager->Chunk<EnemyGroup>();
    Tessel::ComponentChunk& hitpoints = manager->Chunk<HitPointGroup>();
    // The addresses are taken after the fill and before the first registration. A list that had to
    // grow would normally move its storage, so equal addresses afterwards show that the room was
    // reserved.
    const auto* enemyIndices = enemies.Groups().data();
    const auto* hitpointIndices = hitpoints.Groups().data();
    for (const platform::SceneObject* original : {chaser, chaser, chaser, thrower, thrower})
        events.onSpawnedEntity.Raise(pool.Spawn(*original->GetComponent<EntityComponent>()));
    EXPECT_EQ(enemies.GetEntityNumbers(), 5);
    EXPECT_EQ(hitpoints.GetEntityNumbers(), 5);
    EXPECT_EQ(enemies.Groups().data(), enemyIndices);
    EXPECT_EQ(hitpoints.Groups().data(), hitpointIndices);
}

// What a copy's first fight would otherwise make: its strike's hit-collider entity (made, but announced only
// at the first landing) and room on its renderer for both overlays.
TEST_F(FloorPoolsTest, FilledPoolPreparesEachCopyForItsFirstFight) {
    // The hand, the strike and the renderer go onto the template before the fill, because the
    // copies are cloned from it and later changes would not reach them.
    platform::SceneObject& hand = chaser->CreateChild("Hand");
    auto& handHolder = hand.AddComponent<EntityComponent>();
    handHolder.Emplace<AttackerComponent>().attackCollider =
        &hand.AddComponent<platform::SphereCollider>(0.3F);
    auto& strike = chaser->GetComponent<EntityComponent>()
                       ->Find<AIInputComponent>()
                       ->attackPattern.emplace_back()
                       .Emplace<MotionAttack>();
    strike.attackCollider = &handHolder;
    auto& look = chaser->AddComponent<platform::MeshRenderer>();
    look.sharedMaterials = {std::make_shared<platform::Material>(), std::make_shared<platform::Material>()};
    chaser->GetComponent<EntityComponent>()->Find<HitpointComponent>()->characterRenderer = &look;
    Tessel::EntityPool<EntityComponent> pool;
    functions.onSpawnEntityFromPool = [&pool](const EntityComponent& original) -> Tessel::Entity& {
        return pool.Spawn(original);
    };
    int announced = 0;
    // The counter is attached before the fill, so an announcement made too early, while the pool
    // is being filled, would push the total above 2.
    events.onSpawnedEntity.Append([&announced](Tessel::Entity& /*entity*/) { ++announced; });

    FillPools(functions, *manager, {{chaser, 2}});
    ASSERT_EQ(pool.Pool().at(chaser).size(), 2U);
    for (Tessel::Entity* copy : pool.Pool().at(chaser)) {
        // The cast is unchecked; it holds because the strike was the last pattern added to the
        // template, so back() is a MotionAttack in each copy.
        auto& copyStrike =
            static_cast<MotionAttack&>(*copy->GetComponent<AIInputComponent>()->attackPattern.back().Item());
        ASSERT_NE(copyStrike.attackCollider, &handHolder) << "the copy's own hand";
        EXPECT_NE(copyStrike.attackCollider->owner(), nullptr) << "its hit-collider entity is made";
        const auto* renderer = copy->GetComponent<HitpointComponent>()->characterRenderer;
        EXPECT_EQ(renderer->sharedMaterials.size(), 2U);
        // Two materials of its own plus two overlays make 4. The size stays 2, as the overlays are
        // not there yet.
        EXPECT_GE(renderer->sharedMaterials.capacity(), 4U) << "room for the flash and the aura";
        // The first landing announces the hit collider, once, with the entity made in advance.
        Tessel::Entity* made = copyStrike.attackCollider->owner();
        copyStrike.InitializeAttack(items, *copy->GetComponent<AIInputComponent>());
        // The second call stands for a later landing: it must reuse the same entity and must not
        // announce it again, which the total of one per copy checks.
        copyStrike.InitializeAttack(items, *copy->GetComponent<AIInputComponent>());
        EXPECT_EQ(copyStrike.attackCollider->owner(), made);
        EXPECT_EQ(copyStrike.attackColliderEntity, made->GetComponent<AttackerComponent>());
    }
    EXPECT_EQ(announced, 2) << "each copy's hit collider, at its first landing only";
}

TEST_F(FloorPoolsTest, WithoutAPoolNothingIsMade) {
    // No pool hook is assigned in this test, so FillPools has to do nothing; copies made without a
    // pool would show up as new root objects in the scene.
    const std::size_t before = engine.Current().Roots().size();
    FillPools(functions, *manager, {{chaser, 3}});
    EXPECT_EQ(engine.Current().Roots().size(), before);
}

}  // namespace
}  // namespace kro::Battle::testing

// Drops and pickup with the shipped pickup templates: what a kill drops, what
// a touch grants, the floor-clear sweep, the boss's gem and the time-out.
#include <vector>

#include "../BattleFixture.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemCollectorComponent.h"
#include "battle/items/ItemDropSystem.h"
#include "battle/items/ItemGetters.h"
#include "battle/rewards/CurrencySystem.h"
#include "battle/rewards/ExperienceSystem.h"
#include "battle/systems/GameRuleSystem.h"
#include "battle/systems/HitpointSystem.h"
#include "content/CurrencyTypes.h"
#include "content/battle/BattleContent.h"
#include "content/battle/items/ItemContent.h"
#include "data/save/SaveData.h"
#include "framework/Entity.h"
#include "framework/battle/PoolSystem.h"
#include "framework/battle/TweenSystem.h"
#include "platform/physics/SphereCollider.h"

namespace kro::Battle::testing {
namespace {

// Runs the item, currency and experience systems and records what they announce: the event
// listeners added in Start fill dropped, granted and removed. A test calls Start first, then makes
// enemies and kills them, then touches pickups or raises the floor clear.
class ItemDropSystemTest : public BattleFixture {
protected:
    ItemDropSystemTest() {
        content::battle::InstallBattleTemplates();
        const content::battle::BattleItemTypes& types = content::battle::ItemTypes();
        battle().itemType_Money = &types.money;
        battle().itemType_Exp = &types.exp;
        battle().itemType_Gem = &types.gem;
        battle().currencyType_Money = &content::MoneyType();
        battle().currencyTYpe_Gem = &content::GemType();
        // The first level needs 100 experience. The tests here collect at most 20, so no level-up
        // resets the amount and Exp() reads as the plain sum of the orbs.
        resources._stageDatas[0].playerLevelSetting.nextLevelRequire = {100, 200};
        // The clock matters only to the test that adds GameRuleSystem. It is kept short so that a
        // few frames run it out.
        resources._stageDatas[0].floorDatas[0].battleTime = 0.3F;
        auto& run = kro::Common::Singleton::Current()->saveData.mainGame;
        run.level = 1;
        run.expMax = 100;
        stat.stageData = &resources._stageDatas[0];
    }

    // Rules are extra systems placed ahead of the shared ones in the build list. Most tests pass
    // none and therefore run without the floor clock and without hit point handling; Kill raises
    // the death itself.
    template <class... Rules>
    void Start() {
        Build<Rules..., TweenSystem, PoolSystem, CurrencySystem, ExperienceSystem, ItemDropSystem>();
        // Player and enemy spawns can come through the same event, so the component check keeps
        // dropped to pickups only. The order of the list is the order of the drops, and tests rely
        // on it when they index it.
        events().onSpawnedEntity.Append([this](Tessel::Entity& entity) {
            if (auto* item = entity.GetComponent<DropItemComponent>()) dropped.push_back(item);
        });
        events().onGetItem.Append([this](Tessel::Entity&, DropItemComponent&) { ++granted; });
        // Removal is counted apart from granting because the two happen at different times: the
        // grant comes on touch, the removal at the end of the flight.
        events().onRemovedEntity.Append([this](Tessel::Entity& entity) {
            if (entity.GetComponent<DropItemComponent>() != nullptr) ++removed;
        });
        SpawnPlayer();
        master->InitializeAllSystem();
    }

    // Builds the player by hand. The collecting sphere sits on a child object as a trigger, and
    // itemGetCollider names it as the one collider a pickup accepts.
    void SpawnPlayer() {
        platform::SceneObject& object = engine.Current().CreateObject("Player");
        object.tag = "Player";
        object.AddComponent<platform::RigidBody>().SetKinematic(true);
        platform::SceneObject& collectorObject = object.CreateChild("ItemCollector");
        collector = &collectorObject.AddComponent<platform::SphereCollider>(1.8F);
        collector->SetTrigger(true);
        auto& listener = collectorObject.AddComponent<ColliderTriggerListener>();
        auto& holder = object.AddComponent<EntityComponent>();
        holder.Emplace<PlayerInputComponent>();
        holder.Emplace<HitpointComponent>().maxHP = 100;
        auto& items = holder.Emplace<ItemCollectorComponent>();
        items.itemGetCollider = collector;
        items.itemGetListener = &listener;
        // Raised last, once the collector's collider and listener are set, because listeners look
        // up an entity's components while they handle the spawn.
        events().onSpawnedEntity.Raise(holder.ToEntity());
    }

    // Overwrites both amounts on the dropper that Spawn provides, so a test controls the whole
    // reward. An amount of 0 means no pickup of that kind.
    Character Enemy(int money, int exp) {
        Character enemy = Spawn("Enemy", "Character", 10, true);
        auto* dropper = enemy.entity->GetComponent<ItemDropperComponent>();
        dropper->dropMoneyAmount = money;
        dropper->dropExpAmount = exp;
        return enemy;
    }
    // Announces the death without touching the hit points, so drops can be tested without a damage
    // step.
    void Kill(const Character& enemy) { events().onDead.Raise(*enemy.hp); }
    // Calls the pickup's trigger handler directly. No physics step or position is involved, and
    // the test decides which collider does the touching.
    void TouchPickup(const DropItemComponent& item, platform::Collider& other) {
        item.listener->OnTriggerEnter(other);
    }

    // Reads the amount held on this floor. The tests compare it with the collected sum, so they
    // depend on it starting at 0.
    int Amount(const kro::Common::CurrencyType& type) {
        return stat.currencies.GetElement(&type)->value.currentAmount;
    }
    int Money() { return Amount(content::MoneyType()); }
    int Gems() { return Amount(content::GemType()); }
    int Exp() const { return stat.exp.currentAmount; }

    std::vector<DropItemComponent*> dropped;
    int granted = 0;
    int removed = 0;
    platform::SphereCollider* collector = nullptr;
};

struct RewardCase {
    int money;
    int exp;
    std::size_t pickups;
};

// GoogleTest finds this function by its name and signature and uses it to print the parameter in
// test output.
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << "money " << c.money << ", exp " << c.exp;
}
class ItemDropRewardTest : public ItemDropSystemTest, public ::testing::WithParamInterface<RewardCase> {};

// With 25 money and 7 experience there must be two pickups, one holding the full 25 and one the
// full 7. Touching each once then has to give exactly those totals, and a kill worth nothing must
// drop nothing.
TEST_P(ItemDropRewardTest, AKillDropsOnePickupPerNonZeroRewardCarryingAllOfIt) {
    const RewardCase c = GetParam();
    Start();
    Kill(Enemy(c.money, c.exp));
    ASSERT_EQ(dropped.size(), c.pickups);
    for (const DropItemComponent* item : dropped) TouchPickup(*item, *collector);
    EXPECT_EQ(Money(), c.money);
    EXPECT_EQ(Exp(), c.exp);
    EXPECT_EQ(granted, static_cast<int>(c.pickups));
}
INSTANTIATE_TEST_SUITE_P(Rewards, ItemDropRewardTest,
                         ::testing::Values(RewardCase{25, 7, 2}, RewardCase{25, 0, 1}, RewardCase{0, 7, 1},
                                           RewardCase{0, 0, 0}));

TEST_F(ItemDropSystemTest, APickupTouchedTwiceGrantsOnceAndOtherCollidersGrantNothing) {
    Start();
    const Character enemy = Enemy(25, 0);
    Kill(enemy);
    ASSERT_EQ(dropped.size(), 1U);
    // The wrong collider goes first. It must grant nothing and also leave the pickup collectable,
    // or the touch that follows would fail.
    TouchPickup(*dropped[0], *enemy.damageCollider);
    EXPECT_EQ(Money(), 0) << "only the collector's own collider collects";
    TouchPickup(*dropped[0], *collector);
    TouchPickup(*dropped[0], *collector);
    EXPECT_EQ(Money(), 25);
    EXPECT_EQ(granted, 1);
    // The money has already been checked at this point: it is granted at the touch, while the
    // entity stays until its flight ends.
    Frame(8);  // the 0.8 s flight
    EXPECT_EQ(removed, 1);
}

TEST_F(ItemDropSystemTest, TheFloorClearSweepGrantsEveryPickupLeftExactlyOnce) {
    Start();
    Kill(Enemy(10, 3));
    Kill(Enemy(20, 4));
    ASSERT_EQ(dropped.size(), 4U);
    // The first drop is the first enemy's money, so this touch gives 10. The sweep then adds the
    // other 20 money and 3 + 4 experience, making four grants in all.
    TouchPickup(*dropped[0], *collector);  // already flying: the sweep leaves it alone
    EXPECT_EQ(Money(), 10);
    events().onGameCleared.Raise();
    EXPECT_EQ(Money(), 30);
    EXPECT_EQ(Exp(), 7);
    EXPECT_EQ(granted, 4);
    Frame(8);
    EXPECT_EQ(removed, 4);
    // A second clear finds no pickups left, so none of the totals may move.
    events().onGameCleared.Raise();
    Frame(8);
    EXPECT_EQ(Money(), 30);
    EXPECT_EQ(granted, 4);
    EXPECT_EQ(removed, 4);
}

TEST_F(ItemDropSystemTest, ABossDropsItsGemBesideItsRewards) {
    Start();
    const Character boss = Enemy(50, 20);
    EnemySpawnSystem::SetupBoss(*boss.entity);
    Kill(boss);
    ASSERT_EQ(dropped.size(), 3U);
    // The gem comes after the money and the experience in drop order, hence index 2.
    EXPECT_NE(dynamic_cast<Item_Gem*>(dropped[2]->itemGetAttribute.Item()), nullptr);
    events().onGameCleared.Raise();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Exp(), 20);
}

// Here the death comes from the real systems and not from Kill. The clock runs out, the enemy
// dies, and the listener below has taken the systems out, so the death must leave no pickups
// behind.
TEST_F(ItemDropSystemTest, EnemiesKilledAtTimeOutDropNothing) {
    Start<GameRuleSystem, HitpointSystem>();
    const Character enemy = Enemy(25, 5);
    // Adds a gem to the enemy's drops, so the empty result also covers the extra drop list and not
    // just money and experience.
    enemy.entity->GetComponent<ItemDropperComponent>()->otherDropItems.emplace_back(battle().itemType_Gem, 1,
                                                                                    1.0F);
    const DamageLog log(events());
    // The battle's entry behaviour ends the floor like this: the main systems leave the update.
    events().onGameCleared.Append([this] {
        // The systems are copied into a separate vector first, so the removal does not read from
        // the list it is changing.
        master->RemoveSystem(std::vector<AGameSystem*>(master->Systems().begin(), master->Systems().end()));
    });
    Frame(4);  // past the 0.3 s clock
    // This has to hold before the checks below mean anything: if the enemy had survived, an empty
    // drop list would prove nothing.
    ASSERT_EQ(log.deaths, std::vector<HitpointComponent*>{enemy.hp}) << "the time-out killed the enemy";
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Gems(), 0);
}

}  // namespace
}  // namespace kro::Battle::testing

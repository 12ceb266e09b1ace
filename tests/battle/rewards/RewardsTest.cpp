/*
 * Checks how collected items and battle events change the floor's currencies, the experience level
 * and the run's result counters. The fixture writes a run into the save data, and
 * InitializeAllSystem carries it into stat. From there the tests grant items or raise events and
 * read both sides, because some values live in stat and are also written back to the run. The
 * order in the constructor matters: the run and stage values must be in place before the systems
 * are initialised.
 */
#include "../BattleFixture.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/rewards/CurrencySystem.h"
#include "battle/rewards/ExperienceSystem.h"
#include "battle/rewards/ResultCountSystem.h"
#include "battle/systems/HitpointSystem.h"
#include "data/currency/CurrencyType.h"
#include "data/save/SaveData.h"
#include "framework/Entity.h"

namespace kro::Battle::testing {
namespace {

class RewardsTest : public BattleFixture {
protected:
    RewardsTest() {
        money.typeName = "money";
        gem.typeName = "gem";
        battle().currencyType_Money = &money;
        battle().currencyTYpe_Gem = &gem;
        // Entry 0 is what level 1 needs, so run().expMax starts at the same 10.
        resources._stageDatas[0].playerLevelSetting.nextLevelRequire = {10, 20, 30};
        resources._stageDatas[0].getOpenableStockWhenLevelUp = 2;
        run().money = 1000;
        run().gem = 3;
        run().level = 1;
        run().exp = 0;
        run().expMax = 10;
        Build<HitpointSystem, ExperienceSystem, CurrencySystem, ResultCountSystem>();
        stat.stageData = &resources._stageDatas[0];
        master->InitializeAllSystem();
    }
    // Returns a reference into the shared save data, so writes through it are seen by the systems
    // as well as by the tests.
    static kro::Common::SaveData::MainGameData& run() {
        return kro::Common::Singleton::Current()->saveData.mainGame;
    }
    kro::Common::Currency& Money() { return stat.currencies.GetElement(&money)->value; }
    // What the item drop system does for a collected orb: grant, then announce.
    void CollectOrb(int amount) {
        // The pickup lives on the stack, so the reference handed to the listeners is good only
        // while the event is being raised.
        DropItemComponent pickup;
        pickup.itemGetAttribute.Emplace<Item_EXPOrb>().getAmount = amount;
        pickup.itemGetAttribute.Item()->Get(items());
        events().onGetItem.Raise(collector, pickup);
    }
    // Grants without raising onGetItem, unlike CollectOrb. A change in moneyEarned therefore comes
    // from the grant itself.
    void CollectMoney(int amount) {
        Item_Money pickup;
        pickup.getAmount = amount;
        pickup.Get(items());
    }

    kro::Common::CurrencyType money;
    kro::Common::CurrencyType gem;
    Tessel::Entity collector{nullptr};
};

TEST_F(RewardsTest, TheFloorStartsWithTheRunsMoneyAndGems) {
    EXPECT_EQ(Money().currentAmount, 1000);
    EXPECT_EQ(stat.currencies.GetElement(&gem)->value.currentAmount, 3);
}

TEST_F(RewardsTest, MoneyIsCappedButTheResultCountsThePickupsFullAmount) {
    // Leaves room for 10. Collecting 20 fills the wallet to its cap with 10 to spare, but the
    // result still counts 20.
    Money().currentAmount = Money().maxGet - 10;
    CollectMoney(20);
    EXPECT_EQ(Money().currentAmount, 999999999);
    EXPECT_EQ(run().resultData.moneyEarned, 20);
    // At the cap the wallet cannot grow at all, yet the result goes from 20 to 25.
    CollectMoney(5);
    EXPECT_EQ(Money().currentAmount, 999999999);
    EXPECT_EQ(run().resultData.moneyEarned, 25);
}

TEST_F(RewardsTest, GemsAndExperienceAreNotCountedAsMoneyEarned) {
    // A default Item_Gem grants one gem, taking the run's 3 to 4.
    Item_Gem{}.Get(items());
    CollectOrb(3);
    EXPECT_EQ(stat.currencies.GetElement(&gem)->value.currentAmount, 4);
    EXPECT_EQ(run().resultData.moneyEarned, 0);
}

TEST_F(RewardsTest, ConsumingSpendsOnlyWhatIsAffordable) {
    int changes = 0;
    events().onChangeCurrencyAmount.Append([&changes](kro::Common::Currency&) { ++changes; });
    // One more than the 1000 held: the request is refused whole, with no partial spending and no
    // change event. The exact amount further down must pass and leave 0.
    EXPECT_FALSE(events().onConsumeCurrency(Money(), 1001));
    EXPECT_EQ(Money().currentAmount, 1000);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(events().onConsumeCurrency(Money(), 1000));
    EXPECT_EQ(Money().currentAmount, 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(RewardsTest, AnOrbThatFillsTheBarLevelsUpOnceAndTheSurplusIsLost) {
    CollectOrb(8);
    EXPECT_EQ(stat.currentLevel, 1);
    EXPECT_EQ(run().exp, 8) << "the run data follows every orb";
    CollectOrb(5);  // 8 of 10: capped at 10, a level-up, and the new level starts at 0, not 3
    EXPECT_EQ(stat.currentLevel, 2);
    EXPECT_EQ(stat.exp.currentAmount, 0);
    // Level 2 takes its requirement from the second table entry, 20. The run data has to show the
    // same values as stat, since the next floor starts from it.
    EXPECT_EQ(stat.exp.maxGet, 20);
    EXPECT_EQ(run().exp, 0);
    EXPECT_EQ(run().expMax, 20);
    EXPECT_EQ(stat.openableBlockAddAmount, 2);
    EXPECT_EQ(stat.levelUpAmountInThisGame, 1);
}

// The first orb fills 10 of 10 and leads to level 2. The second is cut to 20 of 20 and leads to
// level 3, whose bar then stays at 0. Two level-ups at 2 blocks each give the 4 blocks expected
// below.
TEST_F(RewardsTest, TheTopLevelTakesNoMoreExperience) {
    CollectOrb(10);
    CollectOrb(100);  // capped at 20: one level-up only
    EXPECT_EQ(stat.currentLevel, 3);
    EXPECT_EQ(stat.exp.maxGet, 30) << "the top level's requirement is the table's last entry";
    CollectOrb(100);
    EXPECT_EQ(stat.currentLevel, 3);
    EXPECT_EQ(stat.exp.currentAmount, 0);
    EXPECT_EQ(stat.openableBlockAddAmount, 4);
    EXPECT_EQ(stat.levelUpAmountInThisGame, 2);
}

TEST_F(RewardsTest, DefeatsCountOnlyEnemiesWithAMoveOrAttackPattern) {
    const Character barrelLike = Spawn("Prop", "Barrel", 10, true);  // an AI with no patterns
    const Character enemy = Spawn("Enemy", "Character", 10, true);
    // One empty attack pattern is enough to count as an enemy. The prop also has an AI component,
    // but with no patterns its death must not be counted.
    enemy.entity->GetComponent<AIInputComponent>()->attackPattern.resize(1);
    events().onDead.Raise(*barrelLike.hp);
    events().onDead.Raise(*enemy.hp);
    EXPECT_EQ(run().resultData.enemyDefeated, 1);
}

// Each case sends 10 damage to an enemy and a player in the same event. The total must follow what
// the hit points accepted, not what was sent: a hit inside the enemy's window or on a dead enemy
// adds nothing.
TEST_F(RewardsTest, DamageCountsEveryHitAppliedToAnEnemy) {
    struct Case {
        float window;
        float sinceLastHit;
        int hitPoints;
        int expected;
    };
    for (const Case c : {
             Case{0.5F, 1.0F, 100, 10},  // outside the window: applied, although the hit opens it again
             Case{0.5F, 0.2F, 100, 0},   // inside the window: ignored by the hit points, not counted
             Case{0.0F, 0.0F, 100, 10},  // no window at all
             Case{0.0F, 0.0F, 10, 10},   // the killing blow is damage dealt too
             Case{0.0F, 0.0F, 0, 0},     // already dead: nothing applied
         }) {
        // The total builds up across hits, so it is reset for each case.
        run().resultData.totalDamage = 0;
        const Character enemy = Spawn("Enemy", "Character", 100, true);
        enemy.hp->currentHP = c.hitPoints;
        enemy.hp->damageApplyInterval = c.window;
        enemy.hp->damageApplyCounter = c.sinceLastHit;
        const Character player = Spawn("Player", "Player", 100, false);
        // With no window the player takes the hit too. If damage to the player were counted, the
        // first case would give 20 and not 10.
        player.hp->damageApplyInterval = 0.0F;
        events().onDamage.Raise(HitpointList{enemy.hp, player.hp}, 10, false, BuffList{});
        EXPECT_EQ(run().resultData.totalDamage, c.expected)
            << "window " << c.window << ", since " << c.sinceLastHit << ", hp " << c.hitPoints;
    }
}

}  // namespace
}  // namespace kro::Battle::testing

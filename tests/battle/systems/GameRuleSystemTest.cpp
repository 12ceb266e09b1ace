/*
 * Runs a floor's clock and checks how the floor ends: cleared at time-out or failed by the
 * player's death. GameRuleSystem counts down and raises the outcome, while the attack and hit
 * point systems turn a contact into damage and perhaps a death. Handlers in the fixture count the
 * outcomes and take all systems out of the update, so an ended floor stays ended. The stage's time
 * is set before InitializeAllSystem, which starts the floor.
 */
#include "battle/systems/BodyAttackSystem.h"
#include "battle/systems/GameRuleSystem.h"
#include "battle/systems/HitpointSystem.h"
#include "framework/battle/GameEvent.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class GameRuleSystemTest : public BattleFixture {
protected:
    GameRuleSystemTest() {
        // At 0.125 s a frame, 0.3 s survives two frames (0.25) and runs out in the third (0.375).
        resources._stageDatas[0].floorDatas[0].battleTime = 0.3F;
        // The rule system stands before the damage systems, so a time-out can end the floor before
        // that frame's contacts are dealt.
        Build<GameRuleSystem, BodyAttackSystem, HitpointSystem>();
        // The battle's entry behaviour ends the floor like this: the main systems leave the update.
        events().onGameCleared.Append([this] {
            ++cleared;
            // The systems are copied into a new vector because the removal changes the very list
            // they are read from.
            master->RemoveSystem(
                std::vector<AGameSystem*>(master->Systems().begin(), master->Systems().end()));
        });
        events().onGameFailed.Append([this] {
            ++failed;
            master->RemoveSystem(
                std::vector<AGameSystem*>(master->Systems().begin(), master->Systems().end()));
        });
    }
    void Start() {
        master->InitializeAllSystem();
        Frame(
            4);  // past the half-second window fresh characters start inside (clock 0.3 - 0.5 < 0: see tests)
    }

    int cleared = 0;
    int failed = 0;
};

TEST_F(GameRuleSystemTest, TheFloorIsClearedOnceAtTimeOutBeforeThatFramesDamage) {
    DamageLog log(events());
    const Character player = Spawn("Player", "Player", 100, false);
    const Character enemy = Spawn("Enemy", "Character", 30, true);
    auto* dropper = enemy.entity->GetComponent<ItemDropperComponent>();
    // Money, experience and an item are all filled in, so the zeros checked later prove that a
    // time-out death drops nothing.
    dropper->dropMoneyAmount = 5;
    dropper->dropExpAmount = 3;
    dropper->otherDropItems.emplace_back(nullptr, 1, 1.0F);
    const Attacker bite = SpawnAttacker("Character", 10);
    master->InitializeAllSystem();
    Frame(2);  // 0.25 of the 0.3 s clock
    EXPECT_EQ(cleared, 0);
    Touch(bite, *player.damageCollider);
    Frame();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(log.batches.empty()) << "the clear comes before the damage of its frame";
    ASSERT_EQ(log.deaths, std::vector<HitpointComponent*>{enemy.hp})
        << "the enemy still alive dies at time-out";
    EXPECT_EQ(dropper->dropMoneyAmount, 0);
    EXPECT_EQ(dropper->dropExpAmount, 0);
    EXPECT_TRUE(dropper->otherDropItems.empty());
    Frame(10);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(failed, 0);
    // The bite of 10 was collected but never dealt, as its system had left the update.
    EXPECT_EQ(player.hp->currentHP, 100);
}

TEST_F(GameRuleSystemTest, AFloorWithNoTimeEndsInItsFirstFrameAndSparesEnemiesThatAlreadyDied) {
    // Replaces the 0.3 s from the constructor, which works because the systems have not been
    // initialised yet.
    resources._stageDatas[0].floorDatas[0].battleTime = 0.0F;
    DamageLog log(events());
    Spawn("Player", "Player", 100, false);
    const Character dead = Spawn("Dead", "Character", 30, true);
    dead.hp->currentHP = 0;  // fallen earlier, its death effect still playing
    master->InitializeAllSystem();
    Frame();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(log.deaths.empty()) << "a death is announced once";
}

TEST_F(GameRuleSystemTest, ThePlayersDeathFailsTheFloorAtOnceAndStopsTheClock) {
    resources._stageDatas[0].floorDatas[0].battleTime = 10.0F;
    const Character player = Spawn("Player", "Player", 10, false);
    const Character enemy = Spawn("Enemy", "Character", 10, true);
    master->InitializeAllSystem();
    // Half a second passes, enough for the fresh characters' protection to end, so the later bite
    // can land.
    Frame(4);
    events().onDead.Raise(*enemy.hp);
    EXPECT_EQ(failed, 0) << "only the player's own death fails the floor";
    const Attacker bite = SpawnAttacker("Character", 25);
    Touch(bite, *player.damageCollider);
    // One frame carries the whole chain: the bite of 25 beats 10 hit points, the death is raised,
    // and the floor fails.
    Frame();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(stat.playable);
    const float clock = stat.battleTime;
    // 100 frames are 12.5 s, more than the floor's 10, so a clock still running would have cleared
    // it.
    Frame(100);
    EXPECT_EQ(stat.battleTime, clock);
    EXPECT_EQ(cleared, 0);
}

TEST(GameRuleTexts, FloorNumberAndClockShowTwoDigits) {
    // The index counts from zero and the label from one.
    EXPECT_EQ(GameRuleSystem::FieldNumberText(0), "field 01");
    EXPECT_EQ(GameRuleSystem::FieldNumberText(11), "field 12");
    // Fractions are cut, not rounded: 75.9 becomes 75 seconds, or 1:15. A clock below zero shows
    // as zero.
    EXPECT_EQ(GameRuleSystem::RemainTimeText(75.9F), "01:15");
    EXPECT_EQ(GameRuleSystem::RemainTimeText(5.0F), "00:05");
    EXPECT_EQ(GameRuleSystem::RemainTimeText(-0.4F), "00:00");
}

}  // namespace
}  // namespace kro::Battle::testing

/*
 * Feeds contacts to BodyAttackSystem and checks the damage batches it sends out. A contact only
 * puts a target on the attacker's list; the next frame turns that list into one batch for
 * DamageLog and empties it. The tests therefore touch first, run a frame, and then inspect the
 * log.
 */
#include "battle/systems/BodyAttackSystem.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class BodyAttackSystemTest : public BattleFixture {
protected:
    BodyAttackSystemTest() { Build<BodyAttackSystem>(); }
};

TEST_F(BodyAttackSystemTest, ContactsReachOnlyFoesThroughTheirDamageCollider) {
    DamageLog log(events());
    const Character enemy = Spawn("Enemy", "Character", 50, true);
    const Character friendOfTheAttacker = Spawn("Ally", "Player", 50, false);
    const Attacker bullet = SpawnAttacker("Player", 10);

    Touch(bullet, *friendOfTheAttacker.damageCollider);  // same tag: never a target
    Touch(bullet, *enemy.bodyCollider);                  // a foe, but not the collider attacks land through
    Frame();
    EXPECT_TRUE(log.batches.empty());

    Touch(bullet, *enemy.damageCollider);
    Touch(bullet, *enemy.damageCollider);  // a second contact in the same frame adds nothing
    Frame();
    // Two contacts with the same collider still give one batch with one target, so the enemy loses
    // 10 and not 20.
    ASSERT_EQ(log.batches.size(), 1U);
    EXPECT_EQ(log.batches[0].targets, std::vector<HitpointComponent*>{enemy.hp});
    EXPECT_EQ(log.batches[0].amount, 10);
    Frame();
    EXPECT_EQ(log.batches.size(), 1U) << "a batch is applied once, then the list is empty";
}

TEST_F(BodyAttackSystemTest, OneRollCoversEveryTargetOfTheFrameAndThenTheBulletHearsIt) {
    DamageLog log(events());
    int attacked = 0;
    events().onAttacked.Append([&](AttackerComponent&) { ++attacked; });
    const Character a = Spawn("A", "Character", 50, true);
    const Character b = Spawn("B", "Character", 50, true);
    // A critical rate of 0.5 and a factor of 1.5, so a batch carries either 10 or 10 * 1.5 = 15.
    const Attacker explosion = SpawnAttacker("Player", 10, 0.5F, 1.5F);
    for (int frame = 0; frame < 20; ++frame) {
        // Both contacts are repeated in each frame because the list is emptied once its damage is
        // dealt.
        Touch(explosion, *a.damageCollider);
        Touch(explosion, *b.damageCollider);
        Frame();
    }
    ASSERT_EQ(log.batches.size(), 20U);
    bool sawCritical = false;
    bool sawPlain = false;
    for (const auto& batch : log.batches) {
        // Both targets share a batch and its single critical flag; a roll per target could not be
        // expressed this way.
        EXPECT_EQ(batch.targets.size(), 2U);
        EXPECT_EQ(batch.amount, batch.critical ? 15 : 10);
        (batch.critical ? sawCritical : sawPlain) = true;
    }
    EXPECT_TRUE(sawCritical && sawPlain) << "a 50 % rate over 20 frames gives both";
    // The attacker is notified once per batch, hence 20 calls and not 40 for two targets.
    EXPECT_EQ(attacked, 20);
}

TEST_F(BodyAttackSystemTest, DisabledOrDeadAttackersDealNothing) {
    DamageLog log(events());
    const Attacker body = SpawnAttacker("Character", 5);
    const Character player = Spawn("Player", "Player", 50, false);
    body.collider->SetEnabled(false);
    // The contact is still reported with the collider off, so the system itself has to refuse it.
    Touch(body, *player.damageCollider);
    Frame();
    EXPECT_TRUE(log.batches.empty());

    const Character attackingEnemy = Spawn("Biter", "Character", 5, true);
    attackingEnemy.entity->AddComponent(*body.attacker);  // the biter's body is that attacker
    body.collider->SetEnabled(true);
    // The death names only the hit points; the attacker to switch off is reached through the
    // entity they share.
    events().onDead.Raise(*attackingEnemy.hp);
    EXPECT_FALSE(body.collider->IsEnabled());
}

TEST_F(BodyAttackSystemTest, APooledAttackerForgetsTargetsItCollectedBeforeItWasRemoved) {
    DamageLog log(events());
    const Character enemy = Spawn("Enemy", "Character", 50, true);
    const Attacker rocket = SpawnAttacker("Player", 10);
    Touch(rocket, *enemy.damageCollider);
    events().onRemovedEntity.Raise(*rocket.entity);  // exploded and back in its pool before the damage pass
    Frame();
    events().onSpawnedEntity.Raise(*rocket.entity);  // fired again
    // Frames run on both sides of the respawn, so a leftover target would show up whether it was
    // dealt late or revived with the rocket.
    Frame();
    EXPECT_TRUE(log.batches.empty());
}

}  // namespace
}  // namespace kro::Battle::testing

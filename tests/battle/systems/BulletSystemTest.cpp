/*
 * Follows bullets from spawn to removal with BulletSystem and BodyAttackSystem running together. A
 * contact goes to two listeners: the attack trigger collects the target for damage, and the hit
 * trigger tells the bullet's kind, which may change the bullet's state at once. The following
 * frame deals the damage and takes out bullets that are spent or beyond their range. Removal is
 * observed through onRemovedEntity, whose entities are gathered in a list.
 */
#include "battle/bullets/Bullet_Normal.h"
#include "battle/bullets/Bullet_RocketLauncher.h"
#include "battle/systems/BodyAttackSystem.h"
#include "battle/systems/BulletSystem.h"
#include "platform/physics/SphereCollider.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class BulletSystemTest : public BattleFixture {
protected:
    BulletSystemTest() {
        // Both systems are needed: a bullet that hits leaves only when its damage is dealt, and
        // that is the attack system's work.
        Build<BodyAttackSystem, BulletSystem>();
        events().onRemovedEntity.Append([this](Tessel::Entity& entity) { removed.push_back(&entity); });
    }

    // Handles to the parts the tests read or change. The trigger here is the hit trigger on the
    // child; the attack trigger is reached through attacker->attackCollider.
    struct Bullet {
        platform::SceneObject* object;
        Tessel::Entity* entity;
        BulletComponent* bullet;
        MoveComponent* move;
        AttackerComponent* attacker;
        platform::Collider* trigger;
    };
    // A bullet as the game's templates have it: the attack trigger on the root, the hit trigger
    // (which the bullet's kind hears) on a child with a listener of its own.
    template <class Kind>
    Bullet SpawnBullet(const std::string& tag) {
        platform::SceneObject& object = engine.Current().CreateObject("Bullet");
        object.tag = tag;
        auto& body = object.AddComponent<platform::RigidBody>();
        // Without gravity the bullet's path depends only on its direction, its speed and the
        // positions a test sets.
        body.SetUseGravity(false);
        auto& trigger = object.AddComponent<platform::SphereCollider>(0.2F);
        trigger.SetTrigger(true);
        auto& listener = object.AddComponent<ColliderTriggerListener>();
        platform::SceneObject& hit = object.CreateChild("Hit");
        // The child carries the tag as well, so both triggers belong to the same side.
        hit.tag = tag;
        auto& hitTrigger = hit.AddComponent<platform::SphereCollider>(0.2F);
        hitTrigger.SetTrigger(true);
        auto& hitListener = hit.AddComponent<ColliderTriggerListener>();
        auto& holder = object.AddComponent<EntityComponent>();
        auto& bullet = holder.Emplace<BulletComponent>();
        bullet.hitCollider = &hitTrigger;
        bullet.hitListener = &hitListener;
        // The kind decides how the bullet reacts to a hit, so each test picks it through the
        // template argument.
        bullet.bulletType.Emplace<Kind>();
        auto& move = holder.Emplace<MoveComponent>();
        move.rigidbody = &body;
        auto& attacker = holder.Emplace<AttackerComponent>();
        attacker.attackCollider = &trigger;
        attacker.listener = &listener;
        attacker.attackStatus.power = 10;
        Tessel::Entity& entity = holder.ToEntity();
        // Raised last, when colliders, listeners and body are all wired, so that handlers of the
        // spawn find a complete bullet.
        events().onSpawnedEntity.Raise(entity);
        return {&object, &entity, &bullet, &move, &attacker, &hitTrigger};
    }
    // What the physics step reports when `other` meets both of the bullet's triggers.
    static void Touch(const Bullet& bullet, platform::Collider& other) {
        // The attack listener hears the contact first, so the target is collected before the hit
        // can change the bullet's state.
        bullet.object->GetComponent<ColliderTriggerListener>()->OnTriggerEnter(other);
        bullet.bullet->hitListener->OnTriggerEnter(other);
    }
    [[nodiscard]] bool Removed(const Bullet& bullet) const {
        // Entities are compared by address only; a removed one is never read through this list.
        return std::find(removed.begin(), removed.end(), bullet.entity) != removed.end();
    }

    std::vector<Tessel::Entity*> removed;
};

TEST_F(BulletSystemTest, APlainBulletLeavesInTheFirstFrameItIsBeyondItsRange) {
    const Bullet bullet = SpawnBullet<Bullet_Normal>("Player");
    bullet.bullet->despawnRange = 10.0F;
    bullet.move->direction = {0, 0, 1};
    // The limit itself is still in range: 10.0 against a range of 10 flies on, and 10.01 is out.
    bullet.object->GetTransform().SetPosition({0, 0, 10.0F});
    Frame();
    EXPECT_FALSE(Removed(bullet)) << "exactly at the range it still flies";
    EXPECT_FLOAT_EQ(bullet.move->rigidbody->Velocity().z, 30.0F);
    bullet.object->GetTransform().SetPosition({0, 0, 10.01F});
    Frame();
    EXPECT_TRUE(Removed(bullet));
}

TEST_F(BulletSystemTest, ABulletTouchingItsOwnSideDoesNothing) {
    const Character ally = Spawn("Ally", "Player", 10, false);
    const Bullet bullet = SpawnBullet<Bullet_Normal>("Player");
    // A range of 100 keeps the distance check out of the way, so a removal could only come from
    // the contact.
    bullet.bullet->despawnRange = 100.0F;
    Touch(bullet, *ally.damageCollider);
    Frame();
    EXPECT_EQ(bullet.bullet->state, BulletComponent::State::Fire);
    EXPECT_TRUE(bullet.trigger->IsEnabled());
    EXPECT_FALSE(Removed(bullet));
}

TEST_F(BulletSystemTest, ABulletThatHitsStopsAndLeavesWhenItsDamageIsDealt) {
    DamageLog log(events());
    const Character enemy = Spawn("Enemy", "Character", 10, true);
    const Bullet bullet = SpawnBullet<Bullet_Normal>("Player");
    bullet.bullet->despawnRange = 100.0F;
    Touch(bullet, *enemy.damageCollider);
    // The state and the trigger change during the contact, before any frame runs, so the hit
    // trigger is already off for whatever else the bullet meets. The bullet itself stays until the
    // frame has dealt its damage.
    EXPECT_EQ(bullet.bullet->state, BulletComponent::State::Hit);
    EXPECT_FALSE(bullet.trigger->IsEnabled());
    Frame();
    EXPECT_EQ(log.batches.size(), 1U);
    EXPECT_TRUE(Removed(bullet));
}

TEST_F(BulletSystemTest, APenetratingBulletFliesOnButStillLeavesWithItsDamageUnlessItsKindKeepsIt) {
    const Character first = Spawn("First", "Character", 10, true);
    const Bullet through = SpawnBullet<Bullet_Normal>("Player");
    through.bullet->despawnRange = 100.0F;
    // Penetration only keeps the bullet in the Fire state on a hit. Whether it leaves with its
    // damage is a separate choice, isRemoveOnHit on its kind, which is on unless changed.
    through.bullet->isPenetrate = true;
    Touch(through, *first.damageCollider);
    EXPECT_EQ(through.bullet->state, BulletComponent::State::Fire);
    Frame();
    EXPECT_TRUE(Removed(through));

    const Bullet kept = SpawnBullet<Bullet_Normal>("Player");
    kept.bullet->despawnRange = 100.0F;
    kept.bullet->isPenetrate = true;
    kept.bullet->bulletType.Item()->isRemoveOnHit = false;
    Touch(kept, *first.damageCollider);
    Frame();
    EXPECT_FALSE(Removed(kept));
}

TEST_F(BulletSystemTest, ARocketGainsItsAccelerationEverySecondUntilItTouchesACharacter) {
    const Bullet rocket = SpawnBullet<Bullet_RocketLauncher>("Player");
    // The cast holds because SpawnBullet placed exactly this kind in bulletType.
    static_cast<Bullet_RocketLauncher*>(rocket.bullet->bulletType.Item())->accererationPower = 3.0F;
    rocket.move->moveSpeed = 1.0F;
    Frame(16);  // two seconds
    // Speed 1 plus 3 for each of two seconds gives 7; the 16 frames last 0.125 s each.
    EXPECT_FLOAT_EQ(rocket.move->moveSpeed, 7.0F);
    EXPECT_FALSE(Removed(rocket)) << "no range limit";
}

}  // namespace
}  // namespace kro::Battle::testing

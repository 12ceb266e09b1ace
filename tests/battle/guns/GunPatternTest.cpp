/*
 * Plays whole gun attacks through the real battle systems: finding a target, aiming, emptying the
 * magazine and waiting out the reload. The fixture builds one gun from a status row, gives it to a
 * gunman at the origin and counts the bullets announced through onSpawnedEntity. Tests place an
 * enemy, step frames and watch the gun's state. The status row is shared with the tests, which
 * change it after the gun exists but before the first attack.
 */
#include "battle/guns/HandGun.h"
#include "battle/guns/ShotGun.h"
#include "battle/systems/BulletSystem.h"
#include "battle/systems/GunnerSystem.h"
#include "framework/battle/PoolSystem.h"
#include "framework/battle/TweenSystem.h"
#include "platform/physics/SphereCollider.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

// A handgun held by a gunman at the origin, against enemies placed by the test.
class HandGunPatternTest : public BattleFixture {
protected:
    static constexpr int kMagazine = 3;
    static constexpr float kInterval = 0.25F;

    HandGunPatternTest() {
        bulletTemplate = platform::SceneObject::CreateDetached("Bullet");
        bulletTemplate->AddComponent<platform::RigidBody>().SetUseGravity(false);
        auto& bulletHolder = bulletTemplate->AddComponent<EntityComponent>();
        bulletHolder.Emplace<BulletComponent>();
        bulletHolder.Emplace<MoveComponent>();
        bulletHolder.Emplace<AttackerComponent>();

        gunTemplate = platform::SceneObject::CreateDetached("Gun");
        auto& body = gunTemplate->AddComponent<platform::RigidBody>();
        platform::SceneObject& muzzle = gunTemplate->CreateChild("Muzzle");
        auto& holder = gunTemplate->AddComponent<EntityComponent>();
        holder.Emplace<GunComponent>().firePoint = &muzzle.GetTransform();
        holder.Emplace<MoveComponent>().rigidbody = &body;

        status = std::make_shared<kro::Common::GunStatus>();
        status->prefabOnBattle = gunTemplate.get();
        status->attackRange = 6.0F;
        status->revolverSize = kMagazine;
        status->attackInterval = kInterval;
        status->reloadInterval = 2.0F;
        // The shotgun tests replace this pattern on the same row, so they run with the same gun,
        // magazine and reload.
        auto& pattern = status->gunAttackFunc.Emplace<HandGun>();
        pattern.bulletPrefab = bulletTemplate.get();
        pattern.interval_lookAtTarget = 0.25F;
        resources._itemStatuses.push_back(status);
        kro::Common::Singleton::Current()->saveData.mainGame.stockWeaponDatas = {{0, 0, {}}};
        // Without this the reload time would vary at random and the exact times below could not be
        // compared.
        battle().gunReloadIntervalRandomizePower = 0.0F;

        Build<TweenSystem, PoolSystem, GunnerSystem, BulletSystem>();
        // The counter is attached before any enemy or bullet exists, and it looks for a
        // BulletComponent so that the gunman and enemies are not counted as shots.
        events().onSpawnedEntity.Append([this](Tessel::Entity& entity) {
            if (entity.GetComponent<BulletComponent>() != nullptr) {
                ++shots;
            }
        });
        platform::SceneObject& gunmanObject = engine.Current().CreateObject("Gunman");
        gunmanObject.tag = "Player";
        auto& gunmanHolder = gunmanObject.AddComponent<EntityComponent>();
        gunmanHolder.Emplace<GunmanComponent>().gunCarryPoint =
            &gunmanObject.CreateChild("Carry").GetTransform();
        // The gunman is announced before the systems are initialised, and the gun is read after
        // that: at(0) throws if no gun was handed out by then.
        events().onSpawnedEntity.Raise(gunmanHolder.ToEntity());
        master->InitializeAllSystem();
        gun = gunmanHolder.ToEntity().GetComponent<GunmanComponent>()->handleGuns.at(0).gunComponent;
    }

    // The tests use z = 3, which is within the attack range of 6.
    Character EnemyAt(const platform::Vec3& position) {
        Character enemy = Spawn("Enemy", "Character", 10, true);
        enemy.hp->currentHP = 10;
        enemy.object->GetTransform().SetPosition(position);
        return enemy;
    }
    // Frames until the attack has ended and the gun is back to holding, at most `limit`.
    int FramesUntilHolding(int limit) {
        // One frame is always run before the state is read, so a gun that is holding at the start
        // gets the chance to begin its attack. The result -1 means the limit ran out, which the
        // callers' check for a value above 0 turns into a failure.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (gun->state == GunComponent::State::Holding) {
                return frame;
            }
        }
        return -1;
    }

    std::unique_ptr<platform::SceneObject> bulletTemplate;
    std::unique_ptr<platform::SceneObject> gunTemplate;
    std::shared_ptr<kro::Common::GunStatus> status;
    GunComponent* gun = nullptr;
    int shots = 0;
};

TEST_F(HandGunPatternTest, AimsFiresTheWholeMagazineAndReloads) {
    EnemyAt({0, 0, 3});
    Frame();
    ASSERT_EQ(gun->state, GunComponent::State::Attack);
    EXPECT_FLOAT_EQ(gun->stateChangeTime, 2.0F) << "the reload waited after this attack";
    ASSERT_GT(FramesUntilHolding(200), 0);
    EXPECT_EQ(shots, kMagazine);
    EXPECT_EQ(gun->remainBulletCount, 0);
    EXPECT_EQ(gun->targetEnemy, nullptr);
    EXPECT_FALSE(gun->owner()->GetComponent<MoveComponent>()->rigidbody->IsKinematic());
    // Eight frames are 1 s, half of the 2 s reload, and the enemy is still in range; just the
    // reload can hold the gun back.
    Frame(8);
    EXPECT_EQ(gun->state, GunComponent::State::Holding) << "the next attack waits out the reload";
}

TEST_F(HandGunPatternTest, ATargetLostMidMagazineCreditsTheUnfiredShareToTheReload) {
    const Character enemy = EnemyAt({0, 0, 3});
    Frame();
    ASSERT_EQ(gun->state, GunComponent::State::Attack);
    // Stops right after the first bullet, so that two of the three are still in the magazine when
    // the target is moved away.
    for (int frame = 0; frame < 40 && shots == 0; ++frame) {
        Frame();
    }
    ASSERT_EQ(shots, 1);
    enemy.object->GetTransform().SetPosition({0, 0, 50});  // out of range, and no other enemy
    ASSERT_GT(FramesUntilHolding(200), 0);
    EXPECT_EQ(shots, 1) << "the rest of the magazine is given up";
    // Two of three bullets unfired credit 2.0 * 2 / 3 = 1.333 s, and one frame of 0.125 s makes
    // about 1.458 s, leaving roughly 0.54 s to wait.
    EXPECT_NEAR(gun->stateChangeCounter, 2.0F * (kMagazine - 1) / kMagazine + kFrame, 1e-4F)
        << "two thirds of the reload are already waited (plus the frame since)";
}

TEST_F(HandGunPatternTest, AnEmptyMagazineEndsTheAttackOnceAimedWithoutWaitingTheShotInterval) {
    status->revolverSize = 0;
    status->attackInterval = 2.0F;  // 16 frames, so a wasted interval cannot hide in the count
    EnemyAt({0, 0, 3});
    // The limit of 40 leaves room for the 16 frames of a wasted interval, so such a delay would be
    // reported as about 20 and not as -1.
    EXPECT_EQ(FramesUntilHolding(40), 4) << "target found, the 0.25 s aim, the end, back to holding";
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(gun->targetEnemy, nullptr);
}

// A shotgun row without a bullet count (an empty cell, remote debug data): every burst still spends a
// shot, so the attack ends, with an interval between bursts or without one.
class ShotgunWithoutBulletCount : public HandGunPatternTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShotgunWithoutBulletCount, SpendsOneShotPerBurstAndEndsTheAttack) {
    auto& pattern = status->gunAttackFunc.Emplace<ShotGun>();
    pattern.fireBulletNum = 0;
    pattern.interval_lookAtTarget = 0.25F;
    status->attackInterval = GetParam();
    int bursts = 0;
    // With no bullets to count, the vibration sent with each burst shows how many bursts were
    // fired.
    events().onVribrate.Append([&bursts](HapticsType) { ++bursts; });
    EnemyAt({0, 0, 3});
    ASSERT_GT(FramesUntilHolding(100), 0);
    // Three bursts for a magazine of 3: the cost is one shot per burst and does not follow the
    // bullet count of 0, which would never empty the magazine.
    EXPECT_EQ(bursts, kMagazine);
    EXPECT_EQ(gun->remainBulletCount, 0);
}

// An interval of 0 gives no wait between bursts, so there the spent shots alone bring the attack
// to its end.
INSTANTIATE_TEST_SUITE_P(Intervals, ShotgunWithoutBulletCount, ::testing::Values(0.25F, 0.0F));

}  // namespace
}  // namespace kro::Battle::testing

/*
 * Checks how a gunman's guns are built from the backpack, where they rest, and how they pick and
 * keep targets. Gun and attachment records go into the resources and their ids into the save;
 * InitializeAllSystem then matches the two and takes gun objects from the pool. From there each
 * frame moves a gun between holding, attacking and reloading, and a death makes it look for
 * another target. Records, stock and gunman must all exist before the initialisation, because the
 * guns are made there.
 */
#include <glm/gtc/constants.hpp>

#include "battle/systems/GunnerSystem.h"
#include "battle/ui/DotLineCircle.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/PoolSystem.h"
#include "tests/battle/BattleFixture.h"

namespace kro::Battle::testing {
namespace {

class GunnerSystemTest : public BattleFixture {
protected:
    GunnerSystemTest() {
        // The template stays outside the scene, so it is never counted as a gun; the guns under
        // test are made from it.
        gunTemplate = platform::SceneObject::CreateDetached("Gun");
        auto& body = gunTemplate->AddComponent<platform::RigidBody>();
        auto& holder = gunTemplate->AddComponent<EntityComponent>();
        holder.Emplace<GunComponent>();
        holder.Emplace<MoveComponent>().rigidbody = &body;
        // The fan opens 60 degrees to either side, 120 in all.
        battle().gunCollectFanShapedHalfAngle = 60.0F;
        // PoolSystem is built too because the guns are drawn from it.
        Build<PoolSystem, GunnerSystem>();
    }

    // The record is returned and shared with the resources, so a test can still adjust it, as the
    // reload test does, before the systems read it.
    std::shared_ptr<kro::Common::GunStatus> AddGun(int id, float range) {
        auto gun = std::make_shared<kro::Common::GunStatus>();
        gun->ID = id;
        gun->prefabOnBattle = gunTemplate.get();
        gun->attackRange = range;
        gun->revolverSize = 6;
        resources._itemStatuses.push_back(gun);
        return gun;
    }
    void AddAttachment(int id, int damage, int magazine) {
        auto attachment = std::make_shared<kro::Common::AttachmentStatus>();
        attachment->ID = id;
        attachment->dataToGun.damage = damage;
        attachment->dataToGun.revolverSize = magazine;
        attachment->dataToPlayer.moveSpeed = 0.5F;
        // Attachments share one list with the guns and are found by the same ids, so an id must
        // not be used twice.
        resources._itemStatuses.push_back(attachment);
    }
    // The order matters: an entry's position in the stock is its place in the fan. An id may be
    // repeated, and each copy counts.
    void Stock(std::initializer_list<int> ids) {
        for (int id : ids) {
            kro::Common::Singleton::Current()->saveData.mainGame.stockWeaponDatas.push_back({id, 0, {}});
        }
    }
    struct Gunman {
        Tessel::Entity* entity;
        GunmanComponent* gunman;
        MoveComponent* move;
    };
    Gunman SpawnGunman() {
        platform::SceneObject& object = engine.Current().CreateObject("Gunman");
        object.tag = "Player";
        auto& holder = object.AddComponent<EntityComponent>();
        auto& gunman = holder.Emplace<GunmanComponent>();
        auto& move = holder.Emplace<MoveComponent>();
        platform::SceneObject& carry = object.CreateChild("Carry");
        // The carry point lies 2 behind the gunman, and this distance becomes the radius of the
        // fan.
        carry.GetTransform().localPosition = {0, 0, -2};
        gunman.gunCarryPoint = &carry.GetTransform();
        gunman.minRangeCircle = &object.AddComponent<DotLineCircle>();
        gunman.maxRangeCircle = &object.AddComponent<DotLineCircle>();
        Tessel::Entity& entity = holder.ToEntity();
        // The carry point and both circles are set before the spawn is announced, so handlers can
        // rely on them.
        events().onSpawnedEntity.Raise(entity);
        return {&entity, &gunman, &move};
    }
    // An enemy at a place; live and landed unless changed afterwards.
    Character EnemyAt(const std::string& name, const platform::Vec3& position) {
        Character enemy = Spawn(name, "Character", 10, true);
        // Set explicitly because targeting skips enemies without hit points.
        enemy.hp->currentHP = 10;
        enemy.object->GetTransform().SetPosition(position);
        return enemy;
    }
    // at() throws when no gun was built, so a failed set-up stops the test instead of reading past
    // the end.
    GunComponent& FirstGun(const Gunman& gunman) { return *gunman.gunman->handleGuns.at(0).gunComponent; }

    std::unique_ptr<platform::SceneObject> gunTemplate;
};

TEST_F(GunnerSystemTest, AnEmptyBackpackBuildsNoGunsAndOpenRangeCircles) {
    const Gunman gunman = SpawnGunman();
    master->InitializeAllSystem();
    EXPECT_TRUE(gunman.gunman->handleGuns.empty());
    // With no gun to narrow them, the smallest range stays at its huge starting value and the
    // largest at zero.
    EXPECT_EQ(gunman.gunman->minRangeCircle->range, 999999.0F);
    EXPECT_EQ(gunman.gunman->maxRangeCircle->range, 0.0F);
}

TEST_F(GunnerSystemTest, AttachmentsLeaveGapsInTheFanAndAddTheirBonusesToEveryGun) {
    AddGun(0, 5.0F);
    AddGun(1, 9.0F);
    AddAttachment(2, 2, 1);
    Stock({0, 2, 2, 1, 77});  // 77 has no record and is skipped, but still counts in the fan
    const Gunman gunman = SpawnGunman();
    master->InitializeAllSystem();
    ASSERT_EQ(gunman.gunman->handleGuns.size(), 2U);
    const GunComponent& first = *gunman.gunman->handleGuns[0].gunComponent;
    const GunComponent& second = *gunman.gunman->handleGuns[1].gunComponent;
    // Five entries over 120 degrees are 30 apart. Entry 0 sits at +60, x = 2 * sin 60 = 1.73;
    // entry 3 at 60 - 3 * 30 = -30, x = -1. Counting only the two guns would place the second at
    // the far end.
    const float end = std::sin(glm::radians(60.0F)) * 2.0F;
    EXPECT_NEAR(first.gunCollectLocalPos.x, end, 1e-4F) << "entry 0 of 5 sits at one end";
    EXPECT_NEAR(second.gunCollectLocalPos.x, -std::sin(glm::radians(30.0F)) * 2.0F, 1e-4F) << "entry 3 of 5";
    for (const GunComponent* gun : {&first, &second}) {
        // Attachment 2 is stocked twice, so its damage of 2 and magazine of 1 are added twice, to
        // both guns alike.
        EXPECT_EQ(gun->attachmentApplyInfo.damage, 4);
        EXPECT_EQ(gun->attachmentApplyInfo.revolverSize, 2);
    }
    // The two copies contribute 0.5 each to the gunman's own speed.
    EXPECT_FLOAT_EQ(gunman.move->moveSpeed, 2.0F);
    EXPECT_EQ(gunman.gunman->minRangeCircle->range, 5.0F);
    EXPECT_EQ(gunman.gunman->maxRangeCircle->range, 9.0F);
}

TEST_F(GunnerSystemTest, AGunTargetsTheNearestLiveLandedEnemyInRangeAndTheLaterOneOnATie) {
    AddGun(0, 6.0F);
    Stock({0});
    const Gunman gunman = SpawnGunman();
    master->InitializeAllSystem();
    GunComponent& gun = FirstGun(gunman);
    // With the gun at the origin, an enemy's coordinate is also its distance.
    gun.owner()->transform->SetPosition({0, 0, 0});
    // The next three enemies are all nearer than 5 and each fails a single condition: the layer,
    // the AI state or the hit points. If one condition were dropped, that enemy would win.
    const Character falling = EnemyAt("Falling", {0, 0, 1});
    falling.object->SetLayer(LayerDefinition::LAYERNUMBER_EFFECT);
    const Character dying = EnemyAt("Dying", {0, 0, 2});
    dying.entity->GetComponent<AIInputComponent>()->state = AIInputComponent::State::Dead;
    const Character empty = EnemyAt("Empty", {0, 0, 3});
    empty.hp->currentHP = 0;
    const Character first = EnemyAt("First", {5, 0, 0});
    const Character later = EnemyAt("Later", {-5, 0, 0});
    // Both candidates are exactly 5 away, so the comparison must let an equal distance replace the
    // earlier find.
    EXPECT_EQ(stat.GetMostNearByEnemy(items(), gun), later.hp);
    // The search also writes the target's entity component into the gun, besides returning the hit
    // points.
    EXPECT_EQ(gun.targetEnemyEC, later.object->GetComponent<EntityComponent>());

    later.hp->currentHP = 0;
    first.object->GetTransform().SetPosition({7, 0, 0});
    EXPECT_EQ(stat.GetMostNearByEnemy(items(), gun), nullptr) << "7 is beyond the range of 6";
    // 6 + 1.5 = 7.5 now covers the enemy at 7.
    gun.attachmentApplyInfo.range = 1.5F;
    EXPECT_EQ(stat.GetMostNearByEnemy(items(), gun), first.hp) << "the attachments' range counts";
}

TEST_F(GunnerSystemTest, AGunWhoseTargetDiesTakesTheNextNearestAtOnce) {
    AddGun(0, 10.0F);
    Stock({0});
    const Gunman gunman = SpawnGunman();
    master->InitializeAllSystem();
    GunComponent& gun = FirstGun(gunman);
    gun.owner()->transform->SetPosition({0, 0, 0});
    const Character near = EnemyAt("Near", {2, 0, 0});
    const Character far = EnemyAt("Far", {4, 0, 0});
    gun.targetEnemy = near.hp;
    // The hit points go to zero before the death is raised; otherwise the search would find the
    // same enemy again as the nearest.
    near.hp->currentHP = 0;
    events().onDead.Raise(*near.hp);
    EXPECT_EQ(gun.targetEnemy, far.hp);
    far.hp->currentHP = 0;
    events().onDead.Raise(*far.hp);
    // With nobody left, both target pointers are cleared, so the gun keeps no reference to the
    // dead enemy.
    EXPECT_EQ(gun.targetEnemy, nullptr);
    EXPECT_EQ(gun.targetEnemyEC, nullptr);
}

TEST_F(GunnerSystemTest, AGunWaitsOutItsReloadAndRestsInTheFanWithoutATarget) {
    AddGun(0, 10.0F)->reloadInterval = 1.0F;
    Stock({0});
    const Gunman gunman = SpawnGunman();
    master->InitializeAllSystem();
    GunComponent& gun = FirstGun(gunman);
    auto* move = gun.owner()->GetComponent<MoveComponent>();
    gun.owner()->transform->SetPosition({3, 0, 3});
    Frame();
    EXPECT_EQ(gun.state, GunComponent::State::Holding);
    // The place in the fan is local to the gunman and has to be turned into world space before it
    // is compared with the gun's position.
    const platform::Vec3 rest = gunman.entity->transform->TransformPoint(gun.gunCollectLocalPos);
    // The direction is the whole offset to the resting place, not a unit vector.
    EXPECT_NEAR(glm::distance(move->direction, rest - platform::Vec3{3, 0, 3}), 0.0F, 1e-4F)
        << "the pull toward the resting place grows with the distance";

    EnemyAt("Enemy", {3, 0, 4});
    Frame();
    EXPECT_EQ(gun.state, GunComponent::State::Attack) << "the first attack needs no wait";
    EXPECT_EQ(gun.remainBulletCount, 6);
    // The time in the current state starts at no less than the reload interval, which is why the
    // gun may attack at once.
    EXPECT_GE(gun.stateChangeTime, 1.0F);
    EXPECT_TRUE(move->rigidbody->IsKinematic());
    // An enemy is still in range here, so it is not the lack of a target that keeps the gun idle.
    stat.playable = false;
    gun.state = GunComponent::State::Reloading;
    Frame();
    EXPECT_EQ(gun.state, GunComponent::State::Reloading) << "guns do nothing once the player is down";
}

}  // namespace
}  // namespace kro::Battle::testing

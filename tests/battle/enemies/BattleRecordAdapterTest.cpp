/*
 * Checks how BattleRecordAdapter writes sheet values into battle objects: hit points, speed and
 * attack power into an enemy's components, and a bullet count into a shotgun's fire pattern.
 */
#include "EnemyFixture.h"
#include "battle/enemies/BattleRecordAdapter.h"
#include "battle/guns/HandGun.h"
#include "battle/guns/ShotGun.h"
#include "data/master/ItemStatus.h"

namespace kro::Battle::testing {
namespace {

using BattleRecordAdapterTest = EnemyFixture;

TEST_F(BattleRecordAdapterTest, EnemyStatusGoesIntoTheFirstComponentsOfEachKind) {
    const EnemyParts parts = MakeEnemyTemplate("Grunt", 7, 2.0F, 4, 8);
    // Appended behind the template's own attacker, so a search by kind meets that one first; this
    // one is read back below as the last component.
    parts.holder->Emplace<AttackerComponent>().attackStatus.power = 99;  // a second attacker keeps its own
    const BattleRecordAdapter adapter;
    ASSERT_TRUE(adapter.ApplyEnemyStatus(*parts.root, 40, 3.5F, 12));
    // An enemy starts at full health, so the single sheet value 40 goes into both fields.
    EXPECT_EQ(parts.hp->currentHP, 40);
    EXPECT_EQ(parts.hp->maxHP, 40);
    EXPECT_FLOAT_EQ(parts.move->moveSpeed, 3.5F);
    EXPECT_EQ(parts.attacker->attackStatus.power, 12);
    EXPECT_EQ(static_cast<AttackerComponent&>(*parts.holder->components.back()).attackStatus.power, 99);
    EXPECT_EQ(parts.ai->attackStatus.power, 4) << "the AI's own attack is not a sheet value";
}

TEST_F(BattleRecordAdapterTest, EnemyWithoutHitPointsIsReportedAndOptionalPartsMayBeMissing) {
    templates.push_back(platform::SceneObject::CreateDetached("Prop"));
    auto& holder = templates.back()->AddComponent<EntityComponent>();
    const BattleRecordAdapter adapter;
    // Hit points are the one part an enemy must have. The same call succeeds once they are added,
    // though speed and power still have nowhere to go.
    EXPECT_FALSE(adapter.ApplyEnemyStatus(*templates.back(), 10, 1.0F, 1));
    auto& hp = holder.Emplace<HitpointComponent>();
    EXPECT_TRUE(adapter.ApplyEnemyStatus(*templates.back(), 10, 1.0F, 1))
        << "no move or attacker component needed";
    EXPECT_EQ(hp.maxHP, 10);
}

TEST_F(BattleRecordAdapterTest, BulletCountIsReachedOnlyOnShotGuns) {
    const BattleRecordAdapter adapter;
    kro::Common::GunStatus shotgun;
    shotgun.gunAttackFunc.Emplace<ShotGun>().fireBulletNum = 5;
    // Points into the gun's own pattern, so it is valid only as long as that pattern, and writing
    // 7 through it changes the gun.
    int* count = adapter.ShotGunBulletCount(shotgun);
    ASSERT_NE(count, nullptr);
    *count = 7;
    EXPECT_EQ(static_cast<ShotGun*>(shotgun.gunAttackFunc.Item())->fireBulletNum, 7);

    kro::Common::GunStatus handgun;
    handgun.gunAttackFunc.Emplace<HandGun>();
    // Null covers both a different fire pattern and an empty one; callers have to check before
    // writing.
    EXPECT_EQ(adapter.ShotGunBulletCount(handgun), nullptr);
    kro::Common::GunStatus noPattern;
    EXPECT_EQ(adapter.ShotGunBulletCount(noPattern), nullptr);
}

}  // namespace
}  // namespace kro::Battle::testing

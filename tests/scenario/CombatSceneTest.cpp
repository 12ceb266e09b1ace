// Shots, touches and pickups in the real battle scene: a gunman with one gun
// on a floor that spawns nobody, and an enemy the test places and holds
// still. The test sees what the scene spawns and removes through its own
// hooks, so it can tell how far each shot flew and where each effect showed.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "battle/components/HumanComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemType.h"
#include "data/master/EnemyDefinition.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"

namespace kro::scenario {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kHandgunID = 0;  // range 6
constexpr int kShotgunID = 7;  // the tier whose range (5.5) reaches 5 units from the gunman
constexpr int kGrenadeID = 8;  // range 7
constexpr int kRocketID = 12;  // range 10
constexpr int kGrenadeTier4ID = 11;
constexpr float kEnemyDistance = 5.0F;
// The slowest shot that reaches 5 units: a grenade on its fuse. A bullet
// that has stopped flying creeps on far slower than any of them.
constexpr float kLongestFlight = 2.0F;
const platform::Vec3 kBeside{kEnemyDistance, 0, 0};  // off the side of the resting guns, level with them

struct Shot {
    Tessel::Entity* entity;
    float travelled;   // from the muzzle, when it left the scene
    float flightTime;  // seconds from the muzzle to leaving the scene
};

class CombatScene : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Battle::GameMain::debugManagerExists = [] { return true; };
    }
    void TearDown() override {
        Battle::GameMain::debugManagerExists = nullptr;
        BattleFixture::TearDown();
    }

    // A new run holding the given guns, on a long first floor with no spawns of its own.
    void Enter(std::vector<int> gunIDs) {
        StartNewRun();
        Save().mainGame.stockWeaponDatas.clear();
        for (std::size_t i = 0; i < gunIDs.size(); ++i)
            Save().mainGame.stockWeaponDatas.push_back({gunIDs[i], 0, {static_cast<int>(i), 0, 0}});
        Common::FloorData& floor = FirstFloor();
        floor.fixSpawnVeriations.clear();
        floor.spawnEnemies.clear();
        floor.battleTime = 120.0F;
        LoadScene();
        Watch();
    }

    Battle::SystemBaseItems& Items() const { return Main().GetMasterSystem()->GetSystemBaseItems(); }
    platform::SceneObject& Player() const { return Main().gameStat.playerEC->Object(); }
    platform::Vec3 PlayerPosition() const { return Player().GetTransform().Position(); }

    // A chaser as the stage ships it (the enemy sheet's row applied), with its AI and agent held,
    // placed relative to the player; it stands where it lands.
    Tessel::Entity& PlaceStillEnemy(platform::Vec3 offset) {
        constexpr std::size_t kChaserID = 0;  // the enemy sheet's first row
        const auto& holder = *Battle::Resources()
                                  .enemyDefinition->definedEnemyList()[kChaserID]
                                  ->GetComponent<Battle::EntityComponent>();
        Tessel::Entity& enemy = Items().gameFunction->onSpawnEntityFromPool(holder);
        enemy.GetComponent<Battle::AIInputComponent>()->enable = false;
        enemy.gameObject->GetComponent<platform::NavAgent>()->SetEnabled(false);
        enemy.transform->SetPosition(PlayerPosition() + offset);
        Items().gameEvent->onSpawnedEntity.Raise(enemy);
        return enemy;
    }

    // Records every entity the scene takes from a pool, and how far each shot had flown when it left.
    void Watch() {
        Battle::GameFunction& functions = *Items().gameFunction;
        auto original = functions.onSpawnEntityFromPool;
        functions.onSpawnEntityFromPool =
            [this, original](const Battle::EntityComponent& holder) -> Tessel::Entity& {
            Tessel::Entity& entity = original(holder);
            spawned.push_back({&holder, &entity});
            spawnedAt[&entity] = Main().gameStat.battleTime;
            return entity;
        };
        Items().gameEvent->onRemovedEntity.Append([this](Tessel::Entity& entity) {
            if (const auto* bullet = entity.GetComponent<Battle::BulletComponent>())
                removedShots.push_back({&entity,
                                        glm::distance(entity.transform->Position(), bullet->spawnPos),
                                        spawnedAt[&entity] - Main().gameStat.battleTime});
        });
        Items().gameEvent->onDamage.Append(
            [this](const Battle::HitpointList& targets, int amount, bool, const Battle::BuffList&) {
                for (Battle::HitpointComponent* target : targets) damage.push_back({target, amount});
            });
    }

    std::vector<Tessel::Entity*> SpawnedShots() const {
        std::vector<Tessel::Entity*> shots;
        for (const auto& [holder, entity] : spawned)
            if (entity->GetComponent<Battle::BulletComponent>() != nullptr) shots.push_back(entity);
        return shots;
    }
    int DamageTo(const Tessel::Entity& character) const {
        const auto* hp = character.GetComponent<Battle::HitpointComponent>();
        for (const auto& [target, amount] : damage)
            if (target == hp && amount > 0) return amount;
        return 0;
    }
    bool Removed(const Tessel::Entity* shot) const {
        return std::any_of(removedShots.begin(), removedShots.end(),
                           [shot](const Shot& removed) { return removed.entity == shot; });
    }

    std::vector<std::pair<const Battle::EntityComponent*, Tessel::Entity*>> spawned;
    std::map<const Tessel::Entity*, float> spawnedAt;  // the floor clock (it counts down)
    std::vector<Shot> removedShots;
    std::vector<std::pair<Battle::HitpointComponent*, int>> damage;
};

struct GunCase {
    const char* name;
    int gunID;
};

class EveryGunKind : public CombatScene, public ::testing::WithParamInterface<GunCase> {};

TEST_P(EveryGunKind, HitsAStillEnemyFiveUnitsAwayWithAShotThatFlewThere) {
    Enter({GetParam().gunID});
    Tessel::Entity& enemy = PlaceStillEnemy(kBeside);
    ASSERT_TRUE(StepUntil([&] { return DamageTo(enemy) > 0; }, 6 * kFramesPerSecond))
        << "the enemy never took a hit";

    const Common::AttackStatus& status =
        Main().gameStat.playerGroup->data5->handleGuns.at(0).gunComponent->gunStatus->attackStatus;
    const int critical = static_cast<int>(static_cast<float>(status.power) * status.criticalPower);
    EXPECT_TRUE(DamageTo(enemy) == status.power || DamageTo(enemy) == critical)
        << "took " << DamageTo(enemy) << ", the gun deals " << status.power;
    ASSERT_FALSE(removedShots.empty()) << "the shot that hit is spent";
    for (const Shot& shot : removedShots) {
        EXPECT_GE(shot.travelled, 4.0F) << "a shot ended near the gunman";
        EXPECT_LE(shot.flightTime, kLongestFlight) << "a shot crept to the enemy";
    }
}

INSTANTIATE_TEST_SUITE_P(CombatScene, EveryGunKind,
                         ::testing::Values(GunCase{"Handgun", kHandgunID}, GunCase{"Shotgun", kShotgunID},
                                           GunCase{"GrenadeLauncher", kGrenadeID},
                                           GunCase{"RocketLauncher", kRocketID}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StunCase {
    const char* name;
    int gunID;
    bool stuns;
};

class StunningGuns : public CombatScene, public ::testing::WithParamInterface<StunCase> {};

TEST_P(StunningGuns, FreezeTheEnemyTheyHit) {
    Enter({GetParam().gunID});
    Tessel::Entity& enemy = PlaceStillEnemy(kBeside);
    ASSERT_TRUE(StepUntil([&] { return DamageTo(enemy) > 0; }, 6 * kFramesPerSecond));
    Step();
    const auto* animator = enemy.GetComponent<Battle::HumanComponent>()->animator;
    EXPECT_EQ(animator->speed == 0.0F, GetParam().stuns);
    EXPECT_EQ(enemy.gameObject->GetComponent<platform::NavAgent>()->Speed() == 0.0F, GetParam().stuns);
}

INSTANTIATE_TEST_SUITE_P(CombatScene, StunningGuns,
                         ::testing::Values(StunCase{"ShotgunTier4", kShotgunID, true},
                                           StunCase{"GrenadeTier4", kGrenadeTier4ID, true},
                                           StunCase{"HandgunTier1", kHandgunID, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The gun fires at the enemy, which is then taken away: the shot flies on at nothing.
class ShotAtNothing : public CombatScene {
protected:
    Tessel::Entity& FireAndTakeTheTargetAway(int gunID) {
        Enter({gunID});
        Tessel::Entity& enemy = PlaceStillEnemy(kBeside);
        EXPECT_TRUE(StepUntil([&] { return !SpawnedShots().empty(); }, 6 * kFramesPerSecond));
        Battle::RemoveEntity(Items(), enemy);
        return *SpawnedShots().front();
    }
};

TEST_F(ShotAtNothing, AHandgunBulletLeavesThePoolOncePastItsRange) {
    Tessel::Entity& bullet = FireAndTakeTheTargetAway(kHandgunID);
    ASSERT_TRUE(StepUntil([&] { return Removed(&bullet); }, kFramesPerSecond))
        << "the bullet is lost in flight";
    const float range = bullet.GetComponent<Battle::BulletComponent>()->despawnRange;
    const float travelled = removedShots.front().travelled;
    EXPECT_GT(travelled, range);
    EXPECT_LT(travelled, range + 1.0F) << "removed in the first frames past its range";
    EXPECT_FALSE(bullet.gameObject->ActiveSelf());
}

TEST_F(ShotAtNothing, ARocketKeepsFlyingAndSpeedingUp) {
    Tessel::Entity& rocket = FireAndTakeTheTargetAway(kRocketID);
    const auto* move = rocket.GetComponent<Battle::MoveComponent>();
    const platform::Vec3 muzzle = rocket.GetComponent<Battle::BulletComponent>()->spawnPos;
    float lastSpeed = move->moveSpeed;
    float lastDistance = 0;
    for (int second = 0; second < 3; ++second) {
        Step(kFramesPerSecond / 2);
        ASSERT_FALSE(Removed(&rocket)) << "the rocket ended at " << second * 0.5F + 0.5F << " s";
        const float distance = glm::distance(rocket.transform->Position(), muzzle);
        EXPECT_GT(move->moveSpeed, lastSpeed);
        EXPECT_GT(distance, lastDistance);
        lastSpeed = move->moveSpeed;
        lastDistance = distance;
    }
}

TEST_F(CombatScene, NoHitEffectShowsAtTheGunmanWhenHeFires) {
    Enter({kHandgunID, kShotgunID, kRocketID});
    PlaceStillEnemy(kBeside);
    Step(3 * kFramesPerSecond);
    ASSERT_GE(SpawnedShots().size(), 2U);
    const auto* effect =
        Battle::Resources().bulletExplosionEffectPrefab->GetComponent<Battle::EntityComponent>();
    for (const auto& [holder, entity] : spawned) {
        if (holder != effect) continue;
        EXPECT_GT(glm::distance(entity->transform->Position(), PlayerPosition()), 0.5F)
            << "an effect at the gunman's feet";
    }
}

TEST_F(CombatScene, AnEnemysBodyAttackStillHurtsTheGunman) {
    Enter({});
    Step(kFramesPerSecond);  // past the player's window of invincibility at the start
    const Battle::HitpointComponent& hp = *Main().gameStat.playerGroup->data6;
    const int before = hp.currentHP;
    PlaceStillEnemy({0.8F, 0, 0});
    Step(kFramesPerSecond / 2);
    EXPECT_LT(hp.currentHP, before);
}

TEST_F(CombatScene, TheGunmansCollectorStillTakesPickups) {
    Enter({});
    const platform::SceneObject* prefab = Battle::Resources().itemType_Money->itemPrefab.Item()->Get();
    Tessel::Entity& coin =
        Battle::SpawnEntityAt(Items(), *prefab, PlayerPosition() + platform::Vec3{1.2F, 0.3F, 0});
    const auto* item = coin.GetComponent<Battle::DropItemComponent>();
    EXPECT_TRUE(
        StepUntil([&] { return item->state == Battle::DropItemComponent::State::Get; }, kFramesPerSecond));
}

}  // namespace
}  // namespace kro::scenario

// How the kinds of bot steer in the real battle scene round a pickup lying
// off their loop: an unarmed gunman on a floor that spawns nobody, a coin or
// a heal the test drops, and at times a chaser the test places and holds
// still.
#include <algorithm>
#include <limits>

#include "BattleFixture.h"
#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "battle/components/HitpointComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemType.h"
#include "content/battle/items/ItemContent.h"
#include "content/bot/BotProfile.h"
#include "data/master/EnemyDefinition.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"

namespace kro::scenario {
namespace {

constexpr int kFramesPerSecond = 60;

struct Case {
    bot::BotKind kind;
    bool heal;                  // else a coin
    bool hurt;                  // the gunman has lost 60 of his hit points
    bool enemyBeyondThePickup;  // standing still three units past it
    bool fetchesPickup;         // else it walks on along its loop
};

class ExpertSteering : public BattleFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Battle::GameMain::debugManagerExists = [] { return true; };  // opens the master system to the test
    }
    void TearDown() override {
        bot::SetCurrentProfile(bot::BotKind::Average);
        Battle::GameMain::debugManagerExists = nullptr;
        BattleFixture::TearDown();
    }

    void Enter(bot::BotKind kind) {
        bot::SetCurrentProfile(kind);
        StartNewRun();
        Save().mainGame.stockWeaponDatas.clear();  // nothing shoots the placed enemy down
        Common::FloorData& floor = FirstFloor();
        floor.fixSpawnVeriations.clear();
        floor.spawnEnemies.clear();
        floor.battleTime = 120.0F;
        UsePilot();
        LoadScene();
    }

    platform::Vec3 PlayerPosition() const {
        return Main().gameStat.playerEC->Object().GetTransform().Position();
    }

    Battle::SystemBaseItems& Items() const { return Main().GetMasterSystem()->GetSystemBaseItems(); }

    Tessel::Entity& PlaceStillEnemy(const platform::Vec3& at) {
        Battle::SystemBaseItems& items = Items();
        const auto& chaser = *Battle::Resources()
                                  .enemyDefinition->definedEnemyList()[0]
                                  ->GetComponent<Battle::EntityComponent>();
        Tessel::Entity& enemy = items.gameFunction->onSpawnEntityFromPool(chaser);
        enemy.GetComponent<Battle::AIInputComponent>()->enable = false;
        enemy.gameObject->GetComponent<platform::NavAgent>()->SetEnabled(false);
        enemy.transform->SetPosition(at);
        items.gameEvent->onSpawnedEntity.Raise(enemy);
        return enemy;
    }
};

TEST_P(ExpertSteering, APickupOffTheLoopIsFetchedByTheExpertWhenItIsWorthTheWalk) {
    Enter(GetParam().kind);
    // Once the bot walks its loop round the arena's centre, the coin lands inside the loop's circle,
    // farther from every point of it than the collector reaches.
    Step(3 * kFramesPerSecond);
    const platform::Vec3 towardsCentre =
        glm::normalize(platform::Vec3{-PlayerPosition().x, 0.0F, -PlayerPosition().z});
    if (GetParam().hurt) Main().gameStat.playerGroup->data6->currentHP -= 60;
    const Battle::ItemType& type =
        GetParam().heal ? content::battle::ItemTypes().heal : *Battle::Resources().itemType_Money;
    Tessel::Entity& pickup = Battle::SpawnEntityAt(Items(), *type.itemPrefab.Item()->Get(),
                                                   PlayerPosition() + towardsCentre * 4.0F);
    if (GetParam().enemyBeyondThePickup) {
        PlaceStillEnemy(PlayerPosition() + towardsCentre * 7.0F);
    }
    const auto* item = pickup.GetComponent<Battle::DropItemComponent>();
    const bool collected =
        StepUntil([&] { return item->state == Battle::DropItemComponent::State::Get; }, 4 * kFramesPerSecond);
    EXPECT_EQ(collected, GetParam().fetchesPickup);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExpertSteering,
                         ::testing::Values(Case{bot::BotKind::Average, false, false, false, false},
                                           Case{bot::BotKind::Expert, false, false, false, true},
                                           Case{bot::BotKind::Expert, false, false, true, false},
                                           // A heal is worth walking towards an enemy for, when hurt.
                                           Case{bot::BotKind::Expert, true, true, true, true},
                                           Case{bot::BotKind::Expert, true, false, true, false},
                                           Case{bot::BotKind::Average, true, true, false, false}),
                         [](const auto& info) {
                             return std::string(bot::BotKindName(info.param.kind)) +
                                    (info.param.heal ? "Heal" : "Coin") + (info.param.hurt ? "Hurt" : "") +
                                    (info.param.enemyBeyondThePickup ? "WithAnEnemyNear" : "");
                         });

}  // namespace
}  // namespace kro::scenario

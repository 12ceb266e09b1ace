/*
 * Checks the enemy content that ships with the game against the code that uses it. The first test
 * looks at the built templates: component order, patterns and the parts a landing needs. The
 * second reads the master sheets and builds a spawn schedule for each variation of each floor. The
 * last defines the enemies, imports their status through BattleRecordAdapter and compares the
 * result with the sheet's rows.
 */
#include <set>
#include <typeinfo>

#include "EnemyFixture.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/enemies/BattleRecordAdapter.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/FollowPlayer.h"
#include "battle/enemies/FollowPlayerLinear.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/enemies/RandomLinearMove.h"
#include "battle/enemies/SpawnQueueItem.h"
#include "battle/enemies/Tackle.h"
#include "content/AssetsDirectory.h"
#include "content/battle/enemies/EnemyCatalogue.h"
#include "content/battle/enemies/EnemyTemplates.h"
#include "data/csv/CSVReader.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/loaders/MasterSheets.h"
#include "data/loaders/SheetRecordLoader.h"
#include "framework/battle/LifeTimeComponent.h"

namespace kro::Battle::testing {
namespace {

using content::EnemyID;

// Compares the exact dynamic type, so a derived component does not pass. An index past the end
// gives false, which makes a missing component a plain test failure.
template <class T>
bool At(const EntityComponent& holder, std::size_t index) {
    return index < holder.components.size() && typeid(*holder.components[index]) == typeid(T);
}

TEST(EnemyContent, TemplatesKeepTheLayoutAndThePatternsOfTheirKind) {
    const content::EnemyTemplates& templates = content::BuildEnemyTemplates();
    struct Kind {
        const platform::SceneObject* root;
        // A reference is enough: type_info objects live until the program ends.
        const std::type_info& move;
        std::vector<const std::type_info*> attacks;
    };
    const Kind kinds[] = {
        {templates.chaser, typeid(FollowPlayer), {&typeid(MotionAttack)}},
        {templates.thrower, typeid(FollowPlayerLinear), {&typeid(ObjectThrow)}},
        {templates.charger, typeid(RandomLinearMove), {&typeid(Tackle)}},
        {templates.boss, typeid(FollowPlayer), {&typeid(Tackle), &typeid(MotionAttack)}},
    };
    for (const Kind& kind : kinds) {
        // Adds the enemy's name to failures inside the loop, as the checks are the same for all
        // four kinds.
        SCOPED_TRACE(kind.root->name);
        const auto& holder = *kind.root->GetComponent<EntityComponent>();
        // The spawn code addresses components by these fixed indexes, so adding or moving a
        // component in a template can break it although a search by type would still work.
        EXPECT_TRUE(At<AIInputComponent>(holder, EnemySpawnSystem::COMPONENTINDEX_AIINPUT));
        EXPECT_TRUE(At<HitpointComponent>(holder, EnemySpawnSystem::COMPONENTINDEX_HITPOINT));
        EXPECT_TRUE(At<MoveComponent>(holder, EnemySpawnSystem::COMPONENTINDEX_MOVE));
        EXPECT_TRUE(At<AttackerComponent>(holder, EnemySpawnSystem::COMPONENTINDEX_ATTACK));
        const auto& ai = static_cast<const AIInputComponent&>(*holder.components[0]);
        ASSERT_NE(ai.movePattern.Item(), nullptr);
        EXPECT_EQ(typeid(*ai.movePattern.Item()), kind.move);
        // Stops the test on a mismatch, because the loop below indexes the enemy's list by the
        // expected count.
        ASSERT_EQ(ai.attackPattern.size(), kind.attacks.size());
        for (std::size_t i = 0; i < kind.attacks.size(); ++i) {
            EXPECT_EQ(typeid(*ai.attackPattern[i].Item()), *kind.attacks[i]);
        }
        EXPECT_NE(ai.navMeshAgent, nullptr);
        EXPECT_NE(kind.root->GetComponent<ColliderTriggerListener>(), nullptr) << "the landing needs it";
        const auto& hp = static_cast<const HitpointComponent&>(*holder.components[1]);
        EXPECT_NE(hp.damageRecieveCollider, nullptr);
        EXPECT_NE(hp.damageRecieveListener, nullptr);
        EXPECT_EQ(kind.root->tag, "Character");
        for (const auto& child : kind.root->Children()) EXPECT_EQ(child->tag, "Character") << child->name;
    }
    // Reach grows with the height scale, so the boss attacks from twice the distance set in its
    // patterns.
    EXPECT_EQ(templates.boss->GetTransform().localScale.y, 2.0F);
}

// The shipped sheets: every floor has a schedule that builds, naming enemies and tiers that exist.
TEST(EnemyContent, ShippedSheetsScheduleEveryFloorWithEnemiesAndTiersThatExist) {
    using kro::Common::MasterDataLoader;
    const auto sheets = kro::Common::MasterSheets::Read(content::AssetsDirectory() / "master");
    const auto sets = MasterDataLoader::ImportFromCSV_EnemtSetTables(sheets.enemySets.lines, nullptr,
                                                                     sheets.enemySets.source);
    const auto tiers = kro::Common::SheetRecordLoader::ImportEnemyTiers(
        sheets.enemyTiers.lines, content::EnemyTierLooks(), sheets.enemyTiers.source);
    kro::Common::StageData stage = MasterDataLoader::ImportFromCSV_SpawnSetting(
        sheets.spawnSettings.lines, nullptr, nullptr, sheets.spawnSettings.source);
    const auto environment = platform::SceneObject::CreateDetached("Environment");
    const std::vector<platform::SceneObject*> environments(
        2, environment.get());  // the floors' clocks are what matters here
    // A second pass over the same stage: the spawn settings supply the schedules, and this adds
    // each floor's own settings, which the schedules are built with.
    stage = kro::Common::SheetRecordLoader::ApplyFloorSettings(sheets.floorSettings.lines, stage,
                                                               environments, sheets.floorSettings.source);
    ASSERT_GE(stage.floorDatas.size(), 3U);
    for (const kro::Common::TierDefinition& tier : tiers)
        EXPECT_NE(tier.material, nullptr) << "every tier has a look";
    // Both are gathered over all floors and variations and checked at the end, since a single
    // floor need not show every kind.
    std::set<int> kinds;
    bool boss = false;
    for (std::size_t f = 0; f < stage.floorDatas.size(); ++f) {
        const kro::Common::FloorData& floor = stage.floorDatas[f];
        ASSERT_FALSE(floor.fixSpawnVeriations.empty()) << "floor " << f + 1;
        for (std::size_t b = 0; b < floor.fixSpawnVeriations.size(); ++b) {
            // Each variation is a separate schedule for the same floor, so all of them are built,
            // not just the one a run might choose.
            const auto stack = BuildFixSpawnStack(floor, sets, static_cast<int>(b));
            EXPECT_FALSE(stack.empty());
            for (const SpawnQueueItem& item : stack) {
                // The cast also catches a negative tier: -1 becomes the largest size_t and fails
                // the comparison.
                EXPECT_LT(static_cast<std::size_t>(item.tier), tiers.size());
                EXPECT_LE(item.enemySetTable.enemyID, static_cast<int>(EnemyID::Boss));
                EXPECT_GT(item.spawnTime, 0.0F) << "every release falls inside the floor's clock";
                kinds.insert(item.enemySetTable.enemyID);
                // Both conditions must hold for the same item: a boss without the HP bar, or
                // another enemy with one, does not count.
                boss = boss ||
                       (item.isShowHPBar && item.enemySetTable.enemyID == static_cast<int>(EnemyID::Boss));
            }
        }
    }
    EXPECT_EQ(kinds.size(), 4U) << "all enemy kinds appear";
    EXPECT_TRUE(boss) << "the boss appears, as a boss";
}

TEST(EnemyContent, CatalogueGivesTheEnemiesTheSheetsStatusAndTheBattleItsWarningShapes) {
    const auto sheets = kro::Common::MasterSheets::Read(content::AssetsDirectory() / "master");
    kro::Common::EnemyDefinition definition;
    // Has to come before the status import, which fills in enemies that are already defined.
    content::DefineEnemies(definition);
    EXPECT_EQ(definition.enemyTierDefinitions().size(), content::EnemyTierLooks().size());
    const BattleRecordAdapter adapter;
    // The loader keeps only this pointer to a local object, so it is cleared again right after the
    // import; left in place, it would dangle for later tests.
    kro::Common::MasterDataLoader::SetBattleAdapter(&adapter);
    content::ImportEnemyStatus(definition, sheets);
    kro::Common::MasterDataLoader::SetBattleAdapter(nullptr);
    const auto enemies = definition.definedEnemyList();
    // The rows below are used as indexes into this list, so a wrong size stops the test.
    ASSERT_EQ(enemies.size(), 4U);
    ASSERT_EQ(sheets.enemies.lines.size(), enemies.size()) << "one row per enemy kind";
    // The sheet is the only place of these numbers: every kind takes its row's, none keeps its own.
    for (const std::string& line : sheets.enemies.lines) {
        const auto cells = Tessel::Common::CSVReader::SplitPlain(line);
        // The first cell is the enemy's index in the list, so the order of the rows doesn't
        // matter.
        const platform::SceneObject& enemy = *enemies[static_cast<std::size_t>(std::stoi(cells[0]))];
        const auto& holder = *enemy.GetComponent<EntityComponent>();
        // Cell 5 holds the hit points, checked as maximum and as current value, cell 6 the speed
        // and cell 8 the body's attack power.
        EXPECT_EQ(holder.Find<HitpointComponent>()->maxHP, std::stoi(cells[5])) << enemy.name;
        EXPECT_EQ(holder.Find<HitpointComponent>()->currentHP, std::stoi(cells[5])) << enemy.name;
        EXPECT_FLOAT_EQ(holder.Find<MoveComponent>()->moveSpeed, std::stof(cells[6])) << enemy.name;
        EXPECT_EQ(holder.Find<AttackerComponent>()->attackStatus.power, std::stoi(cells[8])) << enemy.name;
    }
    BattleResources battle;
    content::FillEnemyAssets(battle);
    for (const platform::SceneObject* shape :
         {battle.attackPredictEffectPrefab_Circle, battle.attackPredictEffectPrefab_Box}) {
        ASSERT_NE(shape, nullptr);
        const auto& holder = *shape->GetComponent<EntityComponent>();
        // The life time must be the first component, the same kind of fixed position that the
        // enemy templates keep.
        EXPECT_TRUE(At<LifeTimeComponent>(holder, 0)) << "the attacks set its life time";
    }
}

}  // namespace
}  // namespace kro::Battle::testing

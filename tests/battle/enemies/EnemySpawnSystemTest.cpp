/*
 * Plays a battle floor frame by frame and checks how enemies arrive: timed releases, drop-in
 * falls, random spawners, pooled reuse and warning markers. A floor test fills the stage data
 * first, then StartFloor wires the systems to one shared set of events, functions and stats. Frame
 * lowers the clock and then updates tweens, AI, spawning and the engine in that order, so a
 * sequence begun by the spawn system takes its first step a frame later. Event handlers collect
 * announced and landed enemies in two lists that the tests read back. The marker tests at the end
 * skip the floor and drive the warning UI directly.
 */
#include <algorithm>
#include <vector>

#include "EnemyFixture.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/enemies/AIInputSystem.h"
#include "battle/enemies/BattleRecordAdapter.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/FollowPlayer.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/SpawnEffectUI.h"
#include "battle/enemies/SpawnPosition.h"
#include "content/AssetsDirectory.h"
#include "content/battle/enemies/EnemyCatalogue.h"
#include "content/battle/enemies/EnemyTemplates.h"
#include "data/loaders/MasterDataLoader.h"
#include "data/loaders/MasterSheets.h"
#include "framework/battle/PoolSystem.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle::testing {
namespace {

// A floor on a flat arena with the tween, AI and spawn systems running as the
// battle runs them, and the floor clock counting down.
class EnemySpawnSystemTest : public EnemyFixture {
protected:
    EnemySpawnSystemTest() {
        BuildArena();
        platform::SceneObject& marker =
            *templates.emplace_back(platform::SceneObject::CreateDetached("Marker"));
        marker.AddComponent<platform::UiRect>();
        battle().warningImagePrefab = &marker.AddComponent<platform::UiImage>();
        // The set "five" below just reaches this threshold with its 5 enemies, which is why the
        // group test sees a marker.
        battle().warningAppearEnemyCountThreshold = 5;
        battle().spawnDistanceFromPlayer = 8.0F;
        platform::SceneObject& canvas = engine.Current().CreateObject("SpawnEffectUI");
        warnings = &canvas.AddComponent<SpawnEffectUI>();
        warnings->root = &canvas.AddComponent<platform::UiRect>();

        // The columns are material, hit point factor, attack factor, speed factor, money and
        // experience. Tier 1 doubles the template's 7 hit points, so 14 identifies a tier 1 enemy
        // and 7 a tier 0 one throughout these tests.
        definition._enemyTierDefinitions = {{nullptr, 1.0F, 1.0F, 1.0F, 3, 1},
                                            {nullptr, 2.0F, 1.0F, 1.0F, 6, 2}};
        // The last two columns are the enemy count and the seconds they are spread over: 1.25 s
        // for 5 enemies is one every 0.25 s, or 2 frames.
        definition._enemySetTables = {{"one", 0, 1, 1.0F}, {"five", 0, 5, 1.25F}};
        definition._definedEnemyList = {DroppingEnemy()};
        // Sized once, before the address of its element is stored in stat. Growing this vector
        // later could move the element and leave stat.floorData dangling.
        stage.floorDatas.resize(1);
        stage.floorDatas[0].battleTime = 60.0F;
        stat.stageData = &stage;
        stat.floorData = &stage.floorDatas[0];
        events.onEnemySpawnEffectCompleted.Append(
            [this](Tessel::Entity& entity) { completed.push_back(&entity); });
        // Entities without an AI are filtered out so that the list counts enemies alone. A pooled
        // copy that is announced again is added again, so the same pointer can appear twice.
        events.onSpawnedEntity.Append([this](Tessel::Entity& entity) {
            if (entity.GetComponent<AIInputComponent>() != nullptr) spawned.push_back(&entity);
        });
    }

    // A walking enemy that falls onto the ground: solid body, agent, look, contact relay.
    platform::SceneObject* DroppingEnemy() {
        // The drag values are deliberately nonzero: the drop-in sets the drag to 0 for the fall,
        // and only a template with drag of its own can show that it is put back. The capsule's
        // centre lies at half its 1.8 height, which puts its foot at the object's origin, so a
        // landed enemy stands at about y = 0.
        EnemyParts parts = MakeEnemyTemplate("Dropper", 7, 2.0F);
        parts.root->tag = "Character";
        parts.root->GetComponent<platform::RigidBody>()->SetDrag(1.5F);
        parts.root->GetComponent<platform::RigidBody>()->SetAngularDrag(0.25F);
        parts.root->AddComponent<platform::CapsuleCollider>(0.45F, 1.8F).SetCenter({0, 0.9F, 0});
        parts.root->AddComponent<ColliderTriggerListener>();
        AddAgent(parts);
        parts.ai->movePattern.Emplace<FollowPlayer>();
        return parts.root;
    }
    // Appends one block of fixed releases to the floor. In each entry the first value is the start
    // time in seconds, the third the tier, the fourth the row of the set table and the last the
    // boss flag. Call it before StartFloor; the entries need not be sorted by time.
    void Schedule(std::vector<kro::Common::SpawnFixEnemyInfo> entries) {
        stage.floorDatas[0].fixSpawnVeriations.emplace_back(1);
        stage.floorDatas[0].fixSpawnVeriations.back().variation = std::move(entries);
    }
    template <class T>
    void Wire(T& system) {
        // The pointers must be in place before SetupEvents, because a system hooks itself to the
        // shared events there.
        system.gameEvent = &events;
        system.gameFunction = &functions;
        system.entityManager = manager.get();
        system.gameStat = &stat;
        system.systemBaseItems = &items;
        system.SetupEvents();
    }
    // Wires the systems (the tween system only when asked) and starts the floor.
    void StartFloor(bool withSequenceRunner = true) {
        // Without this call the tween system is still updated by Frame, but no sequence reaches
        // it, so whatever the spawn system starts as a sequence does not run.
        if (withSequenceRunner) Wire(tween);
        Wire(ai);
        Wire(spawn);
        spawn.canvas1 = warnings;
        spawn.SystemSetupBeforeStart();
        stat.battleTime = stage.floorDatas[0].battleTime;
    }
    void Frame() {
        // The clock goes down first so that the spawn system sees this frame's time as elapsed:
        // after one frame a release set for 0.1 s is already due. The engine steps last, so a
        // contact with the ground made in this frame can be acted on by the sequences in the next
        // one at the earliest.
        stat.battleTime -= kFrame;
        tween.OnUpdate(kFrame);
        ai.OnUpdate(kFrame);
        spawn.OnUpdate(kFrame);
        Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static AIInputComponent& AI(Tessel::Entity& enemy) { return *enemy.GetComponent<AIInputComponent>(); }
    // Leaves the height out, so an enemy still in the air can be measured against a point on the
    // floor.
    static float GroundDistance(const platform::Vec3& a, const platform::Vec3& b) {
        return glm::length(platform::Vec2(a.x - b.x, a.z - b.z));
    }

    kro::Common::StageData stage;
    SpawnEffectUI* warnings = nullptr;
    TweenSystem tween;
    AIInputSystem ai;
    EnemySpawnSystem spawn;
    std::vector<Tessel::Entity*> spawned;
    std::vector<Tessel::Entity*> completed;
};

using kro::Common::SpawnFixEnemyInfo;

TEST_F(EnemySpawnSystemTest, EnemyDropsInLandsWaitsThenGetsItsAI) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 1, 0, false)});
    StartFloor();
    // One frame takes the release from the schedule and the next runs the drop-in, which announces
    // the enemy.
    Frames(2);
    ASSERT_EQ(spawned.size(), 1U);
    Tessel::Entity& enemy = *spawned.front();
    EXPECT_NEAR(GroundDistance(enemy.transform->Position(), {0, 0, 0}), 8.0F, 0.3F) << "around the player";
    EXPECT_GT(enemy.transform->Position().y, 8.5F) << "falling from 10 units up";
    EXPECT_EQ(enemy.gameObject->Layer(), LayerDefinition::LAYERNUMBER_EFFECT) << "guns ignore it";
    EXPECT_FALSE(AI(enemy).enable);
    EXPECT_FALSE(AI(enemy).navMeshAgent->IsEnabled());
    EXPECT_EQ(enemy.GetComponent<HitpointComponent>()->maxHP, 14) << "tier 1 of the schedule";
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveComponent>()->rigidbody->Drag(), 0.0F);

    // Starts at 2 for the frames already played. The limit of 40 frames, 5 s, ends the loop if the
    // enemy never comes down.
    int frames = 2;
    while (enemy.transform->Position().y > 0.5F && frames < 40) {
        Frame();
        ++frames;
    }
    const int landed = frames;
    ASSERT_LT(landed, 40) << "it reaches the ground";
    // The contact is reported during an engine step, so the drop-in needs a further frame to react
    // and restore the drag.
    Frames(2);
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveComponent>()->rigidbody->Drag(), 1.5F)
        << "drag back after landing";
    while (completed.empty() && frames < 80) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(completed.size(), 1U);
    // The count starts when the enemy is below half a unit, which can be slightly before the
    // contact. The measured wait can therefore run over 2.5 s (20 frames) but not under it, and
    // the upper bound allows 4 frames for that.
    EXPECT_GE((frames - landed) * kFrame, 2.5F) << "waits 2.5 s on the ground";
    EXPECT_LE((frames - landed) * kFrame, 3.0F);
    EXPECT_EQ(enemy.gameObject->Layer(), LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    EXPECT_TRUE(AI(enemy).enable);
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Move) << "the landing started its walk";
    EXPECT_TRUE(AI(enemy).navMeshAgent->IsEnabled());
    // One second at speed 2 covers up to 2 units; half a unit closer than the 8 it landed at is
    // enough to show that it walks.
    Frames(8);
    EXPECT_LT(GroundDistance(enemy.transform->Position(), {0, 0, 0}), 7.5F) << "and it chases the player";
}

TEST_F(EnemySpawnSystemTest, GroupReleasesOneEnemyPerIntervalAroundOneSampledPointWithOneMarker) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 1, false)});  // 5 enemies over 1.25 s
    // Falling enemies pass through each other here, so each keeps the spot it was dropped at.
    platform::PhysicsWorld::Current()->SetLayerCollision(LayerDefinition::LAYERNUMBER_EFFECT,
                                                         LayerDefinition::LAYERNUMBER_EFFECT, false);
    StartFloor();
    std::vector<std::size_t> released;
    // The running total is stored after every frame, so the comparison checks the moment of each
    // arrival and not just the final count. Releases in frames 3, 5, 7, 9 and 11 show up in frames
    // 4, 6, 8, 10 and 12.
    for (int frame = 1; frame <= 12; ++frame) {
        Frame();
        released.push_back(spawned.size());
    }
    // Popped in frame 1, first stepped in frame 2, first release in frame 3, then one
    // every 0.25 s (2 frames); each enemy appears when its drop-in first runs, a frame later.
    EXPECT_EQ(released, (std::vector<std::size_t>{0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5}));
    ASSERT_EQ(warnings->activeWarningImages.size(), 1U) << "one marker for the whole group";
    const platform::Vec3 point = warnings->activeWarningImages.front().spawnPos;
    // Each enemy is dropped half a unit from the sampled point. The tight tolerance holds only
    // because the falling bodies cannot push each other aside.
    for (Tessel::Entity* enemy : spawned) {
        EXPECT_NEAR(GroundDistance(enemy->transform->Position(), point), 0.5F, 0.01F);
    }
}

TEST_F(EnemySpawnSystemTest, ReleasesDueTogetherLeaveOnConsecutiveFramesEarliestFirst) {
    // The later of the two early releases is listed first, so the result shows that start time
    // decides and not the order of the entries. Both are due after the first frame (0.125 s), yet
    // one entry leaves the queue per frame: 3, then 2, then 1.
    Schedule({SpawnFixEnemyInfo(0.1F, 1, 1, 0, false), SpawnFixEnemyInfo(0.0F, 1, 0, 0, false),
              SpawnFixEnemyInfo(30.0F, 1, 0, 0, false)});
    StartFloor();
    Frame();
    EXPECT_EQ(spawn.FixSpawnQueues().size(), 2U);
    Frame();
    EXPECT_EQ(spawn.FixSpawnQueues().size(), 1U) << "the second one due leaves a frame later";
    Frames(3);
    ASSERT_EQ(spawned.size(), 2U);
    EXPECT_EQ(spawned[0]->GetComponent<HitpointComponent>()->maxHP, 7) << "start 0 (tier 0) first";
    EXPECT_EQ(spawned[1]->GetComponent<HitpointComponent>()->maxHP, 14);
    EXPECT_EQ(spawn.FixSpawnQueues().size(), 1U) << "the release at 30 s waits";
}

TEST_F(EnemySpawnSystemTest, BossGetsTheGaugeAndAGem) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 0, true)});
    StartFloor();
    Frames(2);
    ASSERT_EQ(spawned.size(), 1U);
    EXPECT_TRUE(spawned.front()->GetComponent<HitpointComponent>()->showHPGauge);
    // The template has no extra drops of its own, so the single entry is the one added for the
    // boss.
    EXPECT_EQ(spawned.front()->GetComponent<ItemDropperComponent>()->otherDropItems.size(), 1U);
}

TEST_F(EnemySpawnSystemTest, DeathDuringTheFallEndsTheDropInWithoutStartingTheAI) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 0, false)});
    StartFloor();
    Frames(3);
    ASSERT_EQ(spawned.size(), 1U);
    Tessel::Entity& enemy = *spawned.front();
    const platform::RigidBody& body = *enemy.GetComponent<MoveComponent>()->rigidbody;
    ASSERT_FLOAT_EQ(body.Drag(), 0.0F) << "still falling";
    // Raised by hand in mid-air, with no pool wired, so the copy stays in the scene and can be
    // inspected afterwards.
    events.onDead.Raise(*enemy.GetComponent<HitpointComponent>());
    // Five seconds is longer than the rest of the fall plus the 2.5 s wait, so a drop-in that had
    // carried on would have completed by now.
    Frames(40);
    EXPECT_FLOAT_EQ(body.Drag(), 1.5F) << "the copy goes back to the pool with its own drag";
    EXPECT_FLOAT_EQ(body.AngularDrag(), 0.25F);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(AI(enemy).enable);
    EXPECT_EQ(AI(enemy).state, AIInputComponent::State::Dead);
    EXPECT_EQ(enemy.gameObject->GetComponent<ColliderTriggerListener>()->onColliderEnter.ListenerCount(), 1)
        << "the landing handler was taken off again";
}

TEST_F(EnemySpawnSystemTest, PooledCopyThatLandedFallsAgainAtItsNextDropIn) {
    PoolSystem pool;
    Wire(pool);
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 0, false)});
    StartFloor();
    Frames(80);
    ASSERT_EQ(completed.size(), 1U) << "the first life landed and got its AI";
    Tessel::Entity& enemy = *spawned.front();
    // Death and removal are two separate events: the first ends the enemy's behaviour, the second
    // hands the copy to the pool. Both are needed before the next spawn can get the same copy.
    events.onDead.Raise(*enemy.GetComponent<HitpointComponent>());
    events.onRemovedEntity.Raise(enemy);

    // Bypasses the schedule. As it is called between frames, the tween system runs the new drop-in
    // at the start of the very next frame, and one frame is enough to see the enemy.
    spawn.EnemySpawn(*definition._definedEnemyList.front(), 0, false);
    Frames(1);
    ASSERT_EQ(spawned.size(), 2U);
    ASSERT_EQ(spawned.back(), &enemy) << "the pooled copy is reused";
    EXPECT_GT(enemy.transform->Position().y, 8.0F);
    EXPECT_FLOAT_EQ(enemy.GetComponent<MoveComponent>()->rigidbody->Drag(), 0.0F)
        << "falling: the last life's landing does not count for this one";
    Frames(80);
    EXPECT_EQ(completed.size(), 2U) << "it lands again and gets its AI";
    EXPECT_LT(enemy.transform->Position().y, 0.5F);
}

TEST_F(EnemySpawnSystemTest, WithoutASequenceRunnerTheScheduleSpawnsNothing) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 0, false), SpawnFixEnemyInfo(0.0F, 1, 0, 1, false)});
    StartFloor(false);
    Frames(20);
    EXPECT_TRUE(spawned.empty());
    // Taking entries off the schedule depends on the clock alone, while the enemies themselves
    // come from sequences. Both a single release and a group are scheduled to cover the two paths.
    EXPECT_TRUE(spawn.FixSpawnQueues().empty()) << "the schedule still ran out";
}

TEST_F(EnemySpawnSystemTest, WithoutAMeshPointTheGroupIsLostWithOneErrorLine) {
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 1, false)});
    StartFloor();
    // Cleared after the start and before the first frame, so the point for the group is sampled on
    // an empty mesh.
    navSurface->Clear();
    platform::LogCapture log;
    // With a mesh, four of the five enemies would have appeared by the tenth frame. The error
    // count of 1 also shows that the failure is reported for the group and not for each enemy.
    Frames(10);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(log.Count(kNoNavmeshPointError), 1);
    EXPECT_TRUE(warnings->activeWarningImages.empty());
}

TEST_F(EnemySpawnSystemTest, FloorWithoutBlocksHasNoScheduleButItsRandomSpawnersRoll) {
    platform::SceneObject& barrel = *templates.emplace_back(platform::SceneObject::CreateDetached("Barrel"));
    // Has no AI, so the fixture's spawned list skips it and the test listens with a handler of its
    // own.
    barrel.AddComponent<EntityComponent>().Emplace<HitpointComponent>();
    kro::Common::SpawnEnemyInfo always;
    always.enemyPrefab = &barrel;
    always.spawnInterval = 0.5F;
    always.spawnIntervalError = 0.0F;
    always.spawnRate = 1.0F;
    // Copied so that the two spawners differ in their rate alone.
    kro::Common::SpawnEnemyInfo never = always;
    never.spawnRate = 0.0F;
    stage.floorDatas[0].spawnEnemies = {always, never};
    std::vector<Tessel::Entity*> barrels;
    events.onSpawnedEntity.Append([&](Tessel::Entity& entity) { barrels.push_back(&entity); });
    StartFloor();
    EXPECT_TRUE(spawn.FixSpawnQueues().empty());
    Frames(8);  // 1 s: two intervals of the first spawner
    ASSERT_EQ(barrels.size(), 2U) << "and none from the spawner with rate 0";
    for (Tessel::Entity* placed : barrels) {
        EXPECT_NEAR(GroundDistance(placed->transform->Position(), {0, 0, 0}), 8.0F, 0.3F);
        EXPECT_LT(placed->transform->Position().y, 0.5F) << "placed on the mesh, no drop-in";
    }
    // The eighth frame completes the second 0.5 s interval, and both counters are back at 0: a
    // failed roll restarts the interval just as a successful one does.
    EXPECT_FLOAT_EQ(spawn.EnemySpawnCounter()[0].counter, 0.0F);
    EXPECT_FLOAT_EQ(spawn.EnemySpawnCounter()[1].counter, 0.0F);
}

TEST_F(EnemySpawnSystemTest, RandomSpawnerReusingAFallenBossCopyGetsTheTemplatesValues) {
    platform::SceneObject& dropper = *definition._definedEnemyList.front();
    kro::Common::SpawnEnemyInfo spawner;
    // The same template as the scheduled boss uses. The pool can then offer the dead boss's copy
    // to this spawner, which is the case under test.
    spawner.enemyPrefab = &dropper;
    spawner.spawnInterval = 2.0F;
    spawner.spawnIntervalError = 0.0F;
    spawner.spawnRate = 1.0F;
    stage.floorDatas[0].spawnEnemies = {spawner};
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 1, 0, true)});  // a tier 1 boss from the same template
    PoolSystem pool;
    Wire(pool);
    StartFloor();
    Frames(3);
    ASSERT_EQ(spawned.size(), 1U);
    Tessel::Entity& boss = *spawned.front();
    ASSERT_EQ(boss.GetComponent<HitpointComponent>()->maxHP, 14);
    // Its death as the battle plays it: AI off, the dead layer, a frozen body, back to the pool.
    events.onDead.Raise(*boss.GetComponent<HitpointComponent>());
    // The layer and the kinematic flag are changed here so that the checks below can tell whether
    // a reuse resets them.
    boss.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_DEADCHARACTER);
    boss.GetComponent<MoveComponent>()->rigidbody->SetKinematic(true);
    events.onRemovedEntity.Raise(boss);

    // Together with the 3 frames before, this makes 17 frames or 2.125 s: past the first interval
    // of 2 s and well short of the second, so exactly one random spawn is expected.
    Frames(14);  // the spawner's 2 s
    ASSERT_EQ(spawned.size(), 2U);
    ASSERT_EQ(spawned.back(), &boss) << "the pooled copy is reused";
    EXPECT_EQ(AI(boss).state, AIInputComponent::State::Idle) << "as the template has it";
    EXPECT_TRUE(AI(boss).enable);
    EXPECT_EQ(boss.gameObject->Layer(), dropper.Layer());
    EXPECT_FALSE(boss.GetComponent<MoveComponent>()->rigidbody->IsKinematic());
    const auto& hp = *boss.GetComponent<HitpointComponent>();
    EXPECT_EQ(hp.maxHP, 7) << "no tier";
    EXPECT_EQ(hp.currentHP, 7);
    EXPECT_FALSE(hp.showHPGauge);
    const auto& drops = *boss.GetComponent<ItemDropperComponent>();
    EXPECT_TRUE(drops.otherDropItems.empty()) << "no boss gem";
    EXPECT_EQ(drops.dropMoneyAmount, 0) << "the template's rewards, not the tier's 6";
}

TEST_F(EnemySpawnSystemTest, ShippedChaserDropsInChasesAndSwipesAtThePlayer) {
    // The chaser as the catalogue ships it: its template with the enemy sheet's row applied.
    kro::Common::EnemyDefinition shipped;
    // The templates must exist before the sheet is imported, since the import writes its values
    // onto them. The adapter is registered globally for the import and taken out again because it
    // is local to this test.
    content::DefineEnemies(shipped);
    const BattleRecordAdapter adapter;
    kro::Common::MasterDataLoader::SetBattleAdapter(&adapter);
    content::ImportEnemyStatus(shipped,
                               kro::Common::MasterSheets::Read(content::AssetsDirectory() / "master"));
    kro::Common::MasterDataLoader::SetBattleAdapter(nullptr);
    definition._definedEnemyList = {
        shipped.definedEnemyList()[static_cast<std::size_t>(content::EnemyID::Chaser)]};
    Schedule({SpawnFixEnemyInfo(0.0F, 1, 0, 0, false)});
    StartFloor();
    bool swiped = false;
    // A negative value means that no attack has been seen yet, so the distance is recorded once,
    // in the first frame of the attack state.
    float distanceAtAttack = -1.0F;
    for (int frame = 0; frame < 120 && !swiped; ++frame) {
        Frame();
        if (spawned.empty()) continue;
        Tessel::Entity& chaser = *spawned.front();
        if (AI(chaser).state == AIInputComponent::State::Attack && distanceAtAttack < 0.0F) {
            distanceAtAttack = GroundDistance(chaser.transform->Position(), {0, 0, 0});
        }
        // The cast is unchecked and relies on the chaser's first attack pattern being a
        // MotionAttack. Its collider entity can still be null before a swipe, hence the test
        // before the access.
        const auto& swipe = static_cast<const MotionAttack&>(*AI(chaser).attackPattern.front().Item());
        swiped =
            swipe.attackColliderEntity != nullptr && swipe.attackColliderEntity->attackCollider->IsEnabled();
    }
    ASSERT_EQ(completed.size(), 1U) << "it landed and got its AI";
    EXPECT_GE(distanceAtAttack, 0.0F) << "it attacked";
    EXPECT_LE(distanceAtAttack, 2.0F) << "from within its reach";
    EXPECT_TRUE(swiped) << "and its swipe went live";
}

TEST_F(EnemySpawnSystemTest, MarkersAreRecycledAfterTheyExpire) {
    const platform::UiImage& prefab = *battle().warningImagePrefab;
    warnings->ShowWarning(prefab, 1.0F, {1, 0, 1});
    warnings->ShowWarning(prefab, 1.0F, {2, 0, 2});
    ASSERT_EQ(warnings->root->Object().Children().size(), 2U);
    // The first update leaves 0.25 s of each marker's 1 s, and the second takes it below zero. No
    // camera is passed, as only the lifetimes matter here.
    warnings->UpdateWarnings(0.75F, nullptr, {1080, 1920}, {100, 100}, {10, 10});
    EXPECT_EQ(warnings->activeWarningImages.size(), 2U);
    warnings->UpdateWarnings(0.5F, nullptr, {1080, 1920}, {100, 100}, {10, 10});
    EXPECT_TRUE(warnings->activeWarningImages.empty());
    EXPECT_EQ(warnings->warningImagePool.size(), 2U);
    // Expired markers stay under the root, switched off, which is why the child count is still 2
    // after the next warning.
    for (const auto& child : warnings->root->Object().Children()) EXPECT_FALSE(child->ActiveSelf());

    warnings->ShowWarning(prefab, 1.0F, {3, 0, 3});
    EXPECT_EQ(warnings->root->Object().Children().size(), 2U) << "no new marker once the pool has one";
    EXPECT_EQ(warnings->activeWarningImages.front().spawnPos, platform::Vec3(3, 0, 3));
    EXPECT_FLOAT_EQ(warnings->activeWarningImages.front().remainTime, 1.0F);
}

TEST_F(EnemySpawnSystemTest, MarkerSitsOverAPointOnScreenAndOnTheInsetBorderForOneOffScreen) {
    platform::SceneObject& eye = engine.Current().CreateObject("Camera");
    const auto& camera = eye.AddComponent<platform::Camera>();
    warnings->root->GetTransform().SetPosition({540, 960, 0});  // the canvas origin is the screen centre
    const platform::UiImage& prefab = *battle().warningImagePrefab;
    warnings->ShowWarning(prefab, 5.0F, {0, 0, 10});     // straight ahead: the screen centre
    // At a depth of 10 this point lies 100 times as far to the side as a 45 degree view would
    // reach, so it is off screen. It is level with the camera, which keeps its height on screen at
    // the middle.
    warnings->ShowWarning(prefab, 5.0F, {1000, 0, 10});  // far to the right
    warnings->UpdateWarnings(kFrame, &camera, {1080, 1920}, {100, 100}, {10, 10});
    const auto placed = [&](std::size_t i) {
        return warnings->activeWarningImages[i]
            .image->Object()
            .GetComponent<platform::UiRect>()
            ->AnchoredPosition();
    };
    EXPECT_NEAR(placed(0).x, 0.0F, 0.5F);
    EXPECT_NEAR(placed(0).y, 0.0F, 0.5F);
    // Half of the 1080 width is 540; less the marker's 100 and the padding of 10 it gives 430.
    EXPECT_NEAR(placed(1).x, 430.0F, 0.5F) << "half the screen less the marker and the padding";
    EXPECT_NEAR(placed(1).y, 0.0F, 0.5F);
}

}  // namespace
}  // namespace kro::Battle::testing

// Battle benchmarks: the real battle scene (every system of the floor, the
// physics world, the navigation mesh; no drawing) under two loads.
//
// The real enemies (BM_BattleRealEnemies/N): the shipped enemy templates, in
// the proportions in which the stage's fixed schedules release them (chasers,
// throwers, chargers, at their tiers) plus one boss with his hit-point bar,
// spawned by the floor's own spawn system at its own spawn points: they drop
// in, get their AI, walk on the crowd, animate, attack the gunman, fall to his
// 12 guns and drop their pickups. Every fallen enemy is replaced by one of its
// kind through the same path, so N are on the floor; the bullets in flight are topped up
// to 600 and the pickups lying on the floor are kept at 300.
//
// The stress floor (BM_BattleStressFloor, BM_BattleFrameByEnemies/N):
// stand-ins without AI, navigation or animation stand in a ring around the
// gunman with hit points that guns never wear down, so his 12 guns keep
// firing; every frame one stand-in takes a killing blow through the damage
// event and drops money, an experience orb and a gem, and at the next frame
// a fresh one from the pool takes its place.
//
// In both the gunman outlives every benchmark, the floor's own schedule is
// emptied and its clock never runs out, the bullets are topped up with shots
// of the first gun scattered over the arena, and the pickups beyond the
// floor's target are carried to the gunman's feet, where his collector takes
// them. Reported over the timed frames: frame_median_ms, frame_p99_ms and
// allocs_per_frame (heap allocations, counted under malloc, so the physics
// and navigation libraries' are in it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/EntitySpawning.h"
#include "battle/GameMain.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/FloorPools.h"
#include "battle/guns/AGunAttackFunction.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDrop_Spread.h"
#include "battle/items/ItemDropperComponent.h"
#include "content/Game.h"
#include "content/battle/items/ItemContent.h"
#include "content/bot/Pilot.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/master/StageData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/MasterSystem.h"
#include "framework/battle/PoolSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TouchInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/DataDirectory.h"
#include "support/AllocationCounter.h"
#include "support/AllocationStacks.h"
#include "support/BenchmarkMain.h"

namespace {

namespace Battle = kro::Battle;
constexpr float kFrame = platform::FrameClock::kHeadlessDeltaTime;

// Three guns of each kind, first tier: handgun 0, shotgun 4, grenade 8, rocket launcher 12.
constexpr int kStock[] = {0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12};

struct Load {
    int enemies;
    int bullets;
    int pickups;  // lying on the floor, waiting to be collected
};

// Whether a battle floor is being fought in the second half of its clock. (Its state is read from the
// scene: without the development menu the game hands its master system to nobody.)
bool InSecondHalf(platform::Engine& engine) {
    auto* object = engine.Current().Find("GameMain");
    auto* main = object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
    if (main == nullptr || main->updater == nullptr || !main->updater->IsEnabled() || main->FloorEnded())
        return false;
    const Battle::GameStat& stat = main->gameStat;
    return stat.playable && stat.battleTime > 0 && stat.battleTime < stat.floorData->battleTime / 2;
}

// The battle scene of the first floor, started, with the gunman and his guns; what both loads share.
class BattleFloor {
public:
    BattleFloor(const BattleFloor&) = delete;
    BattleFloor& operator=(const BattleFloor&) = delete;
    // The first floor's record is the game's own (process-wide): later benchmarks meet it as shipped.
    virtual ~BattleFloor() {
        Battle::GameMain::debugManagerExists = nullptr;
        if (floor != nullptr) *floor = shippedFloor;
    }

    void Frame() {
        TopUpBullets();
        Feed();
        CollectSurplus();
        engine.Step(kFrame);
    }

protected:
    explicit BattleFloor(const Load& load) : bulletTarget(load.bullets), pickupTarget(load.pickups) {
        platform::Log::SetQuiet(true);
        platform::SetDataDirectory(std::filesystem::temp_directory_path() / "kro-battle-bench");
        kro::content::InstallGame({});
        PrepareRun();
        Battle::GameMain::debugManagerExists = [] { return true; };
        engine.LoadNow("BattleScene");
        for (int frame = 0; frame < 600 && Master() == nullptr; ++frame) {
            engine.Step(kFrame);
        }
        if (Master() == nullptr) {
            throw std::runtime_error("the battle scene did not start");
        }
    }

    // Warm: the floor fills with pickups, the flights overlap, pools and chunks reach their high-water
    // marks.
    void Warm() {
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
        }
    }

    // The load's own work before each step.
    virtual void Feed() = 0;

    Battle::MasterSystem* Master() const {
        auto* object = engine.Current().Find("GameMain");
        auto* main = object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
        return main != nullptr && main->updater != nullptr && main->updater->IsEnabled()
                   ? main->GetMasterSystem()
                   : nullptr;
    }
    Battle::SystemBaseItems& Items() const { return Master()->GetSystemBaseItems(); }

private:
    void PrepareRun() {
        kro::Common::Singleton& singleton = kro::Common::Singleton::Create();
        singleton.resourceData =
            platform::ResourceRegistry::Load<kro::Common::ResourcesData>("ResourcesData");
        Tessel::ECSDefinition::Init();
        // The benchmark is the whole load: the floor's own schedule stays quiet and its clock never runs
        // out.
        floor = &singleton.resourceData->_stageDatas.at(0).floorDatas.at(0);
        shippedFloor = *floor;
        floor->fixSpawnVeriations.clear();
        floor->spawnEnemies.clear();
        floor->battleTime = 1.0e6F;
        kro::Common::SaveData::MainGameData run;
        run.hp = run.hpMax = 1'000'000'000;  // the gunman outlives every benchmark
        for (int id : kStock) {
            run.stockWeaponDatas.push_back({id, 0, {}});
        }
        singleton.saveData.mainGame = run;
    }

    // The pickups beyond the floor's target are carried to the gunman, whose collector takes them.
    void CollectSurplus() {
        const Battle::PlayerGroup* player = Items().gameStat->playerGroup;
        if (player == nullptr) return;
        const platform::Vec3 feet = player->entity->transform->Position();
        int lying = 0;
        Items().entityManager->Foreach<Battle::DropItemGroup>([&](Battle::DropItemGroup& group) {
            if (group.data1->state != Battle::DropItemComponent::State::Idle) return;
            if (++lying > pickupTarget) group.entity->transform->SetPosition(feet);
        });
    }

    // Bullets from the first gun, scattered over the arena in random directions.
    void TopUpBullets() {
        Battle::SystemBaseItems& items = Items();
        Tessel::Entity* gunEntity = items.entityManager->GetFirst<Battle::GunGroup>();
        if (gunEntity == nullptr) {
            return;
        }
        auto& gun = *gunEntity->GetComponent<Battle::GunComponent>();
        const platform::SceneObject& bullet = *gun.gunStatus->gunAttackFunc.Item()->bulletPrefab;
        for (int count = items.entityManager->GetEntityNumbers<Battle::BulletGroup>(); count < bulletTarget;
             ++count) {
            Battle::BulletComponent& shot = Battle::AGunAttackFunction::SpawnBullet(items, bullet, gun);
            const platform::Vec3 from{platform::Random::Range(-15.0F, 15.0F), 1.0F,
                                      platform::Random::Range(-15.0F, 15.0F)};
            const float heading = platform::Random::Range(0.0F, 6.2831853F);
            shot.owner()->transform->SetPosition(from);
            shot.spawnPos = from;
            shot.despawnRange = 25.0F;
            shot.owner()->GetComponent<Battle::MoveComponent>()->direction = {std::cos(heading), 0,
                                                                              std::sin(heading)};
        }
    }

    mutable platform::Engine engine;
    int bulletTarget;
    int pickupTarget;
    kro::Common::FloorData* floor = nullptr;
    kro::Common::FloorData shippedFloor;
};

// An enemy that stands where it is put and falls only to the benchmark's blow: a kinematic body with a
// damage trigger, and a dropper that bursts money, an experience orb and a gem out of it.
std::unique_ptr<platform::SceneObject> MakeStandInEnemy() {
    auto enemy = platform::SceneObject::CreateDetached("StandInEnemy");
    enemy->tag = std::string(Battle::TagDefinition::TAGNAME_CHARACTER);
    enemy->SetLayer(Battle::LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    auto& body = enemy->AddComponent<platform::RigidBody>();
    body.SetKinematic(true);
    auto& damage = enemy->AddComponent<platform::BoxCollider>(platform::Vec3{0.8F, 1.8F, 0.8F});
    damage.SetTrigger(true);
    damage.SetCenter({0, 0.9F, 0});
    auto& listener = enemy->AddComponent<Battle::ColliderTriggerListener>();
    auto& holder = enemy->AddComponent<Battle::EntityComponent>();
    holder.Emplace<Battle::AIInputComponent>();
    auto& hp = holder.Emplace<Battle::HitpointComponent>();
    hp.maxHP = 1'000'000'000;
    hp.damageRecieveCollider = &damage;
    hp.damageRecieveListener = &listener;
    auto& move = holder.Emplace<Battle::MoveComponent>();
    move.enable = false;
    move.rigidbody = &body;
    auto& dropper = holder.Emplace<Battle::ItemDropperComponent>();
    dropper.dropFunction.Emplace<Battle::ItemDrop_Spread>().itemDropSpreadPower = {2.0F, 4.0F, 2.0F};
    dropper.dropMoneyAmount = 1;
    dropper.dropExpAmount = 1;
    // A sure gem: the pickups a death drops are the same every frame, so the pools' high-water marks are
    // reached while warming.
    dropper.otherDropItems = {{&kro::content::battle::ItemTypes().gem, 1, 1.0F}};
    return enemy;
}

class StressFloor final : public BattleFloor {
public:
    explicit StressFloor(const Load& load) : BattleFloor(load) {
        enemyTemplate = MakeStandInEnemy();
        for (int i = 0; i < load.enemies; ++i) {
            const float angle = 6.2831853F * static_cast<float>(i) / static_cast<float>(load.enemies);
            const float radius = 3.0F + 11.0F * static_cast<float>(i % 7) / 6.0F;
            standIns.push_back(&SpawnStandIn({std::cos(angle) * radius, 0, std::sin(angle) * radius}));
        }
        blow.reserve(1);
        Warm();
    }

private:
    void Feed() override {
        ReplaceFallen();
        StrikeOne();
    }

    Tessel::Entity& SpawnStandIn(const platform::Vec3& position) {
        Tessel::Entity& enemy = Battle::SpawnEntityAt(Items(), *enemyTemplate, position);
        // A pooled stand-in comes back on the dead characters' layer; the real enemies' drop-in resets it
        // too.
        enemy.gameObject->SetLayer(Battle::LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
        return enemy;
    }

    // Last frame's fallen stand-in leaves for its pool, and a fresh one stands where it stood.
    void ReplaceFallen() {
        if (fallen < 0) return;
        Tessel::Entity& dead = *standIns[static_cast<std::size_t>(fallen)];
        const platform::Vec3 position = dead.transform->Position();
        Battle::RemoveEntity(Items(), dead);
        standIns[static_cast<std::size_t>(fallen)] = &SpawnStandIn(position);
        fallen = -1;
    }

    // The next stand-in in the ring outside its hit window takes a blow of its whole hit points.
    void StrikeOne() {
        for (std::size_t tries = 0; tries < standIns.size(); ++tries) {
            next = (next + 1) % standIns.size();
            auto& hp = *standIns[next]->GetComponent<Battle::HitpointComponent>();
            if (hp.InsideWindow()) continue;
            blow.assign(1, &hp);
            Items().gameEvent->onDamage.Raise(blow, hp.currentHP, false, noBuffs);
            fallen = static_cast<int>(next);
            return;
        }
    }

    std::unique_ptr<platform::SceneObject> enemyTemplate;
    std::vector<Tessel::Entity*> standIns;
    std::size_t next = 0;  // the stand-in struck last
    int fallen = -1;       // the stand-in struck down this frame, replaced at the next
    Battle::HitpointList blow;
    const Battle::BuffList noBuffs;
};

// One kind of enemy the stage's schedules release: its template and tier.
struct EnemyKind {
    const platform::SceneObject* enemyTemplate;
    int tier;
    int enemyID;
};

// The kinds the stage's fixed schedules release (bosses aside), each once per enemy it releases, in
// schedule order, and the first boss entry.
struct StageMix {
    std::vector<EnemyKind> releases;
    EnemyKind boss{nullptr, 0, 0};
};

StageMix MixOfStage(const kro::Common::StageData& stage, const kro::Common::EnemyDefinition& enemies) {
    StageMix mix;
    const auto templates = enemies.definedEnemyList();
    const auto sets = enemies.enemySetTables();
    for (const kro::Common::FloorData& floor : stage.floorDatas) {
        for (const kro::Common::SpawnVariationBlock& block : floor.fixSpawnVeriations) {
            for (const kro::Common::SpawnFixEnemyInfo& entry : block.variation) {
                const kro::Common::EnemySetTable& set = sets[static_cast<std::size_t>(entry.enemySetTableID)];
                const EnemyKind kind{templates[static_cast<std::size_t>(set.enemyID)], entry.tier,
                                     set.enemyID};
                if (entry.isShowHPBar) {
                    if (mix.boss.enemyTemplate == nullptr) mix.boss = kind;
                    continue;
                }
                mix.releases.insert(mix.releases.end(),
                                    static_cast<std::size_t>(entry.count * set.spawnCount), kind);
            }
        }
    }
    if (mix.releases.empty() || mix.boss.enemyTemplate == nullptr) {
        throw std::runtime_error("the stage's schedules release no enemies or no boss");
    }
    return mix;
}

// The benchmark's 600 scattered bullets hit far more often than a gunman's aimed fire: at the sheet's hit
// points the enemies would fall while still waiting after their drop-in, and the floor would hold mostly
// enemies without AI. Tougher by this factor they live on the floor for several seconds, walking.
constexpr int kToughness = 4;

// Multiplies (or, with `undo`, divides) the templates' hit points by kToughness.
void Toughen(const kro::Common::EnemyDefinition& enemies, bool undo = false) {
    for (platform::SceneObject* enemyTemplate : enemies.definedEnemyList()) {
        auto* holder = enemyTemplate->GetComponent<Battle::EntityComponent>();
        if (holder == nullptr) continue;
        for (const auto& component : holder->components) {
            if (auto* hp = dynamic_cast<Battle::HitpointComponent*>(component.get())) {
                hp->maxHP = undo ? hp->maxHP / kToughness : hp->maxHP * kToughness;
                hp->currentHP = hp->maxHP;
            }
        }
    }
}

class RealEnemyFloor final : public BattleFloor {
public:
    explicit RealEnemyFloor(const Load& load)
        : BattleFloor(load),
          target(load.enemies),
          mix(MixOfStage(*Items().gameStat->stageData, *Battle::Resources().enemyDefinition)) {
        for (Battle::AGameSystem* system : Master()->Systems()) {
            if (auto* found = dynamic_cast<Battle::EnemySpawnSystem*>(system)) spawner = found;
            if (auto* found = dynamic_cast<Battle::PoolSystem*>(system)) pool = found;
        }
        if (spawner == nullptr || pool == nullptr)
            throw std::runtime_error("the floor has no spawn or pool system");
        SplitIntoKinds();
        Toughen(*Battle::Resources().enemyDefinition);
        SizePools();
        Warm();
    }
    ~RealEnemyFloor() override { Toughen(*Battle::Resources().enemyDefinition, true); }

    [[nodiscard]] double MeanEnemies() const {
        return frames == 0 ? 0.0 : static_cast<double>(enemySum) / static_cast<double>(frames);
    }
    [[nodiscard]] double MeanWalking() const {
        return frames == 0 ? 0.0 : static_cast<double>(walkingSum) / static_cast<double>(frames);
    }
    [[nodiscard]] double DeathsPerFrame() const {
        return frames == 0 ? 0.0 : static_cast<double>(replaced) / static_cast<double>(frames);
    }
    void ResetTally() { frames = enemySum = walkingSum = replaced = 0; }

private:
    // One enemy kind of the mix: its template, the tiers the stage releases it at (cycled), and how many of
    // it the floor holds.
    struct Kind {
        const platform::SceneObject* enemyTemplate;
        int enemyID;
        std::vector<int> tiers;
        std::size_t nextTier = 0;
        int target = 0;
    };

    // The floor's count split over the kinds in the stage's proportions (largest remainders), the boss
    // as a kind of its own.
    void SplitIntoKinds() {
        for (const EnemyKind& release : mix.releases) {
            auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& kind) {
                return kind.enemyTemplate == release.enemyTemplate;
            });
            if (found == kinds.end()) {
                kinds.push_back({release.enemyTemplate, release.enemyID, {}, 0, 0});
                found = kinds.end() - 1;
            }
            found->tiers.push_back(release.tier);
        }
        const int others = target - 1;
        std::vector<std::pair<double, std::size_t>> remainders;
        int given = 0;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const double share = static_cast<double>(others) * static_cast<double>(kinds[k].tiers.size()) /
                                 static_cast<double>(mix.releases.size());
            kinds[k].target = static_cast<int>(share);
            given += kinds[k].target;
            remainders.emplace_back(share - kinds[k].target, k);
        }
        std::sort(remainders.rbegin(), remainders.rend());
        for (std::size_t i = 0; given < others; ++i, ++given) ++kinds[remainders[i].second].target;
        kinds.push_back({mix.boss.enemyTemplate, mix.boss.enemyID, {mix.boss.tier}, 0, 1});
    }

    // As a floor sizes its pools from its schedule: here each kind's count twice over (those on the floor
    // and those replacing them while the fallen still lie there).
    void SizePools() {
        std::vector<Battle::SpawnQueueItem> schedule;
        for (const Kind& kind : kinds) {
            const bool boss = &kind == &kinds.back();
            schedule.emplace_back(0.0F, kro::Common::EnemySetTable{"", kind.enemyID, 2 * kind.target, 1.0F},
                                  kind.tiers.front(), boss);
        }
        Battle::FillPools(
            *Items().gameFunction, *Items().entityManager,
            Battle::FloorPoolNeeds(schedule, Battle::Resources().enemyDefinition->definedEnemyList(),
                                   *Items().gameStat->floorData, Battle::Resources()));
    }

    // The copies of a template that stand on the floor or drop in: taken from the pool and not fallen.
    [[nodiscard]] int Standing(const platform::SceneObject& enemyTemplate) const {
        const auto& lists = pool->pool.Pool();
        const auto found = lists.find(&enemyTemplate);
        if (found == lists.end()) return 0;
        int standing = 0;
        for (const Tessel::Entity* copy : found->second) {
            const auto* hp = copy->GetComponent<Battle::HitpointComponent>();
            if (copy->gameObject->ActiveSelf() && hp != nullptr && hp->currentHP > 0) ++standing;
        }
        return standing;
    }

    // The floor is kept at its enemy count, kind by kind: whoever fell is replaced by one of its kind
    // (a drop-in takes its copy from the pool within the frame it is asked for).
    void Feed() override {
        int walking = 0;
        Items().entityManager->Foreach<Battle::EnemyGroup>([&](Battle::EnemyGroup& group) {
            if (group.data3->currentHP > 0 && group.data1->enable) ++walking;
        });
        int enemies = 0;
        for (Kind& kind : kinds) {
            const int standing = Standing(*kind.enemyTemplate);
            enemies += standing;
            const bool boss = &kind == &kinds.back();
            for (int i = standing; i < kind.target; ++i) {
                spawner->EnemySpawn(*kind.enemyTemplate, kind.tiers[kind.nextTier], boss);
                kind.nextTier = (kind.nextTier + 1) % kind.tiers.size();
                ++replaced;
            }
        }
        ++frames;
        enemySum += enemies;
        walkingSum += walking;
    }

    int target;
    StageMix mix;
    std::vector<Kind> kinds;  // the boss last
    Battle::EnemySpawnSystem* spawner = nullptr;
    Battle::PoolSystem* pool = nullptr;
    std::int64_t frames = 0;
    std::int64_t enemySum = 0;
    std::int64_t walkingSum = 0;
    std::int64_t replaced = 0;
};

// Frame times and allocations of every timed frame, reported as frame_median_ms, frame_p99_ms and
// allocs_per_frame.
class FrameRecord {
public:
    // The title names the benchmark in the counter's debug mode.
    explicit FrameRecord(std::string title) : title(std::move(title)) { frameMs.reserve(1 << 16); }

    template <class Frame>
    void Time(Frame&& frame) {
        const std::uint64_t before = kro::bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        {
            const kro::bench::StackWindow sources;
            frame();
        }
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        allocations += kro::bench::AllocationCount() - before;
    }

    void Report(benchmark::State& state) {
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        kro::bench::PrintAllocationSources(title);
        if (frameMs.empty()) return;
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["frame_median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["frame_p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }

private:
    std::string title;
    std::vector<double> frameMs;
    std::uint64_t allocations = 0;  // inside the timed frames, the benchmark library's own left out
};

void RunFloor(benchmark::State& state, const std::string& title, const Load& load) {
    StressFloor floor(load);
    FrameRecord record(title);
    for (auto _ : state) record.Time([&] { floor.Frame(); });
    record.Report(state);
}

// A whole first floor as `kro autoplay` plays it (registered first, so that it meets the game as a fresh
// process would: the other loads leave process-wide state behind): the shipped game from the title, the bot's
// pilots at the touch screen, the floor's own schedule. Counted: the heap allocations of the game's frames in
// the second half of the floor's clock (goal: at most 0.1 a frame), the pools having been sized when the
// floor started.
void BM_AutoplayFloorSecondHalf(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::SetDataDirectory(std::filesystem::temp_directory_path() / "kro-autoplay-bench");
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "kro-autoplay-bench");
    // A fresh process as far as the game can tell: no run, save or tables left by another benchmark, and
    // the seed `kro autoplay` starts from.
    platform::Random::Seed(1);
    kro::Common::Singleton::ResetForTesting();
    Tessel::ECSDefinition::ResetForTesting();
    platform::Engine engine;
    kro::content::InstallGame({.withPilots = true});
    platform::ScriptedTouchSource touches;
    platform::TouchInput::SetSource(&touches);
    kro::bot::AutoplayProgress progress;
    auto report = [](const std::string& /*line*/) {};
    std::uint64_t allocations = 0;
    std::int64_t counted = 0;
    std::unique_ptr<kro::bot::Pilot> pilot;
    int sceneLoads = -1;
    for (auto _ : state) {
        if (!engine.LoadNow("TitleScene")) {
            state.SkipWithError("the title scene did not load");
            break;
        }
        // Ten minutes of play at most: the title and a floor take far less.
        for (int frame = 0; frame < 60 * 60 * 10 && progress.floorsFinished == 0; ++frame) {
            if (engine.LoadCount() != sceneLoads) {
                sceneLoads = engine.LoadCount();
                touches.Clear();
                pilot = kro::bot::CreatePilot(engine.Current().Name());
                kro::bot::PilotContext context{engine.Current(), touches, report, progress};
                if (pilot) pilot->OnSceneEntered(context);
            }
            if (pilot) {
                kro::bot::PilotContext context{engine.Current(), touches, report, progress};
                pilot->OnFrame(context, kFrame);
            }
            // The game's frames only (the pilot stands in for a finger), and the fight's only: the frame
            // the floor ends in saves the run and builds the result, once a floor.
            const bool secondHalf = InSecondHalf(engine);
            const std::uint64_t before = kro::bench::AllocationCount();
            const kro::bench::StackWindow sources;
            engine.Step(kFrame);
            if (secondHalf && InSecondHalf(engine)) {
                allocations += kro::bench::AllocationCount() - before;
                ++counted;
            } else {
                kro::bench::StackWindow::Discard();
            }
        }
    }
    platform::TouchInput::SetSource(nullptr);
    kro::bench::PrintAllocationSources("BM_AutoplayFloorSecondHalf");
    if (counted == 0) {
        state.SkipWithError("the bot never reached the second half of a floor");
        return;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(counted);
    state.counters["frames"] = static_cast<double>(counted);
}
BENCHMARK(BM_AutoplayFloorSecondHalf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BattleStressFloor(benchmark::State& state) {
    RunFloor(state, "BM_BattleStressFloor", {300, 600, 300});
}
BENCHMARK(BM_BattleStressFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BattleFrameByEnemies(benchmark::State& state) {
    RunFloor(state, "BM_BattleFrameByEnemies/" + std::to_string(state.range(0)),
             {static_cast<int>(state.range(0)), 600, 300});
}
BENCHMARK(BM_BattleFrameByEnemies)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_BattleRealEnemies(benchmark::State& state) {
    RealEnemyFloor floor({static_cast<int>(state.range(0)), 600, 300});
    floor.ResetTally();
    FrameRecord record("BM_BattleRealEnemies/" + std::to_string(state.range(0)));
    for (auto _ : state) record.Time([&] { floor.Frame(); });
    record.Report(state);
    // What the frames carried: enemies on the floor, those with their AI on, and drop-ins per frame.
    state.counters["enemies"] = floor.MeanEnemies();
    state.counters["walking"] = floor.MeanWalking();
    state.counters["spawns_per_frame"] = floor.DeathsPerFrame();
}
BENCHMARK(BM_BattleRealEnemies)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    return kro::bench::RunBenchmarks(argc, argv);
}

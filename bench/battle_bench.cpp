// Battle benchmarks: the real battle scene (every system of the floor, the
// physics world, the navigation mesh; no drawing) under a stress floor.
// Stand-in enemies stand in a ring around the gunman with hit points that
// guns never wear down, so his 12 guns (three of each kind) keep firing, and
// the bullets in flight are topped up to the asked number each frame. Every
// frame one stand-in takes a killing blow through the damage event and drops
// money, an experience orb and a gem (a burst, like a common enemy); at the
// next frame it leaves and a fresh one from the pool takes its place. The
// pickups lying on the floor are kept at the asked number: the surplus is
// carried to the gunman's feet, where his collector takes it and the
// pickups fly to him. The floor's own spawn schedule is emptied, so the load
// stays what is asked. Reported: the median and the 99th-percentile frame time
// (ms) and heap allocations per steady-state frame (allocs_per_frame, counted
// under malloc, so the libraries' allocations are in it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/ColliderTriggerListener.h"
#include "battle/EntitySpawning.h"
#include "battle/GameMain.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/guns/AGunAttackFunction.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDrop_Spread.h"
#include "battle/items/ItemDropperComponent.h"
#include "content/Game.h"
#include "content/battle/items/ItemContent.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/DataDirectory.h"
#include "support/AllocationCounter.h"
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

class StressFloor {
public:
    explicit StressFloor(const Load& load) : bulletTarget(load.bullets), pickupTarget(load.pickups) {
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
        enemyTemplate = MakeStandInEnemy();
        for (int i = 0; i < load.enemies; ++i) {
            const float angle = 6.2831853F * static_cast<float>(i) / static_cast<float>(load.enemies);
            const float radius = 3.0F + 11.0F * static_cast<float>(i % 7) / 6.0F;
            standIns.push_back(&SpawnStandIn({std::cos(angle) * radius, 0, std::sin(angle) * radius}));
        }
        blow.reserve(1);
        // Warm: the floor fills with pickups, the flights overlap, pools and chunks reach their high-water
        // marks.
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
        }
    }
    ~StressFloor() { Battle::GameMain::debugManagerExists = nullptr; }

    void Frame() {
        TopUpBullets();
        ReplaceFallen();
        StrikeOne();
        CollectSurplus();
        engine.Step(kFrame);
    }

private:
    static void PrepareRun() {
        kro::Common::Singleton& singleton = kro::Common::Singleton::Create();
        singleton.resourceData =
            platform::ResourceRegistry::Load<kro::Common::ResourcesData>("ResourcesData");
        Tessel::ECSDefinition::Init();
        // The stand-ins are the whole load: the floor's own schedule stays quiet and its clock never runs
        // out.
        kro::Common::FloorData& floor = singleton.resourceData->_stageDatas.at(0).floorDatas.at(0);
        floor.fixSpawnVeriations.clear();
        floor.spawnEnemies.clear();
        floor.battleTime = 1.0e6F;
        kro::Common::SaveData::MainGameData run;
        run.hp = run.hpMax = 1'000'000'000;  // the gunman outlives every benchmark
        for (int id : kStock) {
            run.stockWeaponDatas.push_back({id, 0, {}});
        }
        singleton.saveData.mainGame = run;
    }

    Battle::MasterSystem* Master() const {
        auto* object = engine.Current().Find("GameMain");
        auto* main = object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
        return main != nullptr && main->updater != nullptr && main->updater->IsEnabled()
                   ? main->GetMasterSystem()
                   : nullptr;
    }

    Tessel::Entity& SpawnStandIn(const platform::Vec3& position) {
        Tessel::Entity& enemy =
            Battle::SpawnEntityAt(Master()->GetSystemBaseItems(), *enemyTemplate, position);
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
        Battle::RemoveEntity(Master()->GetSystemBaseItems(), dead);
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
            Master()->GetSystemBaseItems().gameEvent->onDamage.Raise(blow, hp.currentHP, false, noBuffs);
            fallen = static_cast<int>(next);
            return;
        }
    }

    // The pickups beyond the floor's target are carried to the gunman, whose collector takes them.
    void CollectSurplus() {
        Battle::SystemBaseItems& items = Master()->GetSystemBaseItems();
        const Battle::PlayerGroup* player = items.gameStat->playerGroup;
        if (player == nullptr) return;
        const platform::Vec3 feet = player->entity->transform->Position();
        int lying = 0;
        items.entityManager->Foreach<Battle::DropItemGroup>([&](Battle::DropItemGroup& group) {
            if (group.data1->state != Battle::DropItemComponent::State::Idle) return;
            if (++lying > pickupTarget) group.entity->transform->SetPosition(feet);
        });
    }

    // Bullets from the first gun, scattered over the arena in random directions.
    void TopUpBullets() {
        Battle::SystemBaseItems& items = Master()->GetSystemBaseItems();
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
    std::unique_ptr<platform::SceneObject> enemyTemplate;
    std::vector<Tessel::Entity*> standIns;
    std::size_t next = 0;  // the stand-in struck last
    int fallen = -1;       // the stand-in struck down this frame, replaced at the next
    Battle::HitpointList blow;
    const Battle::BuffList noBuffs;
    int bulletTarget;
    int pickupTarget;
};

// Frame times and allocations of every timed frame, reported as frame_median_ms, frame_p99_ms and
// allocs_per_frame.
class FrameRecord {
public:
    FrameRecord() { frameMs.reserve(1 << 16); }

    template <class Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(kro::bench::AllocationCount() - allocationsBefore),
                               benchmark::Counter::kAvgIterations);
        if (frameMs.empty()) return;
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["frame_median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["frame_p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }

private:
    std::vector<double> frameMs;
    std::uint64_t allocationsBefore = kro::bench::AllocationCount();
};

void RunFloor(benchmark::State& state, const Load& load) {
    StressFloor floor(load);
    FrameRecord record;
    for (auto _ : state) record.Time([&] { floor.Frame(); });
    record.Report(state);
}

void BM_BattleStressFloor(benchmark::State& state) {
    RunFloor(state, {300, 600, 300});
}
BENCHMARK(BM_BattleStressFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BattleFrameByEnemies(benchmark::State& state) {
    RunFloor(state, {static_cast<int>(state.range(0)), 600, 300});
}
BENCHMARK(BM_BattleFrameByEnemies)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

int main(int argc, char** argv) { return kro::bench::RunBenchmarks(argc, argv); }

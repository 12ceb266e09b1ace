// Battle benchmarks: the real battle scene (every system of the floor, the
// physics world, the navigation mesh; no drawing) under a stress floor.
// Stand-in enemies stand in a ring around the gunman with hit points that
// never run out, so his 12 guns (three of each kind) keep firing, and the
// bullets in flight are topped up to the asked number each frame. The
// floor's own spawn schedule is emptied, so the load stays what is asked. Reported:
// the median frame time (ms), and heap allocations per steady-state frame
// (allocs_per_iter, counted by the replaced operator new).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/ColliderTriggerListener.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/guns/AGunAttackFunction.h"
#include "battle/items/ItemDropperComponent.h"
#include "content/Game.h"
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

namespace {

namespace Battle = kro::Battle;
constexpr float kFrame = platform::FrameClock::kHeadlessDeltaTime;

// Three guns of each kind, first tier: handgun 0, shotgun 4, grenade 8, rocket launcher 12.
constexpr int kStock[] = {0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12};

// An enemy that stands where it is put and never falls: a kinematic body with a damage trigger.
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
    holder.Emplace<Battle::ItemDropperComponent>();
    return enemy;
}

class StressFloor {
public:
    StressFloor(int enemies, int bullets) : bulletTarget(bullets) {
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
        Battle::SystemBaseItems& items = Master()->GetSystemBaseItems();
        for (int i = 0; i < enemies; ++i) {
            const float angle = 6.2831853F * static_cast<float>(i) / static_cast<float>(enemies);
            const float radius = 3.0F + 11.0F * static_cast<float>(i % 7) / 6.0F;
            Tessel::Entity& enemy = items.gameFunction->onSpawnEntityFromPool(
                *enemyTemplate->GetComponent<Battle::EntityComponent>());
            enemy.transform->SetPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
            items.gameEvent->onSpawnedEntity.Raise(enemy);
        }
        for (int frame = 0; frame < 180; ++frame) {
            Frame();  // warm: pools and chunks at their high-water marks
        }
    }
    ~StressFloor() { Battle::GameMain::debugManagerExists = nullptr; }

    void Frame() {
        TopUpBullets();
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
    int bulletTarget;
};

void RunFloor(benchmark::State& state, int enemies, int bullets) {
    StressFloor floor(enemies, bullets);
    std::vector<double> frameMs;
    frameMs.reserve(1 << 16);
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        floor.Frame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const std::uint64_t allocations = kro::bench::AllocationCount() - before;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    std::nth_element(frameMs.begin(), frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() / 2),
                     frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
}

void BM_BattleStressFloor(benchmark::State& state) {
    RunFloor(state, 300, 600);
}
BENCHMARK(BM_BattleStressFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BattleFrameByEnemies(benchmark::State& state) {
    RunFloor(state, static_cast<int>(state.range(0)), 600);
}
BENCHMARK(BM_BattleFrameByEnemies)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();

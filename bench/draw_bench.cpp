// Drawing benchmark: one frame of the battle as the window shows it, drawn
// by the software renderer into a 540 x 960 screen (the window's default
// size): the cameras' view of the floor, then the HUD canvases over it.
// The floor is a real one: the game's enemy kinds drop in through the
// floor's own random spawners (AI, navigation agents, animation, hit-point
// bars, drops) until the asked number stand on the floor, and are topped up
// as the gunman's guns (one of each kind) cut them down; he cannot die.
// The game steps between drawn frames without being timed; only the
// composition of the screen is. Reported: frame_median_ms and frame_p99_ms
// of the drawn frame over 600 warm frames, enemies (the mean number on the
// floor while drawing), and allocs_per_frame (heap allocations inside the
// timed drawing, every road to the heap counted, the libraries' included).
// With KRO_DRAW_BENCH_PNG set to a file name, the last drawn frame is written
// there as a PNG: the run is seeded and stepped alike every time, so two
// builds can be compared picture against picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "content/Game.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/ScreenComposer.h"
#include "support/AllocationCounter.h"
#include "support/AllocationStacks.h"
#include "support/BenchmarkMain.h"

namespace {

namespace Battle = kro::Battle;
constexpr float kFrame = platform::FrameClock::kHeadlessDeltaTime;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr int kWarmFrames = 600;

// One gun of each kind, first tier: handgun, shotgun, grenade, rocket launcher.
constexpr int kStock[] = {0, 4, 8, 12};

class DrawnFloor {
public:
    explicit DrawnFloor(int enemies) : enemyTarget(enemies) {
        platform::Log::SetQuiet(true);
        platform::SetDataDirectory(std::filesystem::temp_directory_path() / "kro-draw-bench");
        platform::Screen::SetSize(kScreenWidth, kScreenHeight);
        kro::content::InstallGame({});
        PrepareRun();
        Battle::GameMain::debugManagerExists = [] { return true; };
        engine.LoadNow("BattleScene");
        for (int frame = 0; frame < 600 && Master() == nullptr; ++frame) engine.Step(kFrame);
        if (Master() == nullptr) throw std::runtime_error("the battle scene did not start");
        for (int frame = 0; frame < kWarmFrames; ++frame) {
            Step();
            Draw();
        }
    }
    ~DrawnFloor() {
        Battle::GameMain::debugManagerExists = nullptr;
        platform::Screen::Reset();
    }

    // The game's frame, with the spawners open only while the floor is short of enemies.
    void Step() {
        const bool open = OnFloor() < enemyTarget;
        for (auto& spawner : Floor().spawnEnemies) spawner.spawnRate = open ? 1.0F : 0.0F;
        engine.Step(kFrame);
    }
    void Draw() { platform::ScreenComposer::Shared().Compose(platform::RenderTarget::Screen()); }
    [[nodiscard]] int OnFloor() const {
        return Master()->GetSystemBaseItems().entityManager->GetEntityNumbers<Battle::EnemyGroup>();
    }

private:
    static kro::Common::FloorData& Floor() {
        return kro::Common::Singleton::Create().resourceData->_stageDatas.at(0).floorDatas.at(0);
    }

    // Every enemy kind the game defines (chaser, thrower, charger, boss) gets a spawner on the first floor
    // that fires every frame; the floor's clock never runs out and the gunman outlives the benchmark.
    static void PrepareRun() {
        kro::Common::Singleton& singleton = kro::Common::Singleton::Create();
        singleton.resourceData =
            platform::ResourceRegistry::Load<kro::Common::ResourcesData>("ResourcesData");
        Tessel::ECSDefinition::Init();
        kro::Common::FloorData& floor = Floor();
        floor.fixSpawnVeriations.clear();
        floor.spawnEnemies.clear();
        for (platform::SceneObject* kind : kro::Battle::Resources().enemyDefinition->definedEnemyList()) {
            kro::Common::SpawnEnemyInfo spawner;
            spawner.enemyPrefab = kind;
            spawner.spawnInterval = 0.0F;
            spawner.spawnIntervalError = 0.0F;
            spawner.spawnRate = 1.0F;
            floor.spawnEnemies.push_back(spawner);
        }
        floor.battleTime = 1.0e6F;
        kro::Common::SaveData::MainGameData run;
        run.hp = run.hpMax = 1'000'000'000;
        for (int id : kStock) run.stockWeaponDatas.push_back({id, 0, {}});
        singleton.saveData.mainGame = run;
    }

    [[nodiscard]] Battle::MasterSystem* Master() const {
        auto* object = engine.Current().Find("GameMain");
        auto* main = object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
        return main != nullptr && main->updater != nullptr && main->updater->IsEnabled()
                   ? main->GetMasterSystem()
                   : nullptr;
    }

    mutable platform::Engine engine;
    int enemyTarget;
};

void WriteLastFrame() {
    const char* path = std::getenv("KRO_DRAW_BENCH_PNG");
    if (path == nullptr || *path == '\0') return;
    const std::vector<std::uint8_t> png = platform::RenderTarget::Screen().ColorTexture().EncodePng();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

void BM_DrawBattleFrame(benchmark::State& state) {
    DrawnFloor floor(static_cast<int>(state.range(0)));
    std::vector<double> frameMs;
    frameMs.reserve(1 << 16);
    std::uint64_t allocations = 0;
    double enemies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floor.Step();
        enemies += floor.OnFloor();
        state.ResumeTiming();
        const std::uint64_t before = kro::bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        {
            const kro::bench::StackWindow sources;
            floor.Draw();
        }
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        allocations += kro::bench::AllocationCount() - before;
    }
    kro::bench::PrintAllocationSources("BM_DrawBattleFrame/" + std::to_string(state.range(0)));
    WriteLastFrame();
    if (frameMs.empty()) return;
    const auto frames = static_cast<double>(frameMs.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["enemies"] = enemies / frames;
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["frame_median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["frame_p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
}
BENCHMARK(BM_DrawBattleFrame)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    return kro::bench::RunBenchmarks(argc, argv);
}

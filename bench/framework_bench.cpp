// Framework benchmarks: a warm chunk's add, remove and iteration at several
// entity counts, each iteration beside the same work over a plain contiguous
// array of the same components and over records laid beside their
// components, and one master-system frame of 20 systems.
// Every benchmark reports allocs_per_iter (heap allocations per iteration,
// every road to the heap counted); warm chunks and frames must show 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ComponentChunk.h"
#include "framework/EntityManager.h"
#include "framework/MasterSystem.h"
#include "platform/core/Math.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkMain.h"

namespace {

using Tessel::ComponentChunk;
using Tessel::ECSDefinition;
using Tessel::Entity;

struct BenchMove : Tessel::Component<BenchMove, Tessel::ComponentTypeId::MoveComponent> {
    platform::Vec3 position{0, 0, 0};
    platform::Vec3 velocity{1, 0, 0.5F};
    float speed = 2;
};

class BenchMoveGroup : public Tessel::ComponentGroup<BenchMoveGroup, BenchMove> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::MoveGroup;
};

// The frame time as a value the compiler cannot fold into either walk, so both multiply by the same
// runtime number.
float FrameTime() {
    float dt = 1.0F / 60.0F;
    benchmark::DoNotOptimize(dt);
    return dt;
}

void Step(BenchMove& move, float dt) {
    move.position += move.velocity * (move.speed * dt);
}

// Each walk is one system's update: its own function, handed the frame time as a system is.
[[gnu::noinline]] void StepAll(Tessel::EntityManager& manager, float dt) {
    manager.Foreach<BenchMoveGroup>(
        [](BenchMoveGroup& group, float frameTime) { Step(*group.data1, frameTime); }, dt);
}

[[gnu::noinline]] void StepAll(std::vector<BenchMove>& moves, float dt) {
    for (BenchMove& move : moves) Step(move, dt);
}

// A group record with its component right behind it: the same records, flag tests and pointer steps as the
// chunk walk, in one stream of memory instead of two, to tell what the second stream costs. Chunks cannot
// be laid out so, because an index freed by one entity is reused by the next, whose component was made
// elsewhere by its holder and must stay where it is.
struct RecordBesideComponent {
    BenchMoveGroup group;
    BenchMove move;
};

[[gnu::noinline]] void StepAll(std::vector<RecordBesideComponent>& records, float dt) {
    for (RecordBesideComponent& record : records) {
        if (record.group.isActivated) Step(*record.group.data1, dt);
    }
}

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(kro::bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// Entities as holders make them: each with its own component, allocated one after another.
struct Population {
    explicit Population(int count) {
        ECSDefinition::Init();
        ECSDefinition::RegisterGroup<BenchMoveGroup>();
        for (int i = 0; i < count; ++i) {
            moves.push_back(std::make_unique<BenchMove>());
            entities.push_back(std::make_unique<Entity>());
            entities.back()->AddComponent(*moves.back());
        }
    }
    std::vector<std::unique_ptr<BenchMove>> moves;
    std::vector<std::unique_ptr<Entity>> entities;
};

// A chunk that has held every entity once, so its instances and free list are at their high-water mark.
ComponentChunk WarmChunk(Population& population, bool leaveRegistered) {
    ComponentChunk chunk(std::make_unique<BenchMoveGroup>(), static_cast<int>(BenchMoveGroup::kGroupSlot));
    for (auto& entity : population.entities) chunk.AddEntity(*entity);
    for (auto& entity : population.entities) chunk.RemoveEntity(*entity);
    if (leaveRegistered) {
        for (auto& entity : population.entities) chunk.AddEntity(*entity);
    }
    return chunk;
}

void BM_ChunkAdd(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    ComponentChunk chunk = WarmChunk(population, false);
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        for (auto& entity : population.entities) chunk.AddEntity(*entity);
        state.PauseTiming();
        for (auto& entity : population.entities) chunk.RemoveEntity(*entity);
        state.ResumeTiming();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ChunkRemove(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    ComponentChunk chunk = WarmChunk(population, true);
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        for (auto& entity : population.entities) chunk.RemoveEntity(*entity);
        state.PauseTiming();
        for (auto& entity : population.entities) chunk.AddEntity(*entity);
        state.ResumeTiming();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ChunkForeach(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    Tessel::EntityEvents events;
    Tessel::EntityManager manager(events);
    for (auto& entity : population.entities) manager.AddEntity(*entity);
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        StepAll(manager, FrameTime());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ArrayForeachBaseline(benchmark::State& state) {
    std::vector<BenchMove> moves(static_cast<std::size_t>(state.range(0)));
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        StepAll(moves, FrameTime());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RecordBesideComponentReference(benchmark::State& state) {
    std::vector<RecordBesideComponent> records(static_cast<std::size_t>(state.range(0)));
    for (RecordBesideComponent& record : records) record.group.data1 = &record.move;
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        StepAll(records, FrameTime());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

class CountingSystem : public Tessel::AGameSystem, public Tessel::IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override {
        elapsed += deltaTime;
        ++frames;
        benchmark::DoNotOptimize(elapsed);
    }
    float elapsed = 0;
    int frames = 0;
};

void BM_MasterSystemOnUpdate(benchmark::State& state) {
    ECSDefinition::Init();
    std::vector<std::unique_ptr<Tessel::AGameSystem>> systems;
    for (int i = 0; i < 20; ++i) systems.push_back(std::make_unique<CountingSystem>());
    Tessel::GameStat stat;
    Tessel::MasterSystem master(stat, std::move(systems));
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) master.OnUpdate(1.0F / 60.0F);
    ReportAllocations(state, before);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 1500, 10000, 64000, 100000}) b->Arg(n);
}

}  // namespace

BENCHMARK(BM_ChunkAdd)->Apply(Sizes);
BENCHMARK(BM_ChunkRemove)->Apply(Sizes);
BENCHMARK(BM_ChunkForeach)->Apply(Sizes);
BENCHMARK(BM_ArrayForeachBaseline)->Apply(Sizes);
BENCHMARK(BM_RecordBesideComponentReference)->Apply(Sizes);
BENCHMARK(BM_MasterSystemOnUpdate);

int main(int argc, char** argv) {
    return kro::bench::RunBenchmarks(argc, argv);
}

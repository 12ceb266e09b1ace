// Physics and navigation under battle load: one fixed step of an arena with
// walking characters and flying bullets, queries against it, the crowd update
// and the navigation-mesh build. The allocation counter sits under malloc, so
// allocs_per_frame covers Bullet's, Recast's and Detour's own allocations
// (goal: 0 once warm).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkMain.h"

namespace {

using platform::Vec3;

constexpr int kBulletLayer = 26;
constexpr int kCharacterLayer = 25;
constexpr int kWallLayer = 27;
constexpr float kHalfArena = 20.0F;
constexpr int kWalls = 20;
constexpr int kCharacters = 300;
constexpr float kStep = platform::FrameClock::kFixedDeltaTime;

// Counts the contacts a character hears, so that delivery is part of the cost.
class HitCounter : public platform::ClonedComponent<HitCounter>, public platform::ContactListener {
public:
    int hits = 0;
    void OnTriggerEnter(platform::Collider& /*other*/) override { ++hits; }
};

// Deterministic spread in 0..1: a mixed hash, so that different salts give unrelated values.
float Spread(int i, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(i) * 0x9E3779B1U ^ static_cast<std::uint32_t>(salt) * 0x85EBCA77U;
    h ^= h >> 16U;
    h *= 0x7FEB352DU;
    h ^= h >> 15U;
    h *= 0x846CA68BU;
    h ^= h >> 16U;
    return static_cast<float>(h & 0xFFFFFFU) / static_cast<float>(0xFFFFFFU);
}

Vec3 WallPosition(int i) {
    const int column = i % 5;
    const int row = i / 5;
    return {-16.0F + 8.0F * static_cast<float>(column), 1.0F, -15.0F + 10.0F * static_cast<float>(row)};
}

// Ground 40 x 40, 20 walls, characters on a grid between the walls.
struct Arena {
    platform::Engine engine;
    std::vector<platform::RigidBody*> characters;
    std::vector<platform::RigidBody*> bullets;
    int frame = 0;

    explicit Arena(int bulletCount) {
        platform::FrameClock::Reset();
        platform::Scene& scene = engine.Current();
        auto& world = scene.Service<platform::PhysicsWorld>();
        world.SetLayerCollision(kBulletLayer, kBulletLayer, false);
        world.SetLayerCollision(kBulletLayer, 0, false);
        platform::SceneObject& ground = scene.CreateObject("ground");
        ground.GetTransform().localPosition = Vec3(0, -0.5F, 0);
        ground.AddComponent<platform::BoxCollider>(Vec3(2 * kHalfArena, 1, 2 * kHalfArena));
        for (int i = 0; i < kWalls; ++i) {
            platform::SceneObject& wall = scene.CreateObject("wall");
            wall.SetLayer(kWallLayer);
            wall.GetTransform().localPosition = WallPosition(i);
            wall.AddComponent<platform::BoxCollider>(Vec3(5, 2, 0.5F));
        }
        for (int i = 0; i < kCharacters; ++i) {
            platform::SceneObject& character = scene.CreateObject("character");
            character.SetLayer(kCharacterLayer);
            const int column = i % 20;
            const int row = i / 20;
            character.GetTransform().localPosition = Vec3(-18.0F + 1.8F * static_cast<float>(column), 0.0F,
                                                          -17.0F + 2.3F * static_cast<float>(row));
            character.AddComponent<platform::CapsuleCollider>(0.4F, 1.8F).SetCenter(Vec3(0, 0.9F, 0));
            auto& body = character.AddComponent<platform::RigidBody>();
            body.SetConstraints(platform::BodyConstraints::FreezeRotation);
            character.AddComponent<HitCounter>();
            characters.push_back(&body);
        }
        for (int i = 0; i < bulletCount; ++i) {
            platform::SceneObject& bullet = scene.CreateObject("bullet");
            bullet.SetLayer(kBulletLayer);
            bullet.GetTransform().localPosition = Vec3(-kHalfArena + 2 * kHalfArena * Spread(i, 1), 1.0F,
                                                       -kHalfArena + 2 * kHalfArena * Spread(i, 2));
            bullet.AddComponent<platform::SphereCollider>(0.15F).SetTrigger(true);
            auto& body = bullet.AddComponent<platform::RigidBody>();
            body.SetUseGravity(false);
            const float angle = 6.2831853F * Spread(i, 3);
            body.SetVelocity(Vec3(std::cos(angle), 0, std::sin(angle)) * 30.0F);
            bullets.push_back(&body);
        }
    }

    platform::PhysicsWorld& World() { return engine.Current().Service<platform::PhysicsWorld>(); }

    // What the game does between steps: characters walk (turning now and then), bullets
    // that leave the arena re-enter on the far side, as pooled bullets would be fired again.
    void Play() {
        ++frame;
        for (size_t i = 0; i < characters.size(); ++i) {
            platform::RigidBody& body = *characters[i];
            const float angle = 6.2831853F * Spread(static_cast<int>(i) + frame / 50, 4);
            body.SetVelocity(Vec3(std::cos(angle) * 3.0F, body.Velocity().y, std::sin(angle) * 3.0F));
        }
        for (platform::RigidBody* body : bullets) {
            Vec3& p = body->GetTransform().localPosition;
            if (std::abs(p.x) > kHalfArena) p.x = -p.x * 0.99F;
            if (std::abs(p.z) > kHalfArena) p.z = -p.z * 0.99F;
        }
    }

    void Warm(int steps) {
        for (int i = 0; i < steps; ++i) {
            Play();
            World().OnFixedStep(kStep);
        }
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const auto allocations = static_cast<double>(kro::bench::AllocationCount() - before);
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
}

void PhysicsStep(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    arena.Warm(300);
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        arena.Play();
        arena.World().OnFixedStep(kStep);
    }
    ReportAllocations(state, before);
}
BENCHMARK(PhysicsStep)->Arg(0)->Arg(600)->Unit(benchmark::kMicrosecond);

void PhysicsRayCasts(benchmark::State& state) {
    Arena arena(600);
    arena.Warm(100);
    platform::PhysicsWorld& world = arena.World();
    platform::RayHit hit;
    int found = 0;
    auto castAll = [&] {
        for (int i = 0; i < 1000; ++i) {
            const Vec3 origin(-kHalfArena + 2 * kHalfArena * Spread(i, 5), 1.0F,
                              -kHalfArena + 2 * kHalfArena * Spread(i, 6));
            const float angle = 6.2831853F * Spread(i, 7);
            found += world.RayCast(origin, Vec3(std::cos(angle), 0, std::sin(angle)), hit, 15.0F) ? 1 : 0;
        }
    };
    castAll();  // the query buffers grow once
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) castAll();
    benchmark::DoNotOptimize(found);
    ReportAllocations(state, before);
}
BENCHMARK(PhysicsRayCasts)->Unit(benchmark::kMicrosecond);

void PhysicsSphereSweeps(benchmark::State& state) {
    Arena arena(600);
    arena.Warm(100);
    platform::PhysicsWorld& world = arena.World();
    std::vector<platform::RayHit> hits;
    hits.reserve(256);
    int found = 0;
    auto sweepAll = [&] {
        for (int i = 0; i < 100; ++i) {
            const Vec3 origin(-kHalfArena + 2 * kHalfArena * Spread(i, 8), 1.0F,
                              -kHalfArena + 2 * kHalfArena * Spread(i, 9));
            const float angle = 6.2831853F * Spread(i, 10);
            found += world.SphereCastAll(origin, 0.5F, Vec3(std::cos(angle), 0, std::sin(angle)), hits, 10.0F,
                                         platform::LayerBit(kCharacterLayer));
        }
    };
    sweepAll();  // the query buffers grow once
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) sweepAll();
    benchmark::DoNotOptimize(found);
    ReportAllocations(state, before);
}
BENCHMARK(PhysicsSphereSweeps)->Unit(benchmark::kMicrosecond);

// The same arena for navigation: a surface over the ground and the walls, agents that
// walk to spread-out points and pick a new one when they arrive.
struct NavArena {
    platform::Engine engine;
    platform::NavSurface* surface = nullptr;
    std::vector<platform::NavAgent*> agents;
    int frame = 0;
    int arrivals = 0;

    explicit NavArena(int agentCount, bool withWalls = true) {
        platform::FrameClock::Reset();
        platform::Scene& scene = engine.Current();
        platform::SceneObject& environment = scene.CreateObject("environment");
        platform::SceneObject& ground = environment.CreateChild("ground");
        ground.GetTransform().localPosition = Vec3(0, -0.5F, 0);
        ground.AddComponent<platform::BoxCollider>(Vec3(2 * kHalfArena, 1, 2 * kHalfArena));
        for (int i = 0; i < (withWalls ? kWalls : 0); ++i) {
            platform::SceneObject& wall = environment.CreateChild("wall");
            wall.SetLayer(kWallLayer);
            wall.GetTransform().localPosition = WallPosition(i);
            wall.AddComponent<platform::BoxCollider>(Vec3(5, 2, 0.5F));
        }
        surface = &environment.AddComponent<platform::NavSurface>();
        surface->Build();
        for (int i = 0; i < agentCount; ++i) {
            platform::SceneObject& object = scene.CreateObject("agent");
            object.GetTransform().localPosition = Target(i, 0);
            agents.push_back(&object.AddComponent<platform::NavAgent>());
            agents.back()->SetDestination(Target(i, 1));
        }
    }

    static Vec3 Target(int agent, int round) {
        return {-kHalfArena + 2 * kHalfArena * Spread(agent, 11 + round), 0,
                -kHalfArena + 2 * kHalfArena * Spread(agent, 50 + round)};
    }

    platform::NavWorld& Navigation() { return engine.Current().Service<platform::NavWorld>(); }

    // Pairs of agents nearer to each other than reach(first, second), per agent.
    template <typename Reach>
    [[nodiscard]] double PairsPerAgent(Reach reach) const {
        int pairs = 0;
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vec3 a = agents[i]->GetTransform().Position();
            for (size_t j = i + 1; j < agents.size(); ++j) {
                const Vec3 b = agents[j]->GetTransform().Position();
                if (std::hypot(a.x - b.x, a.z - b.z) < reach(*agents[i], *agents[j])) ++pairs;
            }
        }
        return agents.empty() ? 0.0 : pairs / static_cast<double>(agents.size());
    }

    // Other agents within 1.5 units of an agent, on average: the crowding that neighbour
    // searches, steering and collisions pay for, which grows with the agent count.
    [[nodiscard]] double Crowding() const {
        return 2.0 * PairsPerAgent([](const platform::NavAgent&, const platform::NavAgent&) { return 1.5F; });
    }

    // Pairs of agents that overlap by more than a fifth of their width, per agent: cheaper steering
    // must not buy its time by letting the crowd walk through itself.
    [[nodiscard]] double Overlaps() const {
        return PairsPerAgent([](const platform::NavAgent& first, const platform::NavAgent& second) {
            return 0.8F * (first.Radius() + second.Radius());
        });
    }

    void Frame() {
        ++frame;
        for (size_t i = 0; i < agents.size(); ++i) {
            platform::NavAgent& agent = *agents[i];
            const Vec3 at = agent.GetTransform().Position();
            const Vec3 to = agent.Destination();
            if (std::hypot(at.x - to.x, at.z - to.z) < 1.0F) {
                agent.SetDestination(Target(static_cast<int>(i), frame));
                ++arrivals;
            }
        }
        Navigation().OnFrame(platform::FrameClock::kHeadlessDeltaTime);
    }
};

// Agents crowd at the gaps between walls; the open arena shows the same crowd without them. A fixed
// number of frames, so that the crowding (and an instruction count) is the same from run to run.
void CrowdUpdate(benchmark::State& state, bool withWalls) {
    NavArena arena(static_cast<int>(state.range(0)), withWalls);
    for (int i = 0; i < 300; ++i) arena.Frame();
    const int arrivedBefore = arena.arrivals;
    double overlaps = 0.0;
    const std::uint64_t before = kro::bench::AllocationCount();
    for (auto _ : state) {
        arena.Frame();
        if (arena.frame % 60 == 0) {
            state.PauseTiming();
            overlaps += arena.Overlaps();
            state.ResumeTiming();
        }
    }
    ReportAllocations(state, before);
    state.counters["neighbours"] = arena.Crowding();
    // Destinations reached per agent per game minute, and the overlapping pairs sampled once a
    // game second: what the crowd delivers for its cost.
    const double minutes =
        static_cast<double>(state.iterations()) * platform::FrameClock::kHeadlessDeltaTime / 60.0;
    state.counters["arrivals_per_minute"] =
        (arena.arrivals - arrivedBefore) / (minutes * static_cast<double>(arena.agents.size()));
    state.counters["overlaps"] = overlaps / (static_cast<double>(state.iterations()) / 60.0);
}
BENCHMARK_CAPTURE(CrowdUpdate, AmongWalls, true)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(CrowdUpdate, OpenArena, false)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

void NavMeshBuild(benchmark::State& state) {
    NavArena arena(0);
    bool built = true;
    for (auto _ : state) built = arena.surface->Build() && built;
    if (!built) state.SkipWithError("the arena's navigation mesh did not build");
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return kro::bench::RunBenchmarks(argc, argv);
}

/*
 * Runs a ParticleEmitter inside a headless engine and checks how many particles live, where they
 * appear and what colour they get. Emission is driven in two ways: by activating the object and
 * stepping the engine, which brings in rate, duration and lifetime, or by calling Emit directly,
 * which needs neither activation nor time. MakeEmitter hands out an emitter on an inactive object,
 * so a test sets its fields first and then activates it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/WorldGeometry.h"

namespace {

using platform::ParticleEmitter;
using platform::Rgba;
using platform::Vec3;

class ParticleEmitterTest : public ::testing::Test {
protected:
    // The object is switched off before the component is added because activation starts playing.
    // The long lifetime of 10 seconds keeps particles from dying in tests that only count
    // emission.
    ParticleEmitter& MakeEmitter() {
        auto& object = engine.Current().CreateObject("aura");
        object.SetActive(false);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.rate = 30;
        emitter.lifetime = 10;
        return emitter;
    }
    // Takes 60 frames for a second. Adding 0.5 rounds to the nearest frame, so 0.25 seconds gives
    // 15.5, cut to 15 steps.
    void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0F + 0.5F);
        for (int i = 0; i < frames; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }

    platform::Engine engine;
};

TEST_F(ParticleEmitterTest, PlaysOnActivationAtItsRateUpToItsLimit) {
    ParticleEmitter& emitter = MakeEmitter();
    emitter.Object().SetActive(true);
    EXPECT_TRUE(emitter.IsPlaying());
    RunSeconds(1);
    EXPECT_NEAR(emitter.ParticleCount(), 30, 1);
    emitter.capacity = 40;
    // Another second at 30 per second would bring about 60 particles, so the count of 40 comes
    // from the capacity, which may change while playing.
    RunSeconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 40);
}

TEST_F(ParticleEmitterTest, StopEndsEmissionAndDeactivationClearsTheParticles) {
    ParticleEmitter& emitter = MakeEmitter();
    emitter.Object().SetActive(true);
    RunSeconds(0.5F);
    emitter.Stop();
    const int alive = emitter.ParticleCount();
    RunSeconds(0.5F);
    // Stop leaves living particles alone, and within this one second none reaches its lifetime of
    // 10.
    EXPECT_EQ(emitter.ParticleCount(), alive);
    emitter.Object().SetActive(false);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, ParticlesDieAfterTheirLifetime) {
    ParticleEmitter& emitter = MakeEmitter();
    emitter.lifetime = 0.5F;
    emitter.looping = false;
    emitter.duration = 0.25F;
    emitter.Object().SetActive(true);
    RunSeconds(0.25F);
    EXPECT_GT(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsPlaying()) << "a one-shot cycle ends after its duration";
    // The last particle is born by 0.25 seconds and lives 0.5, so all are gone by 0.75.
    RunSeconds(0.5F);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, MeshShapeEmitsFromTheMeshVerticesMovedByTheOffset) {
    auto& weapon = engine.Current().CreateObject("weapon");
    weapon.GetTransform().localPosition = {10, 0, 0};
    auto& mesh = weapon.AddComponent<platform::MeshRenderer>(platform::MeshPrimitives::Box());
    ParticleEmitter& emitter = MakeEmitter();
    // Without speed the particles stay on the vertices, so the bounds show the spawn points. The
    // unit box at x = 10, lifted by 1, spans 9.5 to 10.5 in x and 0.5 to 1.5 in y; the particle
    // size is allowed for on top.
    emitter.speed = 0;
    emitter.shape.kind = platform::ParticleShapeKind::MeshRenderer;
    emitter.shape.meshRenderer = &mesh;
    emitter.shape.position = {0, 1, 0};
    emitter.Emit(8);
    const platform::Bounds bounds = emitter.WorldBounds();
    const Vec3 expectedCentre{10, 1, 0};
    EXPECT_LT(glm::distance(bounds.center, expectedCentre), 0.6F);
    EXPECT_LE(bounds.Max().x, 10.5F + emitter.size);
    EXPECT_GE(bounds.Min().y, 0.5F - emitter.size);
}

TEST_F(ParticleEmitterTest, ColourIsTheStartColourTimesTheColourOverLifetime) {
    ParticleEmitter& emitter = MakeEmitter();
    emitter.startColor = Rgba{1, 0.5F, 1, 1};
    emitter.colorOverLifetimeEnabled = true;
    emitter.colorOverLifetime = platform::Gradient({{Rgba::White(), 0}, {Rgba{0, 1, 0, 1}, 1}}, {});
    emitter.Emit(1);
    auto& cameraObject = engine.Current().CreateObject("camera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    platform::WorldGeometry geometry;
    emitter.AppendGeometry(geometry, camera);
    // One particle is a quad of two triangles. At age zero the gradient is still white, so the
    // product is the start colour itself.
    ASSERT_EQ(geometry.Triangles().size(), 2U);
    EXPECT_EQ(geometry.Triangles()[0].color, (Rgba{1, 0.5F, 1, 1}));
}

TEST_F(ParticleEmitterTest, EmissionDrawsNothingFromTheGamesRandomSequence) {
    platform::Random::Seed(7);
    const int expected = platform::Random::Range(0, 1000000);
    platform::Random::Seed(7);
    ParticleEmitter& emitter = MakeEmitter();
    // A sphere shape needs random positions, which makes this a real test: had Emit used the
    // game's generator, the draw below would differ from the first one after seed 7.
    emitter.shape.kind = platform::ParticleShapeKind::Sphere;
    emitter.Emit(50);
    EXPECT_EQ(platform::Random::Range(0, 1000000), expected);
}

}  // namespace

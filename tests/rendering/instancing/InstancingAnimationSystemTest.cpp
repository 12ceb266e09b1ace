/*
 * Checks which meshes are shown and what time their shaders are given when animation events are
 * raised. The fixture connects the system to the events and creates four mesh objects; a test
 * raises an event with them and reads back the active flags or the renderers' property blocks. The
 * clock is written into a block on request, so a test raises the event or calls the handler before
 * reading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "rendering/instancing/InstancingAnimationSystem.h"

namespace {

class InstancingAnimationSystemTest : public ::testing::Test {
protected:
    InstancingAnimationSystemTest() {
        // The system must know its events before SetupEvents subscribes to them.
        system.gameEvent = &events;
        system.SetupEvents();
        for (int i = 0; i < 4; ++i) {
            auto& renderer = engine.Current()
                                 .CreateObject("Mesh" + std::to_string(i))
                                 .AddComponent<platform::MeshRenderer>();
            renderers.push_back(&renderer);
        }
    }
    [[nodiscard]] std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* renderer : renderers) shown.push_back(renderer->Object().ActiveSelf());
        return shown;
    }
    [[nodiscard]] static bool HasClock(const platform::ObjectComponent* renderer) {
        platform::PropertyBlock block;
        // The cast is unchecked; it holds because the constructor puts nothing but MeshRenderer
        // components in the list.
        static_cast<const platform::MeshRenderer*>(renderer)->GetPropertyBlock(block);
        return block.HasProperty(Tessel::InstancingAnimationSystem::shaderDeltaTimeHash);
    }

    platform::Engine engine;
    // Declared before system, which keeps a pointer to it, so it is destroyed after it.
    Tessel::GameEvent events;
    Tessel::InstancingAnimationSystem system;
    std::vector<platform::ObjectComponent*> renderers;
};

TEST_F(InstancingAnimationSystemTest, PlayingAnIndexShowsOnlyThatRendererAndStartsItsClock) {
    events.onPlayInstancingAnimation.Raise(renderers, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(HasClock(renderers[2]));
    EXPECT_FALSE(HasClock(renderers[0]));
}

TEST_F(InstancingAnimationSystemTest, AnIndexOutsideTheArrayHidesEveryRenderer) {
    // The two indices just outside the valid range 0 to 3.
    for (const int index : {-1, 4}) {
        events.onPlayInstancingAnimation.Raise(renderers, index);
        EXPECT_EQ(Shown(), (std::vector<bool>(4, false))) << index;
    }
}

TEST_F(InstancingAnimationSystemTest, TheClockRunsWithGameTimeAndKeepsOtherProperties) {
    platform::PropertyBlock own;
    own.SetFloat(platform::NameHash("_Other"), 5.0F);
    auto* renderer = static_cast<platform::MeshRenderer*>(renderers[0]);
    // Set before the first clock update, so the update has to add to the existing block instead of
    // replacing it.
    renderer->SetPropertyBlock(own);
    events.onUpdateInstancingDeltaTime.Raise(*renderer);
    platform::PropertyBlock first;
    renderer->GetPropertyBlock(first);
    for (int i = 0; i < 30; ++i) engine.Step(0.1F);
    events.onUpdateInstancingDeltaTime.Raise(*renderer);
    platform::PropertyBlock later;
    renderer->GetPropertyBlock(later);
    const int clock = Tessel::InstancingAnimationSystem::shaderDeltaTimeHash;
    // 30 steps of 0.1 s make 3 s. Comparing two readings cancels the time already passed, and the
    // tolerance takes up rounding from the summed steps.
    EXPECT_NEAR(later.GetFloat(clock) - first.GetFloat(clock), 3.0F, 1e-3F);
    EXPECT_FLOAT_EQ(later.GetFloat(platform::NameHash("_Other")), 5.0F);
}

TEST_F(InstancingAnimationSystemTest, TheClockCountsFromTheSceneLoadNotFromTheSystemSetUp) {
    platform::SceneLoader::Register("ClockScene", [](platform::Scene& scene) {
        scene.CreateObject("Mesh").AddComponent<platform::MeshRenderer>();
    });
    for (int i = 0; i < 10; ++i) engine.Step(0.1F);  // time passes in the scene before
    ASSERT_TRUE(engine.LoadNow("ClockScene"));
    for (int i = 0; i < 5; ++i) engine.Step(0.1F);
    Tessel::InstancingAnimationSystem lateSystem;  // set up half a second after the load
    lateSystem.gameEvent = &events;
    lateSystem.SetupEvents();
    auto& renderer = engine.Current().CreateObject("Late").AddComponent<platform::MeshRenderer>();
    // Raising the event could reach the fixture's system as well; the direct call runs this one.
    lateSystem.OnUpdateInstancingAnimation(renderer);
    platform::PropertyBlock block;
    renderer.GetPropertyBlock(block);
    // Of the 1.5 s stepped, only the 0.5 s after the load count. Counting from the engine's start
    // would give about 1.5, and from the set-up about 0.
    EXPECT_NEAR(block.GetFloat(Tessel::InstancingAnimationSystem::shaderDeltaTimeHash), 0.5F, 1e-4F);
}

}  // namespace

// A 20 x 20 floor (top at y = 0) with a wall across its middle: x in -0.5 .. 0.5,
// z in -5 .. 5, 2 high. The surface sits on the floor's parent.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/BoxCollider.h"

namespace navigation_test {

using platform::Vec3;

class NavTest : public ::testing::Test {
protected:
    NavTest() {
        platform::FrameClock::Reset();
        platform::SceneObject& ground = environment.CreateChild("ground");
        ground.GetTransform().localPosition = Vec3(0, -0.5F, 0);
        ground.AddComponent<platform::BoxCollider>(Vec3(20, 1, 20));
        platform::SceneObject& wall = environment.CreateChild("wall");
        wall.SetLayer(27);
        wall.GetTransform().localPosition = Vec3(0, 1, 0);
        wall.AddComponent<platform::BoxCollider>(Vec3(1, 2, 10));
    }

    platform::NavWorld& Navigation() { return engine.Current().Service<platform::NavWorld>(); }

    platform::NavAgent& Agent(const Vec3& where, const char* name = "agent") {
        platform::SceneObject& object = engine.Current().CreateObject(name);
        object.GetTransform().localPosition = where;
        return object.AddComponent<platform::NavAgent>();
    }

    struct Walk {
        float seconds = 0;
        bool enteredWall = false;
    };
    // Runs tenths of a second until the agent stands within 0.2 of goal or limit seconds have
    // passed, noting whether it ever stood inside the wall.
    Walk WalkTo(const platform::NavAgent& agent, const Vec3& goal, float limit) {
        Walk walk;
        for (;;) {
            const Vec3 at = agent.GetTransform().Position();
            walk.enteredWall = walk.enteredWall || (std::abs(at.x) < 0.5F && std::abs(at.z) < 5.0F);
            if (walk.seconds >= limit || std::hypot(at.x - goal.x, at.z - goal.z) <= 0.2F) return walk;
            Seconds(0.1F);
            walk.seconds += 0.1F;
        }
    }

    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / platform::FrameClock::kHeadlessDeltaTime + 0.5F);
        for (int i = 0; i < frames; ++i) engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }

    platform::Engine engine;
    platform::SceneObject& environment = engine.Current().CreateObject("environment");
    platform::NavSurface& surface = environment.AddComponent<platform::NavSurface>();
};

}  // namespace navigation_test

/*
 * Walks, turns, warps and switches off agents on the floor and wall of NavFixture.h, and compares
 * the outcome with distances and times worked out by hand. The usual order is surface.Build(),
 * Agent() to place one, SetDestination() to give it a path and Seconds() to step the engine, after
 * which the transform tells where it went. An agent without a mesh refuses a destination, so
 * Build() has to come before SetDestination().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NavFixture.h"
#include "platform/core/Log.h"

namespace navigation_test {
namespace {

using platform::NavAgent;

// Leaves height out, so a mesh lying slightly above or below the floor does not count as distance
// from the goal.
float Planar(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(NavTest, AgentWalksAroundTheWallToItsDestinationInTime) {
    ASSERT_TRUE(surface.Build());
    NavAgent& agent = Agent(Vec3(-4, 0, 0));
    ASSERT_TRUE(agent.IsOnNavMesh());
    const Vec3 goal(4, 0, 0);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_NEAR(agent.Destination().x, 4.0F, 1e-3F);
    // Around the wall's end: about 2 * sqrt(4^2 + 5.5^2) = 13.6 units at 3.5 per second.
    const Walk walk = WalkTo(agent, goal, 8.0F);
    // 13.6 units at 3.5 per second take about 3.9 seconds; the other two are for speeding up and
    // turning. WalkTo gives up at 8, so an agent that gets stuck fails here instead of looping
    // forever.
    EXPECT_LT(walk.seconds, 6.0F);
    EXPECT_LE(Planar(agent.GetTransform().Position(), goal), 0.2F);
    EXPECT_FALSE(walk.enteredWall);
}

TEST_F(NavTest, AgentWalksAtAnEvenPaceFrameAfterFrame) {
    ASSERT_TRUE(surface.Build());
    // At z = 7 the lane passes clear of the wall, which ends at z = 5, so the path is one straight
    // line without corners to slow the agent.
    NavAgent& agent = Agent(Vec3(-9, 0, 7));
    ASSERT_TRUE(agent.SetDestination(Vec3(9, 0, 7)));
    Seconds(1.0F);  // up to speed
    const float step = agent.Speed() * platform::FrameClock::kHeadlessDeltaTime;
    Vec3 before = agent.GetTransform().Position();
    for (int frame = 0; frame < 60; ++frame) {
        Seconds(platform::FrameClock::kHeadlessDeltaTime);
        const Vec3 now = agent.GetTransform().Position();
        ASSERT_NEAR(Planar(now, before), step, step * 0.02F) << "frame " << frame;
        before = now;
    }
}

// Heading in degrees about the up axis, 0 along +z, 90 along +x.
float Heading(const Vec3& direction) {
    // x goes first, unlike the usual atan2(y, x), to measure from +z: (1, 0, 0) gives atan2(1, 0)
    // = 90 and (-1, 0, 0) gives -90.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

TEST_F(NavTest, AgentTurnsTowardsItsMotionNoFasterThanItsAngularSpeed) {
    ASSERT_TRUE(surface.Build());
    struct Case {
        const char* way;
        Vec3 goal;
        float heading;
    };
    // Each agent starts at (-5, 0, 7) facing +z.
    const std::vector<Case> cases = {
        {"right", Vec3(-1, 0, 7), 90.0F}, {"left", Vec3(-9, 0, 7), -90.0F}, {"back", Vec3(-5, 0, 1), 180.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        NavAgent& agent = Agent(Vec3(-5, 0, 7));
        agent.SetAngularSpeed(90.0F);
        ASSERT_TRUE(agent.SetDestination(c.goal));
        // Half a second at 90 degrees per second is a turn of 45, short of each case's final
        // heading.
        Seconds(0.5F);
        const float turned = Heading(agent.GetTransform().Forward());
        EXPECT_NEAR(std::abs(turned), 45.0F, 5.0F);
        // Straight back can be reached by turning either way, so only the sideways cases check the
        // sign: left gives about -45 * -90, which is positive.
        if (std::abs(c.heading) < 180.0F) {
            EXPECT_GT(turned * c.heading, 0.0F);
        }
        Seconds(2.5F);  // arrived, facing the way it came
        // The remainder takes out whole turns: a heading of -179 against 180 differs by -359,
        // which becomes 1.
        EXPECT_NEAR(std::abs(std::remainder(Heading(agent.GetTransform().Forward()) - c.heading, 360.0F)),
                    0.0F, 3.0F);
        // The agent stays in the scene after its case, so it is switched off before the next one
        // starts from the same spot.
        agent.SetEnabled(false);
    }
}

// A destination off the mesh moves to the mesh point nearest it, however near or far that is;
// the mesh ends 1.2 from the wall's middle (x -0.5 .. 0.5, z -5 .. 5) and 9.2 from the floor's.
TEST_F(NavTest, DestinationMovesToTheNearestMeshPoint) {
    ASSERT_TRUE(surface.Build());
    platform::NavAgent& agent = Agent(Vec3(-6, 0, -6));
    Seconds(0.1F);
    struct Case {
        Vec3 target;
        Vec3 expected;
    };
    // The expected points follow from the mesh edges: from x = 0.2 the right edge at 1.2 is 1.0
    // away and the left one at -1.2 is 1.4 away, so the right one wins.
    const Case cases[] = {
        {Vec3(5, 0, 5), Vec3(5, 0, 5)},          // on the mesh
        {Vec3(0, 0, 5.7F), Vec3(0, 0, 5.7F)},    // just past the wall's end
        {Vec3(0.7F, 0, 2), Vec3(1.2F, 0, 2)},    // near the wall
        {Vec3(0.2F, 0, -2), Vec3(1.2F, 0, -2)},  // inside the wall, nearer its right side
        {Vec3(10.8F, 0, 3), Vec3(9.2F, 0, 3)},   // beyond the floor's edge
        {Vec3(-4, 1.5F, -3), Vec3(-4, 0, -3)},   // above the floor
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(agent.SetDestination(c.target)) << c.target.x << ", " << c.target.z;
        // No frame is stepped since SetDestination, so the moved destination must be readable as
        // soon as the call returns.
        EXPECT_NEAR(agent.Destination().x, c.expected.x, 0.15F) << c.target.x << ", " << c.target.z;
        EXPECT_NEAR(agent.Destination().z, c.expected.z, 0.15F) << c.target.x << ", " << c.target.z;
        EXPECT_NEAR(agent.Destination().y, 0.0F, 0.15F);
    }
}

TEST_F(NavTest, DisabledAgentStopsAndForgetsItsPath) {
    ASSERT_TRUE(surface.Build());
    NavAgent& agent = Agent(Vec3(-4, 0, -8));
    ASSERT_TRUE(agent.SetDestination(Vec3(8, 0, -8)));
    Seconds(1.0F);
    const Vec3 there = agent.GetTransform().Position();
    EXPECT_GT(there.x, -3.0F);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Velocity(), Vec3(0, 0, 0));
    EXPECT_FALSE(agent.SetDestination(Vec3(8, 0, -8)));
    Seconds(1.0F);
    // Compared exactly, since a disabled agent must not write to its transform even by a rounding
    // error.
    EXPECT_EQ(agent.GetTransform().Position(), there);

    agent.SetEnabled(true);
    // Enabling must not bring the old path back: half a second of walking would show far more than
    // the 0.05 allowed.
    Seconds(0.5F);
    EXPECT_LT(Planar(agent.GetTransform().Position(), there), 0.05F);
}

TEST_F(NavTest, AgentStopsWithinItsStoppingDistance) {
    ASSERT_TRUE(surface.Build());
    NavAgent& agent = Agent(Vec3(-8, 0, 8));
    agent.SetStoppingDistance(3.0F);
    ASSERT_TRUE(agent.SetDestination(Vec3(6, 0, 8)));
    // The agent has 14 - 3 = 11 units to walk, a little over 3 seconds at 3.5 per second, so by
    // now it has long stopped.
    Seconds(6.0F);
    const float left = Planar(agent.GetTransform().Position(), Vec3(6, 0, 8));
    EXPECT_LE(left, 3.0F);
    EXPECT_GT(left, 1.5F);
}

TEST_F(NavTest, AgentWithoutSpeedStaysAndSpeedChangesApply) {
    ASSERT_TRUE(surface.Build());
    NavAgent& agent = Agent(Vec3(-8, 0, -8));
    agent.SetSpeed(0.0F);
    ASSERT_TRUE(agent.SetDestination(Vec3(-2, 0, -8)));
    Seconds(1.0F);
    EXPECT_LT(Planar(agent.GetTransform().Position(), Vec3(-8, 0, -8)), 0.05F);
    // The new speed has to act on the path already set; the destination is not given again.
    agent.SetSpeed(6.0F);
    Seconds(1.0F);
    EXPECT_GT(agent.GetTransform().Position().x, -5.0F);
    EXPECT_GT(glm::length(agent.Velocity()), 1.0F);
}

TEST_F(NavTest, AgentJoinsAMeshBuiltAfterItAndWarpsOntoIt) {
    NavAgent& agent = Agent(Vec3(-6, 0, 6));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Vec3(6, 0, 6)));
    ASSERT_TRUE(surface.Build());
    // The agent joins without a frame being stepped after Build().
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.Warp(Vec3(6, 3, -6)));
    EXPECT_NEAR(agent.GetTransform().Position().x, 6.0F, 1e-3F);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0F, 0.2F);
    EXPECT_FALSE(agent.Warp(Vec3(60, 0, 60)));
}

TEST_F(NavTest, AgentFollowsItsObjectWhenOthersMoveIt) {
    ASSERT_TRUE(surface.Build());
    NavAgent& agent = Agent(Vec3(-6, 0, -6));
    Seconds(0.1F);
    agent.GetTransform().localPosition = Vec3(-5, 0, -6);
    Seconds(0.1F);
    EXPECT_NEAR(agent.GetTransform().Position().x, -5.0F, 0.05F);
    ASSERT_TRUE(agent.SetDestination(Vec3(-5, 0, -2)));
    Seconds(2.0F);
    EXPECT_LT(Planar(agent.GetTransform().Position(), Vec3(-5, 0, -2)), 0.3F);
}

TEST_F(NavTest, AgentRefusesBadSettingsWithALogLine) {
    NavAgent& agent = Agent(Vec3(0, 0, 8));
    platform::LogCapture log;
    agent.SetSpeed(-1.0F);
    agent.SetRadius(0.0F);
    EXPECT_EQ(agent.Speed(), 3.5F);
    EXPECT_EQ(agent.Radius(), 0.5F);
    EXPECT_EQ(log.ErrorCount(), 2);
}

// A floor of a thousand enemies keeps every one of them on the mesh; beyond the crowd's room an agent
// stays off it.
TEST_F(NavTest, CrowdHoldsAThousandAgentsAndRefusesOnlyBeyondItsRoom) {
    ASSERT_TRUE(surface.Build());
    std::vector<platform::NavAgent*> agents;
    for (int i = 0; i < platform::NavWorld::kMaxAgents + 1; ++i) {
        // Left of the wall, a quarter unit apart.
        const float x = -9.0F + 0.25F * static_cast<float>(i % 32);
        // 32 columns by 36 rows give 1152 places before the rows start again; x runs from -9 to
        // -1.25 and z from -4.5 to 4.25, just clear of the mesh edge at x = -1.2.
        const float z = -4.5F + 0.25F * static_cast<float>(i / 32 % 36);
        agents.push_back(&Agent(Vec3(x, 0, z)));
    }
    Seconds(0.1F);
    int onMesh = 0;
    for (const platform::NavAgent* agent : agents) onMesh += agent->IsOnNavMesh() ? 1 : 0;
    EXPECT_GE(platform::NavWorld::kMaxAgents, 1000);
    EXPECT_EQ(onMesh, platform::NavWorld::kMaxAgents);
}

}  // namespace
}  // namespace navigation_test

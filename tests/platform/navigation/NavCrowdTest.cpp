#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "NavFixture.h"

namespace navigation_test {
namespace {

using platform::NavAgent;

float Planar(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool InsideWall(const Vec3& at) {
    return std::abs(at.x) < 0.5F && std::abs(at.z) < 5.0F;
}

// Agents of the default radius (0.5) in one crowd: steps whole frames and keeps the
// closest any two of them ever came and whether any stood inside the wall.
class NavCrowdTest : public NavTest {
protected:
    void Add(const Vec3& where, const Vec3& goal) {
        crowd.push_back(&Agent(where));
        goals.push_back(goal);
    }

    void Go(float stoppingDistance = 0.0F) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            crowd[i]->SetStoppingDistance(stoppingDistance);
            ASSERT_TRUE(crowd[i]->SetDestination(goals[i]));
        }
    }

    void Watch(float seconds) {
        for (float t = 0; t < seconds; t += platform::FrameClock::kHeadlessDeltaTime) {
            Seconds(platform::FrameClock::kHeadlessDeltaTime);
            for (size_t i = 0; i < crowd.size(); ++i) {
                const Vec3 at = crowd[i]->GetTransform().Position();
                enteredWall = enteredWall || InsideWall(at);
                for (size_t j = i + 1; j < crowd.size(); ++j)
                    closest = std::min(closest, Planar(at, crowd[j]->GetTransform().Position()));
            }
        }
    }

    [[nodiscard]] float FarthestFromGoal() const {
        float farthest = 0;
        for (size_t i = 0; i < crowd.size(); ++i)
            farthest = std::max(farthest, Planar(crowd[i]->GetTransform().Position(), goals[i]));
        return farthest;
    }

    std::vector<NavAgent*> crowd;
    std::vector<Vec3> goals;
    float closest = std::numeric_limits<float>::max();
    bool enteredWall = false;
};

TEST_F(NavCrowdTest, AgentsMeetingHeadOnStepAsideAndBothArrive) {
    ASSERT_TRUE(surface.Build());
    Add(Vec3(-8, 0, 7), Vec3(-1, 0, 7));
    Add(Vec3(-1, 0, 7), Vec3(-8, 0, 7));
    Go();
    Watch(4.0F);
    EXPECT_LE(FarthestFromGoal(), 0.3F);
    EXPECT_GT(closest, 0.85F);
}

TEST_F(NavCrowdTest, CrowdCrossesAroundTheWallWithoutOverlapping) {
    ASSERT_TRUE(surface.Build());
    // Two columns on the left swap sides with two columns on the right, so that the
    // crowds meet at both ends of the wall.
    for (int row = 0; row < 5; ++row) {
        const float z = -4.0F + 2.0F * static_cast<float>(row);
        for (const float x : {3.0F, 5.0F}) {
            Add(Vec3(-x, 0, z), Vec3(x, 0, z));
            Add(Vec3(x, 0, z), Vec3(-x, 0, z));
        }
    }
    Go();
    Watch(12.0F);
    EXPECT_LE(FarthestFromGoal(), 0.5F);
    EXPECT_GT(closest, 0.8F);
    EXPECT_FALSE(enteredWall);
}

TEST_F(NavCrowdTest, ChasersGatherAroundTheirTargetWithoutPilingUp) {
    ASSERT_TRUE(surface.Build());
    // Sixteen chasers spread over the left half all head for one point, as enemies chase
    // the player; stopping short of it, they end in a ring around it.
    const Vec3 target(-5, 0, 0);
    for (int i = 0; i < 16; ++i) {
        const float angle = 6.2831853F * static_cast<float>(i) / 16.0F;
        Add(target + Vec3(std::cos(angle), 0, std::sin(angle)) * 4.0F, target);
    }
    Go(1.2F);
    Watch(6.0F);
    EXPECT_LE(FarthestFromGoal(), 3.0F);
    EXPECT_GT(closest, 0.8F);
    EXPECT_FALSE(enteredWall);
}

// The crowd makes room for more agents while its first ones walk: they must walk on as before,
// not stop, lose their paths or swap places.
TEST_F(NavCrowdTest, WalkersKeepTheirPaceAndPathWhenTheCrowdMakesRoom) {
    ASSERT_TRUE(surface.Build());
    // Lanes 1.1 apart on both sides of the wall, four walkers a lane, all heading 8 units along it.
    int lane = 0;
    while (std::ssize(crowd) < platform::NavWorld::kFirstRoom) {
        const float x = (lane % 2 == 0 ? -9.0F : 1.3F) + 1.1F * static_cast<float>(lane / 2);
        for (int i = 0; i < 4; ++i) {
            const float z = -9.0F + 2.0F * static_cast<float>(i);
            Add(Vec3(x, 0, z), Vec3(x, 0, z + 8.0F));
        }
        ++lane;
    }
    Go();
    Watch(1.0F);
    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    for (const NavAgent* agent : crowd) {
        positions.push_back(agent->GetTransform().Position());
        velocities.push_back(agent->Velocity());
    }
    const NavAgent& joiner = Agent(Vec3(9, 0, 9), "joiner");
    Seconds(platform::FrameClock::kHeadlessDeltaTime);
    EXPECT_TRUE(joiner.IsOnNavMesh());
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 velocity = crowd[i]->Velocity();
        EXPECT_GT(glm::dot(velocity, velocities[i]), 0.9F * glm::dot(velocities[i], velocities[i])) << i;
        EXPECT_LT(Planar(crowd[i]->GetTransform().Position(), positions[i]), 0.1F) << i;
    }
    Watch(4.0F);
    EXPECT_LE(FarthestFromGoal(), 0.3F);
}

}  // namespace
}  // namespace navigation_test

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/bot/BattlePilot.h"
#include "content/bot/ExpertSteering.h"

namespace kro::bot {
namespace {

using platform::Vec3;

// Open floor all round: every look direction has its full reach.
std::vector<float> OpenFloor() {
    return std::vector<float>(BattlePilot::kLookDirections, BattlePilot::kLookAhead);
}

struct LaneCase {
    const char* name;
    Vec3 player;
    float leansTo;  // the side (+1 along +x, -1 along -x) the gunman should step out to
};

// A charger four units north of the gunman has marked its lane straight at him, running south. Running
// ahead of the dash never outruns it: the expert steps sideways, out to the side of the lane he already
// stands on (straight down its middle, either side will do).
TEST(ExpertSteeringLane, AChargerComingStraightAtTheGunmanIsSidesteppedNotOutrun) {
    const Vec3 charger{0, 0, 4};
    const DangerLane lane{.centre = {0, 0, 0}, .forward = {0, 0, -1}, .halfLength = 4.0F, .halfWidth = 0.5F};
    const std::vector<float> open = OpenFloor();
    const LaneCase cases[] = {
        {"a little east of the middle", {0.3F, 0, 0}, 1.0F},
        {"a little west of the middle", {-0.3F, 0, 0}, -1.0F},
        {"on the middle line", {0, 0, 0}, 0.0F},
    };
    for (const LaneCase& c : cases) {
        const std::vector<Vec3> enemies{charger};
        const std::vector<DangerLane> lanes{lane};
        const ExpertSituation situation{
            .player = c.player, .enemies = enemies, .lanes = lanes, .clearances = open};
        const Vec3 direction = ExpertDirection(situation);
        EXPECT_GT(std::abs(direction.x), 0.7F) << c.name << ": not sideways enough";
        if (c.leansTo != 0.0F)
            EXPECT_GT(direction.x * c.leansTo, 0.0F) << c.name << ": steps across the lane";
        // Without the lane the same charger only pushes him away down the lane, where the dash catches him.
        const ExpertSituation unmarked{.player = c.player, .enemies = enemies, .clearances = open};
        EXPECT_LT(std::abs(ExpertDirection(unmarked).x), std::abs(direction.x)) << c.name;
    }
}

// A lane that does not reach the gunman leaves his way as it was.
TEST(ExpertSteeringLane, ALaneBesideTheGunmanLeavesHisWayAlone) {
    const std::vector<Vec3> enemies{{3, 0, 4}};
    const std::vector<DangerLane> lanes{{.centre = {3, 0, 0}, .forward = {0, 0, -1}, .halfLength = 4.0F}};
    const std::vector<float> open = OpenFloor();
    const ExpertSituation marked{.player = {0, 0, 0}, .enemies = enemies, .lanes = lanes, .clearances = open};
    const ExpertSituation unmarked{.player = {0, 0, 0}, .enemies = enemies, .clearances = open};
    EXPECT_NEAR(glm::dot(ExpertDirection(marked), ExpertDirection(unmarked)), 1.0F, 1e-4F);
}

// A wall `distance` units south of the gunman, the rest open.
std::vector<float> WallToTheSouth(float distance) {
    std::vector<float> clearances = OpenFloor();
    for (int i = 0; i < BattlePilot::kLookDirections; ++i) {
        const float south = -BattlePilot::LookDirection(i).z;
        if (south > 1e-4F)
            clearances[static_cast<std::size_t>(i)] = std::min(BattlePilot::kLookAhead, distance / south);
    }
    return clearances;
}

// Out by the arena's south wall, a crowd closes in from the middle. Pushed straight away from it the
// gunman would back into the wall and be pinned there; the expert sweeps off along the wall instead, and
// never turns back into the crowd.
TEST(ExpertSteeringKite, ACrowdPushingTowardsAWallIsKitedAlongTheWall) {
    const Vec3 player{0, 0, -15};
    const std::vector<Vec3> crowd{{0.3F, 0, -13}, {-0.4F, 0, -12.6F}, {0.1F, 0, -12.2F}};
    for (const float wall : {1.0F, 2.0F}) {
        const std::vector<float> clearances = WallToTheSouth(wall);
        const ExpertSituation situation{.player = player, .enemies = crowd, .clearances = clearances};
        const Vec3 direction = ExpertDirection(situation);
        EXPECT_GT(std::abs(direction.x), 0.7F) << "wall " << wall << " away: not along the wall";
        EXPECT_LT(direction.z, 0.2F) << "wall " << wall << " away: back into the crowd";
    }
}

// With room all round, kiting is plain getting away: the gunman heads off from a single enemy close by.
TEST(ExpertSteeringKite, InTheOpenItGetsAwayFromTheNearestEnemy) {
    const std::vector<float> open = OpenFloor();
    const std::vector<Vec3> enemy{{3, 0, 1}};
    const ExpertSituation situation{.player = {2, 0, 1}, .enemies = enemy, .clearances = open};
    EXPECT_LT(ExpertDirection(situation).x, -0.9F);
}

}  // namespace
}  // namespace kro::bot

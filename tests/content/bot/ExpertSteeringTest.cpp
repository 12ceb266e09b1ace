#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "content/bot/BattlePilot.h"
#include "content/bot/ExpertSteering.h"

namespace kro::bot {
namespace {

using platform::Vec3;

ExpertSituation Around(const Vec3& player, std::span<const Vec3> enemies,
                       std::span<const DangerLane> lanes = {}) {
    ExpertSituation situation;
    situation.player = player;
    situation.enemies = enemies;
    situation.lanes = lanes;
    return situation;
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
    const LaneCase cases[] = {
        {"a little east of the middle", {0.3F, 0, 0}, 1.0F},
        {"a little west of the middle", {-0.3F, 0, 0}, -1.0F},
        {"on the middle line", {0, 0, 0}, 0.0F},
    };
    for (const LaneCase& c : cases) {
        const std::vector<Vec3> enemies{charger};
        const std::vector<DangerLane> lanes{lane};
        const ExpertSituation situation = Around(c.player, enemies, lanes);
        const Vec3 direction = ExpertDirection(situation);
        EXPECT_GT(std::abs(direction.x), 0.7F) << c.name << ": not sideways enough";
        if (c.leansTo != 0.0F) {
            EXPECT_GT(direction.x * c.leansTo, 0.0F) << c.name << ": steps across the lane";
        }
        // Without the lane the same charger only pushes him away down the lane, where the dash catches him.
        const ExpertSituation unmarked = Around(c.player, enemies);
        EXPECT_LT(std::abs(ExpertDirection(unmarked).x), std::abs(direction.x)) << c.name;
    }
}

// A lane that does not reach the gunman leaves his way as it was.
TEST(ExpertSteeringLane, ALaneBesideTheGunmanLeavesHisWayAlone) {
    const std::vector<Vec3> enemies{{3, 0, 4}};
    const std::vector<DangerLane> lanes{{.centre = {3, 0, 0}, .forward = {0, 0, -1}, .halfLength = 4.0F}};
    const ExpertSituation marked = Around({0, 0, 0}, enemies, lanes);
    const ExpertSituation unmarked = Around({0, 0, 0}, enemies);
    EXPECT_NEAR(glm::dot(ExpertDirection(marked), ExpertDirection(unmarked)), 1.0F, 1e-4F);
}

}  // namespace
}  // namespace kro::bot

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// On the loop round the middle, seven units east of it, walking it clockwise (due south there).
constexpr Vec3 kOnLoop{7, 0, 0};
constexpr float kClockwise = -1.0F;

// A charger four units north of the gunman has marked its lane straight at him, running south, the way
// the loop takes him anyway. Running ahead of the dash never outruns it: the expert steps sideways, out
// to the side of the lane he already stands on (straight down its middle, either side will do).
TEST(ExpertSteeringLane, AChargerComingStraightAtTheGunmanIsSidesteppedNotOutrun) {
    const Vec3 charger = kOnLoop + Vec3{0, 0, 4};
    const DangerLane lane{.centre = kOnLoop, .forward = {0, 0, -1}, .halfLength = 4.0F, .halfWidth = 0.5F};
    const LaneCase cases[] = {
        {"a little east of the middle", kOnLoop + Vec3{0.3F, 0, 0}, 1.0F},
        {"a little west of the middle", kOnLoop + Vec3{-0.3F, 0, 0}, -1.0F},
        {"on the middle line", kOnLoop, 0.0F},
    };
    for (const LaneCase& c : cases) {
        const std::vector<Vec3> enemies{charger};
        const std::vector<DangerLane> lanes{lane};
        ExpertSituation situation = Around(c.player, enemies, lanes);
        situation.loopSign = kClockwise;
        const Vec3 direction = ExpertDirection(situation);
        EXPECT_GT(std::abs(direction.x), 0.7F) << c.name << ": not sideways enough";
        if (c.leansTo != 0.0F) {
            EXPECT_GT(direction.x * c.leansTo, 0.0F) << c.name << ": steps across the lane";
        }
        // Without the lane the same charger only sends him on down the lane, where the dash catches him.
        ExpertSituation unmarked = Around(c.player, enemies);
        unmarked.loopSign = kClockwise;
        EXPECT_LT(std::abs(ExpertDirection(unmarked).x), std::abs(direction.x)) << c.name;
    }
}

// A lane no step of the next second reaches leaves his way as it was.
TEST(ExpertSteeringLane, ALaneOutOfReachLeavesHisWayAlone) {
    const std::vector<Vec3> enemies{{3, 0, 4}};
    const std::vector<DangerLane> lanes{{.centre = {8, 0, 0}, .forward = {0, 0, -1}, .halfLength = 4.0F}};
    const ExpertSituation marked = Around({0, 0, 0}, enemies, lanes);
    const ExpertSituation unmarked = Around({0, 0, 0}, enemies);
    EXPECT_NEAR(glm::dot(ExpertDirection(marked), ExpertDirection(unmarked)), 1.0F, 1e-4F);
}

// Looking ahead, the expert walks away from a pack closing in from one side, not round it or into it.
TEST(ExpertSteeringAhead, APackOnOneSideIsLeftBehind) {
    const std::vector<Vec3> pack{{3, 0, -1}, {3, 0, 0}, {3, 0, 1}, {4, 0, 0}};
    const Vec3 direction = ExpertDirection(Around({0, 0, 0}, pack));
    EXPECT_LT(direction.x, -0.7F) << direction.x << ", " << direction.z;
}

// A pack closing in with a wall right behind the gunman: the imagined walk stops at the wall, so he
// slides along it instead of backing into it, and with the wall gone he backs straight off.
TEST(ExpertSteeringAhead, AWallBehindTurnsTheRetreatSideways) {
    const std::vector<Vec3> pack{{3, 0, -0.5F}, {3, 0, 0.5F}};
    std::array<float, BattlePilot::kLookDirections> clearances{};
    for (int i = 0; i < BattlePilot::kLookDirections; ++i) {
        const Vec3 look = BattlePilot::LookDirection(i);
        // A wall along x = -0.8: whatever heads west meets it.
        clearances[static_cast<std::size_t>(i)] =
            look.x < -0.01F ? std::min(BattlePilot::kLookAhead, 0.8F / -look.x) : BattlePilot::kLookAhead;
    }
    ExpertSituation walled = Around({0, 0, 0}, pack);
    walled.clearances = clearances;
    const Vec3 along = ExpertDirection(walled);
    EXPECT_GT(std::abs(along.z), 0.7F) << along.x << ", " << along.z;
    EXPECT_LT(std::abs(along.x), 0.5F) << along.x << ", " << along.z;
    const Vec3 open = ExpertDirection(Around({0, 0, 0}, pack));
    EXPECT_LT(open.x, -0.7F) << open.x << ", " << open.z;
}

// A rock that came down without hitting anyone lies in the way the pack drives him: he goes round it
// rather than over it.
TEST(ExpertSteeringAhead, ARockOnTheGroundIsWalkedRound) {
    const std::vector<Vec3> pack{{3, 0, -1}, {3, 0, 0}, {3, 0, 1}, {4, 0, 0}};
    const std::vector<Vec3> rocks{{-1.5F, 0.3F, 0}};
    ExpertSituation situation = Around({0, 0, 0}, pack);
    situation.rocks = rocks;
    const Vec3 direction = ExpertDirection(situation);
    EXPECT_LT(direction.x, 0.0F) << "still leaves the pack behind";
    // The walk of the next second passes the rock no nearer than its reach.
    const Vec3 walked = direction * 5.0F;
    const float along =
        std::clamp(glm::dot(Vec3{-1.5F, 0, 0}, walked) / glm::dot(walked, walked), 0.0F, 1.0F);
    EXPECT_GT(glm::length(walked * along - Vec3{-1.5F, 0, 0}), 1.0F) << direction.x << ", " << direction.z;
}

// Out by a corner of the arena with nobody about, the expert heads back towards the open middle
// (where new enemies drop in no closer than anywhere else); the pull follows the arena's shape, so the
// same spot near the square yard's edge is only part way down the long hall of the last floor.
TEST(ExpertSteeringAhead, TheArenasEdgePullsBackToTheMiddle) {
    const Vec3 back = ExpertDirection(Around({15, 0, 15}, {}));
    EXPECT_GT(glm::dot(back, glm::normalize(Vec3{-1, 0, -1})), 0.5F) << back.x << ", " << back.z;

    ExpertSituation square = Around({0, 0, 12}, {});
    ExpertSituation hall = square;
    hall.arenaMin = {-14, 0, -24};
    hall.arenaMax = {14, 0, 24};
    const Vec3 inSquare = ExpertDirection(square);
    const Vec3 inHall = ExpertDirection(hall);
    EXPECT_GT(-inSquare.z, -inHall.z)
        << inSquare.x << ", " << inSquare.z << " against " << inHall.x << ", " << inHall.z;
}

}  // namespace
}  // namespace kro::bot

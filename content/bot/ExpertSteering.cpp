#include "content/bot/ExpertSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "content/bot/BattlePilot.h"

namespace kro::bot {
namespace {

// An enemy within this many world units is near: the bot keeps its distance instead of fetching
// pickups. Half as far again as the keep-away distance, so a pickup never leads into a crowd.
constexpr float kQuietReach = 1.5F * BattlePilot::kKeepAwayDistance;

// A lifesaver is fetched from twice as far as a plain pickup, unless an enemy is this close already.
constexpr float kLifesaverReachScale = 2.0F;
constexpr float kHeelsReach = 0.5F * BattlePilot::kKeepAwayDistance;

// How far beyond a lane's painted edge the gunman counts as clear of it: his own and the charger's
// half-widths, and a step.
constexpr float kLaneMargin = 0.9F;

// The moments looked ahead to and how much each counts: the nearest counts half, since the next look
// corrects it anyway. A longer look measured worse (the crowd a second and a half away is guesswork).
constexpr std::array<float, 3> kAheadSeconds{0.3F, 0.6F, 1.0F};
constexpr std::array<float, 3> kAheadWeights{0.5F, 1.0F, 1.0F};
// How fast the crowd is taken to close in: tier 1 to 3 chasers walk 2.5 to 3.25 units a second.
constexpr float kEnemyClosingSpeed = 3.0F;
// Enemies whose gap stays wider than this do not count; closer ones count by the inverse square of the
// gap, no closer than kClosestGap (touching is as bad as it gets).
constexpr float kCountedGap = 5.0F;
constexpr float kClosestGap = 0.5F;
// Standing in a marked lane at one of the moments, or walking within kRockReach of a rock on the ground
// on the way there, costs as much as an enemy at about half a unit. The reach is the rock's hit sphere
// (0.45) and the gunman's half-width with room to spare.
constexpr float kLaneCost = 5.0F;
constexpr float kRockCost = 5.0F;
constexpr float kRockReach = 1.0F;
// The pull to the middle, in the arena's own proportions (1 = its edge), so a long hall pulls along
// its length as gently as across it: free up to 0.44 (eight units in the square yard), then growing
// with the square of the way out.
constexpr float kFreeRadius = 0.44F;
constexpr float kOutwardCost = 32.0F;
// Among directions about as safe: keep going (turning back walks into what was left behind) and
// follow the loop round the middle.
constexpr float kKeepGoing = 0.2F;
constexpr float kFollowLoop = 0.3F;
// A blocked direction stops the imagined walk this far short of what blocks it.
constexpr float kWallGap = 0.5F;

platform::Vec3 Flat(const platform::Vec3& v) {
    return {v.x, 0.0F, v.z};
}

// The unit vector towards the nearest of the points within `reach`, if there is one.
std::optional<platform::Vec3> TowardsNearest(const platform::Vec3& player,
                                             std::span<const platform::Vec3> points, float reach) {
    std::optional<platform::Vec3> towards;
    float nearest = reach;
    for (const platform::Vec3& point : points) {
        const platform::Vec3 offset = Flat(point) - player;
        const float distance = glm::length(offset);
        if (distance < nearest && distance > 1e-3F) {
            nearest = distance;
            towards = offset / distance;
        }
    }
    return towards;
}

bool InLane(const platform::Vec3& at, const DangerLane& lane) {
    const platform::Vec3 forward = glm::normalize(Flat(lane.forward));
    const platform::Vec3 side{-forward.z, 0.0F, forward.x};
    const platform::Vec3 offset = at - Flat(lane.centre);
    return std::abs(glm::dot(offset, forward)) <= lane.halfLength + kLaneMargin &&
           std::abs(glm::dot(offset, side)) <= lane.halfWidth + kLaneMargin;
}

// How close the straight walk from `from` to `to` comes to `point`.
float PassingDistance(const platform::Vec3& from, const platform::Vec3& to, const platform::Vec3& point) {
    const platform::Vec3 step = to - from;
    const float length2 = glm::dot(step, step);
    const float along =
        length2 > 1e-6F ? std::clamp(glm::dot(point - from, step) / length2, 0.0F, 1.0F) : 0.0F;
    return glm::length(from + step * along - point);
}

// What standing at `at` after `seconds` of walking (from `from`, the moment before) costs: the enemies
// closing in, the lanes and the rocks on the way.
float DangerAt(const ExpertSituation& situation, const platform::Vec3& from, const platform::Vec3& at,
               float seconds) {
    float danger = 0.0F;
    for (const platform::Vec3& enemy : situation.enemies) {
        const float gap = glm::length(at - Flat(enemy)) - kEnemyClosingSpeed * seconds;
        if (gap < kCountedGap) {
            const float counted = std::max(gap, kClosestGap);
            danger += 1.0F / (counted * counted);
        }
    }
    for (const DangerLane& lane : situation.lanes) {
        if (InLane(at, lane)) danger += kLaneCost;
    }
    for (const platform::Vec3& rock : situation.rocks) {
        if (PassingDistance(from, at, Flat(rock)) < kRockReach) danger += kRockCost;
    }
    return danger;
}

float OutwardCost(const ExpertSituation& situation, const platform::Vec3& at) {
    const platform::Vec3 middle = (situation.arenaMin + situation.arenaMax) * 0.5F;
    const platform::Vec3 half =
        glm::max((situation.arenaMax - situation.arenaMin) * 0.5F, platform::Vec3(1e-3F));
    const float out =
        std::max(0.0F, std::hypot((at.x - middle.x) / half.x, (at.z - middle.z) / half.z) - kFreeRadius);
    return kOutwardCost * out * out;
}

// What walking along look direction `index` costs over the moments looked ahead to.
float WalkCost(const ExpertSituation& situation, int index, const platform::Vec3& loop) {
    const platform::Vec3 player = Flat(situation.player);
    const platform::Vec3 direction = BattlePilot::LookDirection(index);
    const auto slot = static_cast<std::size_t>(index);
    // The look sees only so far: the imagined walk stops there too, as it would at a wall.
    const float clearance =
        slot < situation.clearances.size() ? situation.clearances[slot] : BattlePilot::kLookAhead;
    float cost =
        -kKeepGoing * glm::dot(direction, situation.previous) - kFollowLoop * glm::dot(direction, loop);
    const auto imagined = [&](float seconds) {
        const float walked = std::min(situation.playerSpeed * seconds, std::max(0.0F, clearance - kWallGap));
        platform::Vec3 at = player + direction * walked;
        at.x = std::clamp(at.x, situation.arenaMin.x + kWallGap, situation.arenaMax.x - kWallGap);
        at.z = std::clamp(at.z, situation.arenaMin.z + kWallGap, situation.arenaMax.z - kWallGap);
        return at;
    };
    platform::Vec3 from = imagined(0.0F);
    for (std::size_t k = 0; k < kAheadSeconds.size(); ++k) {
        const float seconds = kAheadSeconds[k];
        const platform::Vec3 at = imagined(seconds);
        cost += kAheadWeights[k] * DangerAt(situation, from, at, seconds);
        from = at;
        if (k + 1 == kAheadSeconds.size()) cost += OutwardCost(situation, at);
    }
    return cost;
}

}  // namespace

platform::Vec3 ExpertDirection(const ExpertSituation& situation) {
    const platform::Vec3 player = Flat(situation.player);
    bool enemyNear = false;
    bool enemyAtHeels = false;
    for (const platform::Vec3& enemy : situation.enemies) {
        const float distance = glm::length(player - Flat(enemy));
        enemyNear = enemyNear || distance < kQuietReach;
        enemyAtHeels = enemyAtHeels || distance < kHeelsReach;
    }
    if (!enemyAtHeels) {
        if (const auto towards =
                TowardsNearest(player, situation.lifesavers, kLifesaverReachScale * situation.pickupReach))
            return *towards;
    }
    if (!enemyNear) {
        if (const auto towards = TowardsNearest(player, situation.pickups, situation.pickupReach))
            return *towards;
    }
    const platform::Vec3 loop = BattlePilot::WalkDirection(situation.player, {0, 0, 0}, situation.loopSign);
    platform::Vec3 best = loop;
    float bestCost = std::numeric_limits<float>::infinity();
    for (int i = 0; i < BattlePilot::kLookDirections; ++i) {
        const float cost = WalkCost(situation, i, loop);
        if (cost < bestCost) {
            bestCost = cost;
            best = BattlePilot::LookDirection(i);
        }
    }
    return best;
}

}  // namespace kro::bot

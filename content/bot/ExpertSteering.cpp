#include "content/bot/ExpertSteering.h"

#include <cmath>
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

// The sideways push out of the charger lanes the player stands in: on the side he already leans to, or,
// straight down a lane's middle, the side the crowd pushes him to anyway. Each lane pushes as hard as an
// enemy a unit away.
platform::Vec3 LaneEscape(const platform::Vec3& player, std::span<const DangerLane> lanes,
                          const platform::Vec3& crowdPush) {
    constexpr float kOnTheLine = 0.05F;
    platform::Vec3 escape{0, 0, 0};
    for (const DangerLane& lane : lanes) {
        const platform::Vec3 forward = glm::normalize(Flat(lane.forward));
        const platform::Vec3 side{-forward.z, 0.0F, forward.x};
        const platform::Vec3 offset = player - Flat(lane.centre);
        const float along = glm::dot(offset, forward);
        const float across = glm::dot(offset, side);
        if (std::abs(along) > lane.halfLength + kLaneMargin ||
            std::abs(across) > lane.halfWidth + kLaneMargin)
            continue;
        const float leaning = std::abs(across) > kOnTheLine ? across : glm::dot(crowdPush, side);
        escape += side * (leaning >= 0.0F ? 1.0F : -1.0F);
    }
    return escape;
}

}  // namespace

platform::Vec3 ExpertDirection(const ExpertSituation& situation) {
    const platform::Vec3 player = Flat(situation.player);
    platform::Vec3 away{0, 0, 0};
    bool enemyNear = false;
    bool enemyAtHeels = false;
    for (const platform::Vec3& enemy : situation.enemies) {
        const platform::Vec3 offset = player - Flat(enemy);
        const float distance = glm::length(offset);
        enemyNear = enemyNear || distance < kQuietReach;
        enemyAtHeels = enemyAtHeels || distance < kHeelsReach;
        if (distance < BattlePilot::kKeepAwayDistance && distance > 1e-3F) {
            away += offset / (distance * distance);
        }
    }
    away += LaneEscape(player, situation.lanes, away);
    const platform::Vec3 keepAway = BattlePilot::WalkDirection(situation.player, away, situation.loopSign);
    if (!enemyAtHeels) {
        if (const auto towards =
                TowardsNearest(player, situation.lifesavers, kLifesaverReachScale * situation.pickupReach))
            return *towards;
    }
    if (enemyNear) return keepAway;
    return TowardsNearest(player, situation.pickups, situation.pickupReach).value_or(keepAway);
}

}  // namespace kro::bot

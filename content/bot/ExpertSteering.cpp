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

// How far beyond a warning's painted edge the gunman counts as clear of it: his own and the charger's
// half-widths, and a little for the rock's splash.
constexpr float kDangerMargin = 0.9F;
// Added to an escape so that, of the ways out, the one away from the crowd wins.
constexpr float kEscapeKeepAwayWeight = 0.3F;

// The way out of the warnings the player stands in, summed, or nothing when he stands in none. Out of a
// lane is sideways, on the side he already leans to; straight down its middle, the side away from the
// crowd.
std::optional<platform::Vec3> Escape(const platform::Vec3& player, const ExpertSituation& situation,
                                     const platform::Vec3& keepAway) {
    platform::Vec3 escape{0, 0, 0};
    bool threatened = false;
    for (const DangerLane& lane : situation.lanes) {
        const platform::Vec3 forward = glm::normalize(Flat(lane.forward));
        const platform::Vec3 side{-forward.z, 0.0F, forward.x};
        const platform::Vec3 offset = player - Flat(lane.centre);
        const float along = glm::dot(offset, forward);
        const float lateral = glm::dot(offset, side);
        if (std::abs(along) > lane.halfLength + kDangerMargin || std::abs(lateral) > lane.halfWidth + kDangerMargin)
            continue;
        constexpr float kOnTheLine = 0.05F;
        const float leaning = std::abs(lateral) > kOnTheLine ? lateral : glm::dot(keepAway, side);
        escape += side * (leaning >= 0.0F ? 1.0F : -1.0F);
        threatened = true;
    }
    for (const DangerCircle& circle : situation.circles) {
        const platform::Vec3 offset = player - Flat(circle.centre);
        const float distance = glm::length(offset);
        if (distance > circle.radius + kDangerMargin) continue;
        escape += distance > 1e-3F ? offset / distance : keepAway;
        threatened = true;
    }
    if (!threatened) return std::nullopt;
    const platform::Vec3 wanted = escape + keepAway * kEscapeKeepAwayWeight;
    const float length = glm::length(wanted);
    return length > 1e-3F ? std::optional(wanted / length) : std::nullopt;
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
    const platform::Vec3 keepAway = BattlePilot::WalkDirection(situation.player, away, situation.loopSign);
    if (const auto escape = Escape(player, situation, keepAway)) return *escape;
    if (!enemyAtHeels) {
        if (const auto towards =
                TowardsNearest(player, situation.lifesavers, kLifesaverReachScale * situation.pickupReach))
            return *towards;
    }
    if (enemyNear) return keepAway;
    return TowardsNearest(player, situation.pickups, situation.pickupReach).value_or(keepAway);
}

}  // namespace kro::bot

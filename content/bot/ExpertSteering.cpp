#include "content/bot/ExpertSteering.h"

#include "content/bot/BattlePilot.h"

namespace kro::bot {
namespace {

// An enemy within this many world units is near: the bot keeps its distance instead of fetching
// pickups. Half as far again as the keep-away distance, so a pickup never leads into a crowd.
constexpr float kQuietReach = 1.5F * BattlePilot::kKeepAwayDistance;

platform::Vec3 Flat(const platform::Vec3& v) {
    return {v.x, 0.0F, v.z};
}

}  // namespace

platform::Vec3 ExpertDirection(const ExpertSituation& situation) {
    const platform::Vec3 player = Flat(situation.player);
    platform::Vec3 away{0, 0, 0};
    bool enemyNear = false;
    for (const platform::Vec3& enemy : situation.enemies) {
        const platform::Vec3 offset = player - Flat(enemy);
        const float distance = glm::length(offset);
        enemyNear = enemyNear || distance < kQuietReach;
        if (distance < BattlePilot::kKeepAwayDistance && distance > 1e-3F) {
            away += offset / (distance * distance);
        }
    }
    const platform::Vec3 keepAway = BattlePilot::WalkDirection(situation.player, away, situation.loopSign);
    if (enemyNear) {
        return keepAway;
    }
    float nearest = situation.pickupReach;
    platform::Vec3 towardsPickup = keepAway;
    for (const platform::Vec3& pickup : situation.pickups) {
        const platform::Vec3 offset = Flat(pickup) - player;
        const float distance = glm::length(offset);
        if (distance < nearest && distance > 1e-3F) {
            nearest = distance;
            towardsPickup = offset / distance;
        }
    }
    return towardsPickup;
}

}  // namespace kro::bot

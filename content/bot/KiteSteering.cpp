#include "content/bot/KiteSteering.h"

#include <algorithm>
#include <limits>

#include "content/bot/BattlePilot.h"

namespace kro::bot {
namespace {

// Enemies farther than this many kite distances are not yet a threat: the bot goes for pickups.
constexpr float kThreatReach = 1.8F;
// Pickups farther than this are not worth a detour (world units).
constexpr float kPickupReach = 9.0F;
// Beyond this distance from the arena's centre the open middle pulls the bot back; the pillars
// stand at about 11 units, the walls at 18.
constexpr float kOpenMiddle = 8.0F;

platform::Vec3 Flat(const platform::Vec3& v) {
    return {v.x, 0.0F, v.z};
}

platform::Vec3 Normalised(const platform::Vec3& v, const platform::Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-3F ? v / length : fallback;
}

// Points back towards the centre, the harder the farther out the bot stands.
platform::Vec3 MiddlePull(const platform::Vec3& player) {
    const platform::Vec3 flat = Flat(player);
    const float distance = glm::length(flat);
    if (distance <= kOpenMiddle) {
        return {0, 0, 0};
    }
    return -flat / distance * ((distance - kOpenMiddle) / kOpenMiddle * 2.0F);
}

}  // namespace

platform::Vec3 KiteDirection(const KiteSituation& situation) {
    const platform::Vec3 player = Flat(situation.player);
    const float threatReach = situation.kiteDistance * kThreatReach;
    platform::Vec3 away{0, 0, 0};
    float nearest = std::numeric_limits<float>::infinity();
    for (const platform::Vec3& enemy : situation.enemies) {
        const platform::Vec3 offset = player - Flat(enemy);
        const float distance = glm::length(offset);
        if (distance < 1e-3F || distance > threatReach) {
            continue;
        }
        nearest = std::min(nearest, distance);
        // The closest ones weigh most, so the bot backs away from the front of the crowd.
        away += offset / (distance * distance);
    }
    if (nearest <= threatReach) {
        const platform::Vec3 outward = Normalised(away, {1, 0, 0});
        const platform::Vec3 around = platform::Vec3{-outward.z, 0.0F, outward.x} * situation.loopSign;
        // Positive when the crowd is too close (back off), negative when it lags behind (close in).
        const float gap = (situation.kiteDistance - nearest) / situation.kiteDistance;
        const float backOff = std::clamp(gap * 3.0F, -0.6F, 3.0F);
        return Normalised(around + outward * backOff + MiddlePull(player), around);
    }
    const platform::Vec3* target = nullptr;
    float targetDistance = kPickupReach;
    for (const platform::Vec3& pickup : situation.pickups) {
        const float distance = glm::length(Flat(pickup) - player);
        if (distance < targetDistance) {
            targetDistance = distance;
            target = &pickup;
        }
    }
    if (target != nullptr) {
        return Normalised(Flat(*target) - player, {1, 0, 0});
    }
    return BattlePilot::WalkDirection(situation.player, {0, 0, 0}, situation.loopSign);
}

}  // namespace kro::bot

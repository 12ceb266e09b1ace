/*
 * Reads the player's position and the tween clock from shared battle state, and builds random
 * ground directions on one guarded normalise.
 */
#include "battle/enemies/EnemyContext.h"

#include "battle/GameStat.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

platform::Vec3 PlayerPosition(const GameStat& gameStat) {
    return gameStat.playerEC->ToEntity().transform->Position();
}

float SequenceFrameTime() noexcept {
    return TweenSystem::timeInFrame;
}

platform::Vec3 NormalizedOrZero(const platform::Vec3& v) noexcept {
    const float length = glm::length(v);
    // Dividing a zero vector by its length would give NaN components, so very short vectors become
    // zero; (3, 0, 4) gives (0.6, 0, 0.8).
    return length > 1e-5F ? v / length : platform::Vec3(0, 0, 0);
}

platform::Vec3 RandomGroundDirection() {
    const float x = platform::Random::Range(-1.0F, 1.0F);
    const float z = platform::Random::Range(-1.0F, 1.0F);
    return NormalizedOrZero({x, 0.0F, z});
}

}  // namespace kro::Battle

// EnemyContext - the few scene values and vector helpers every enemy routine
// uses: the player's position, the battle's frame time, ground directions.
// The player is the scene's player entity holder (GameStat::playerEC).
#pragma once

#include "platform/core/Math.h"

namespace kro::Battle {

class GameStat;

[[nodiscard]] platform::Vec3 PlayerPosition(const GameStat& gameStat);
// The frame time the battle's sequences count: the tween system's time of the current frame.
[[nodiscard]] float SequenceFrameTime() noexcept;

// The vector scaled to length 1, or zero when its length is 1e-5 or less.
[[nodiscard]] platform::Vec3 NormalizedOrZero(const platform::Vec3& v) noexcept;
// The vector with y set to 0.
[[nodiscard]] constexpr platform::Vec3 Ground(const platform::Vec3& v) noexcept {
    return {v.x, 0.0F, v.z};
}
// A random ground direction: (x, 0, z) with x and z each drawn in [-1, 1] (x first), normalised.
[[nodiscard]] platform::Vec3 RandomGroundDirection();

}  // namespace kro::Battle

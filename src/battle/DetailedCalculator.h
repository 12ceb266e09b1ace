// DetailedCalculator - small vector helpers of the battle: component masks and
// random vectors whose components are each uniform in -1 ... 1 (drawn x
// first, through platform::Random). Not normalised.
#pragma once

#include "platform/core/Math.h"

namespace kro::Battle::DetailedCalculator {

inline constexpr platform::Vec3 xz{1, 0, 1};
inline constexpr platform::Vec3 yz{0, 1, 1};

[[nodiscard]] platform::Vec3 GetRandomizeVector();
[[nodiscard]] platform::Vec3 GetRandomizeVectorXZ();  // y = 0
[[nodiscard]] platform::Vec2 GetRandomizeVector2();

}  // namespace kro::Battle::DetailedCalculator

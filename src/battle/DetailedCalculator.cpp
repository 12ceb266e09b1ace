/*
 * Each helper makes one separate draw per random component.
 */
#include "battle/DetailedCalculator.h"

#include "platform/core/Random.h"

namespace kro::Battle::DetailedCalculator {

platform::Vec3 GetRandomizeVector() {
    // Named locals keep the draw order x, y, z visible and fixed.
    const float x = platform::Random::Range(-1.0F, 1.0F);
    const float y = platform::Random::Range(-1.0F, 1.0F);
    const float z = platform::Random::Range(-1.0F, 1.0F);
    return {x, y, z};
}

// Takes two draws, not three, so swapping it with GetRandomizeVector would shift later random
// values.
platform::Vec3 GetRandomizeVectorXZ() {
    const float x = platform::Random::Range(-1.0F, 1.0F);
    const float z = platform::Random::Range(-1.0F, 1.0F);
    return {x, 0.0F, z};
}

platform::Vec2 GetRandomizeVector2() {
    const float x = platform::Random::Range(-1.0F, 1.0F);
    const float y = platform::Random::Range(-1.0F, 1.0F);
    return {x, y};
}

}  // namespace kro::Battle::DetailedCalculator

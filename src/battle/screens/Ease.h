// Ease - a named easing curve of the battle's tuning record evaluated at a
// progress, or the progress itself when the record has no such curve.
#pragma once

#include <memory>

#include "platform/animation/Curve.h"

namespace kro::Battle {

[[nodiscard]] inline float Ease(const std::shared_ptr<const platform::Curve>& curve, float progress) {
    return curve != nullptr ? curve->Evaluate(progress) : progress;
}

}  // namespace kro::Battle

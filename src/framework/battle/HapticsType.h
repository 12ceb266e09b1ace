// HapticsType (battle) - the battle's copy of the haptics request kinds, with
// the same values as Tessel::HapticsType (the phone's feedback codes).
#pragma once

#include "framework/HapticsType.h"

namespace kro::Battle {

enum class HapticsType : int { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

static_assert(static_cast<int>(HapticsType::Tiny) == static_cast<int>(Tessel::HapticsType::Tiny) &&
              static_cast<int>(HapticsType::Light) == static_cast<int>(Tessel::HapticsType::Light) &&
              static_cast<int>(HapticsType::Medium) == static_cast<int>(Tessel::HapticsType::Medium) &&
              static_cast<int>(HapticsType::Success) == static_cast<int>(Tessel::HapticsType::Success));

}  // namespace kro::Battle

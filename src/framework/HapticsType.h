// HapticsType - the vibration feedback a system asks for with onVribrate
// (used by the template and the backpack; the battle has an identical copy).
// The values are the phone's haptic feedback codes.
#pragma once

namespace Tessel {

enum class HapticsType : int { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

}  // namespace Tessel

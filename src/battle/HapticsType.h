// HapticsType - the battle's vibration requests (raised with onVribrate).
#pragma once

namespace kro::Battle {

enum class HapticsType { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

}  // namespace kro::Battle

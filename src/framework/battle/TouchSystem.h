// TouchSystem (battle) - the battle's one-finger input; see Tessel::TouchSystemOf.
#pragma once

#include "framework/TouchSystemOf.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {

class TouchSystem final : public Tessel::TouchSystemOf<AGameSystem> {};

}  // namespace kro::Battle

// TouchSystem (backpack) - the backpack's one-finger input; see Tessel::TouchSystemOf.
#pragma once

#include "framework/TouchSystemOf.h"
#include "framework/backpack/AGameSystem.h"
#include "framework/backpack/GameEvent.h"

namespace kro::BackPack {

class TouchSystem final : public Tessel::TouchSystemOf<AGameSystem> {};

}  // namespace kro::BackPack

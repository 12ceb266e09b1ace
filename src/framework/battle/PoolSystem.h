// PoolSystem (battle) - per-template pools of the battle's entities (bullets,
// enemies, drops, effects); see Tessel::PoolSystemOf.
#pragma once

#include "framework/PoolSystemOf.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"

namespace kro::Battle {

class PoolSystem final : public Tessel::PoolSystemOf<AGameSystem, EntityComponent> {};

}  // namespace kro::Battle

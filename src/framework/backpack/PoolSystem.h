// PoolSystem (backpack) - per-template pools of the backpack's entities
// (weapons, connectors, effects); see Tessel::PoolSystemOf.
#pragma once

#include "framework/PoolSystemOf.h"
#include "framework/backpack/AGameSystem.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"

namespace kro::BackPack {

class PoolSystem final : public Tessel::PoolSystemOf<AGameSystem, EntityComponent> {};

}  // namespace kro::BackPack

// GameFunction (backpack) - the backpack scene's hook bundle, spawning through
// kro::BackPack::EntityComponent; the pool system replaces the entity hook.
#pragma once

#include "framework/GameFunctionOf.h"
#include "framework/backpack/EntityComponent.h"

namespace kro::BackPack {

class GameFunction : public Tessel::GameFunctionOf<EntityComponent> {};

}  // namespace kro::BackPack

// GameFunction (battle) - the battle scene's hook bundle, spawning through
// kro::Battle::EntityComponent; the pool system replaces the entity hook, the
// object hook stays the plain copy (also called directly for the floor
// environment and the damage texts).
#pragma once

#include "framework/GameFunctionOf.h"
#include "framework/battle/EntityComponent.h"

namespace kro::Battle {

class GameFunction : public Tessel::GameFunctionOf<EntityComponent> {};

}  // namespace kro::Battle

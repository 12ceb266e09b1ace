// GameFunction (Tessel) - the template scene's hook bundle, spawning through
// Tessel::EntityComponent. Created and owned by the master system.
#pragma once

#include "framework/EntityComponent.h"
#include "framework/GameFunctionOf.h"

namespace Tessel {

class GameFunction : public GameFunctionOf<EntityComponent> {};

}  // namespace Tessel

// Declarations of the backpack scene's framework classes. GameStat is the
// backpack scene's own record (defined by the scene); the framework only
// passes it around. The entity manager is the shared Tessel::EntityManager.
#pragma once

#include "framework/fwd.h"

namespace kro::BackPack {

class AGameSystem;
class EntityComponent;
class GameEvent;
class GameFunction;
class GameStat;
class MasterSystem;
using EntityManager = Tessel::EntityManager;

}  // namespace kro::BackPack

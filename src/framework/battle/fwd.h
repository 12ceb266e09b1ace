// Declarations of the battle scene's framework classes. GameStat and Canvases
// are the battle scene's own (defined by the scene); the framework only passes
// them around. The entity manager is the shared Tessel::EntityManager.
#pragma once

#include "framework/fwd.h"

namespace kro::Battle {

class AGameSystem;
class Canvases;
class EntityComponent;
class GameEvent;
class GameFunction;
class GameStat;
class MasterSystem;
class SystemBaseItems;
using EntityManager = Tessel::EntityManager;

}  // namespace kro::Battle

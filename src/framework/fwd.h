// Declarations of the framework's classes, for headers that only pass them around.
#pragma once

namespace Tessel {

class AGameSystem;
class ComponentChunk;
class ECSDefinition;
class Entity;
class EntityComponent;
class EntityHolder;
class EntityManager;
class GameEvent;
class GameFunction;
class GameStat;
class IComponent;
class IPostUpdateSystem;
class IPreUpdateSystem;
class IUpdateSystem;
class MasterSystem;
template <class... Args>
class Event;
template <class... Components>
class ComponentGroup;

}  // namespace Tessel

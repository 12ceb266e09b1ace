// Spawning helpers shared by the battle systems and their function objects:
// take an entity from its template's pool, announce it (onSpawnedEntity) and
// place it. The entity's own listeners have set it up when these return.
#pragma once

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class SystemBaseItems;

// Takes an entity from the template's pool and raises onSpawnedEntity for it.
Tessel::Entity& SpawnEntity(SystemBaseItems& systemBaseItems, const platform::SceneObject& entityTemplate);
// The same, then moves it to a world position.
Tessel::Entity& SpawnEntityAt(SystemBaseItems& systemBaseItems, const platform::SceneObject& entityTemplate,
                              const platform::Vec3& position);
// Raises onRemovedEntity: the entity leaves the scene and returns to its pool.
void RemoveEntity(SystemBaseItems& systemBaseItems, Tessel::Entity& entity);

}  // namespace kro::Battle

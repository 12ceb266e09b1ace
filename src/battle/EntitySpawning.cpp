/*
 * Turns a template into a live battle entity: the pool function supplies an instance for the
 * template's EntityComponent, then the spawn event lets its listeners prepare it. Removal is only
 * an event here, so the listeners do the work.
 */
#include "battle/EntitySpawning.h"

#include <stdexcept>

#include "framework/Entity.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

Tessel::Entity& SpawnEntity(SystemBaseItems& systemBaseItems, const platform::SceneObject& entityTemplate) {
    const auto* holder = entityTemplate.GetComponent<EntityComponent>();
    if (holder == nullptr) {
        throw std::logic_error("the template \"" + entityTemplate.name +
                               "\" has no EntityComponent to spawn from");
    }
    Tessel::Entity& entity = systemBaseItems.gameFunction->onSpawnEntityFromPool(*holder);
    systemBaseItems.gameEvent->onSpawnedEntity.Raise(entity);
    return entity;
}

Tessel::Entity& SpawnEntityAt(SystemBaseItems& systemBaseItems, const platform::SceneObject& entityTemplate,
                              const platform::Vec3& position) {
    Tessel::Entity& entity = SpawnEntity(systemBaseItems, entityTemplate);
    // The move follows the spawn event, so listeners of onSpawnedEntity still see the old
    // position, and one set by a listener is overwritten here.
    entity.transform->SetPosition(position);
    return entity;
}

void RemoveEntity(SystemBaseItems& systemBaseItems, Tessel::Entity& entity) {
    systemBaseItems.gameEvent->onRemovedEntity.Raise(entity);
}

}  // namespace kro::Battle

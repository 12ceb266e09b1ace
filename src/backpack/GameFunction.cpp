/*
 * Supplies the default spawn hooks, which instantiate a new copy on each call; the entity variant
 * also looks up the copy's EntityComponent to reach its entity.
 */
#include "backpack/GameFunction.h"

#include "framework/backpack/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack {

Tessel::Entity* GameFunction::DefaultSpawnEntity(const platform::SceneObject& entityTemplate) {
    platform::SceneObject& copy = platform::Instantiate(entityTemplate);
    auto* holder = copy.GetComponent<EntityComponent>();
    return holder == nullptr ? nullptr : &holder->ToEntity();
}

platform::SceneObject& GameFunction::DefaultSpawnGameObject(const platform::SceneObject& objectTemplate,
                                                            platform::Transform* parent) {
    // Instantiate takes a parent object, so the transform is first traced to its owner.
    return platform::Instantiate(objectTemplate, parent != nullptr ? &parent->Object() : nullptr);
}

}  // namespace kro::BackPack

/*
 * Default spawn functions that copy a template with platform::Instantiate; the entity version
 * returns the entity of the copy's EntityComponent.
 */
#include "battle/GameFunction.h"

#include <stdexcept>

#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

Tessel::Entity& GameFunction::DefaultSpawnEntity(const platform::SceneObject& entityTemplate) {
    platform::SceneObject& copy = platform::Instantiate(entityTemplate);
    auto* holder = copy.GetComponent<EntityComponent>();
    if (holder == nullptr) {
        throw std::logic_error("the template \"" + entityTemplate.name + "\" has no EntityComponent to spawn from");
    }
    return holder->ToEntity();
}

platform::SceneObject& GameFunction::DefaultSpawnGameObject(const platform::SceneObject& objectTemplate,
                                                            platform::Transform* parent) {
    // Instantiate takes the parent as a scene object, so the transform is exchanged for its owner;
    // a null parent stays null.
    return platform::Instantiate(objectTemplate, parent != nullptr ? &parent->Object() : nullptr);
}

}  // namespace kro::Battle

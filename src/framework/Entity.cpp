/*
 * Keeps an entity's component slots and its bit mask in step, with ECSDefinition turning a
 * component into its id and bit.
 */
#include "framework/Entity.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Tessel {

Entity::Entity(platform::SceneObject* object)
    : gameObject(object), transform(object != nullptr ? &object->GetTransform() : nullptr) {
    if (!ECSDefinition::initialized()) {
        platform::Log::Error("Entity: ECSDefinition.Init has not run; no entity can be built before it");
        throw std::logic_error("Entity built before ECSDefinition::Init");
    }
    components.assign(static_cast<std::size_t>(ECSDefinition::TypeNumbers()), nullptr);
    groupIds.assign(static_cast<std::size_t>(ECSDefinition::groupNumbers()), 0);
}

void Entity::AddComponent(IComponent& component) {
    // The lookup throws for an unbound or conflicting class before anything is written, so a
    // refused component leaves the entity unchanged.
    const int id = ECSDefinition::GetComponentId(component);
    components[static_cast<std::size_t>(id)] = &component;
    bits |= ECSDefinition::GetComponentBit(component.ComponentType());
}

void Entity::RemoveComponent(IComponent& component) {
    const int id = ECSDefinition::GetComponentId(component);
    bits &= ~ECSDefinition::GetComponentBit(component.ComponentType());
    components[static_cast<std::size_t>(id)] = nullptr;
}

// Folds the ids into one mask: ids 0 and 2 give 5, which bits 7 satisfies and bits 1 does not. An
// empty list gives 0 and matches.
bool Entity::HasComponents(std::initializer_list<ComponentTypeId> types) const {
    std::uint64_t target = 0;
    for (const ComponentTypeId type : types) target |= ECSDefinition::GetComponentBit(type);
    return HasComponents(target);
}

}  // namespace Tessel

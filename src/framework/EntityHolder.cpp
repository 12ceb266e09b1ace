/*
 * Clones a holder's component list with its object and builds the entity on demand from that list.
 */
#include "framework/EntityHolder.h"

#include "platform/core/CloneMap.h"

namespace Tessel {

// The entity is not copied, so the clone builds its own on its first ToEntity.
EntityHolder::EntityHolder(const EntityHolder& other) : Behaviour(other) {
    components.reserve(other.components.size());
    for (const auto& component : other.components) components.push_back(component->Clone());
}

EntityHolder::~EntityHolder() = default;

Entity& EntityHolder::ToEntity() {
    if (entity != nullptr) return *entity;
    entity = std::make_unique<Entity>(ObjectOrNull());
    // Components appended after this first pass do not reach the entity.
    for (const auto& component : components) {
        entity->AddComponent(*component);
        component->SetOwner(entity.get());
    }
    return *entity;
}

void EntityHolder::RecordClonedParts(const platform::ObjectComponent& copy, platform::CloneMap& map) const {
    const auto& copied = static_cast<const EntityHolder&>(copy).components;
    // Pairs originals with copies by index, which relies on the copy constructor keeping the list
    // order.
    for (std::size_t i = 0; i < components.size(); ++i) map.Add(components[i].get(), copied[i].get());
}

void EntityHolder::RemapReferences(const platform::CloneMap& map) {
    for (const auto& component : components) component->RemapReferences(map);
}

}  // namespace Tessel

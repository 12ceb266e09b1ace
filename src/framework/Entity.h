// Entity - one game object as the systems see it: its components indexed by
// component id, the mask of the ids it has, and where its group instances sit
// in the entity manager's chunks.
//
// An entity is made once per holder (EntityHolder::ToEntity) and owned by it;
// pooling registers the same entity many times. It does not own its
// components (the holder does) and is not registered anywhere by being made:
// a scene registers it by raising onSpawnedEntity. ECSDefinition::Init must
// have run before the first entity is built (the arrays are sized from it).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "framework/ECSDefinition.h"
#include "framework/IComponent.h"
#include "platform/core/fwd.h"

namespace Tessel {

class Entity {
public:
    // An entity of the given object (nullptr: not bound to an object, as in tools and tests).
    explicit Entity(platform::SceneObject* object = nullptr);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    platform::SceneObject* gameObject = nullptr;
    platform::Transform* transform = nullptr;
    std::vector<IComponent*> components;  // slot i: the component whose exact class has id i
    std::vector<int> groupIds;            // slot s: this entity's index in the chunk of group slot s
    std::uint64_t bits = 0;               // bit i set: a component with id i has been added

    // The component of exactly class T, or nullptr (a base class never finds a derived one).
    template <BoundComponent T>
    [[nodiscard]] T* GetComponent() const noexcept {
        return static_cast<T*>(components[static_cast<std::size_t>(ECSDefinition::GetComponentId<T>())]);
    }

    // Stores the component in the slot of its class (replacing one already there) and sets its bit.
    // Neither call touches the chunks: a registered entity keeps its groups until it is registered again.
    void AddComponent(IComponent& component);
    void RemoveComponent(IComponent& component);

    [[nodiscard]] bool HasComponents(std::uint64_t targetBits) const noexcept {
        return (targetBits & ~bits) == 0;
    }
    [[nodiscard]] bool HasComponents(std::initializer_list<ComponentTypeId> types) const;
    template <BoundComponent... Ts>
    [[nodiscard]] bool HasComponents() const noexcept {
        return HasComponents((ECSDefinition::GetComponentBit<Ts>() | ... | std::uint64_t{0}));
    }
};

}  // namespace Tessel

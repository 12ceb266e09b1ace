// EntityHolder - the behaviour on a scene or template object that carries an
// entity's components and turns the object into an Entity.
//
// `components` is edited on the template (content builders fill it) and owned
// here. Instantiating the object deep-copies the list: every copy has its own
// components, belongs to no entity yet, and has references into the template
// remapped to the copy (RemapReferences of each component). ToEntity builds
// the entity once and keeps it for the object's life, so a pooled object is
// registered with the same entity again and again. The scene namespaces each
// derive their own EntityComponent from this class (Tessel, kro::BackPack,
// kro::Battle); they behave alike.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Entity.h"
#include "framework/IComponent.h"
#include "platform/core/Behaviour.h"

namespace Tessel {

class EntityHolder : public platform::Behaviour {
public:
    EntityHolder() = default;
    EntityHolder(const EntityHolder& other);
    EntityHolder& operator=(const EntityHolder&) = delete;
    ~EntityHolder() override;

    std::vector<std::unique_ptr<IComponent>> components;  // in list order; a later one of a class wins

    // The entity made by the first ToEntity, or nullptr before it.
    [[nodiscard]] Entity* owner() const noexcept { return entity.get(); }
    // The first call builds the entity from the list and sets every component's owner; later calls return it.
    Entity& ToEntity();

    // The first component of the list that is a T (or derives from T); nullptr when none is.
    template <class T>
    [[nodiscard]] T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Appends a component to the list (content builders and tests).
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        static_assert(std::is_base_of_v<IComponent, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        components.push_back(std::move(component));
        return ref;
    }

    void RecordClonedParts(const platform::ObjectComponent& copy, platform::CloneMap& map) const override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::unique_ptr<Entity> entity;
};

}  // namespace Tessel

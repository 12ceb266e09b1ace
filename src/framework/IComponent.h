// IComponent - a plain data record of an entity (a tile, a gun, a life time).
//
// Components are owned by the entity holder on their scene object
// (EntityHolder::components) and edited on templates; an Entity only indexes
// them. owner() is the entity the component was added to by ToEntity, empty
// until then; a copy of a component belongs to no entity. Concrete classes
// derive through Tessel::Component<Self, ComponentTypeId::X>, which binds the
// class to its id and gives it its deep copy; a component that points at
// parts of its template (objects, placement nodes, other components)
// overrides RemapReferences so that a copy points at the copy's parts.
// Components are allocated in the RecordArena, next to others of their size.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/ECSTypes.h"
#include "framework/RecordArena.h"
#include "framework/fwd.h"
#include "platform/core/fwd.h"

namespace Tessel {

class IComponent : public ArenaRecord {
public:
    IComponent() = default;
    IComponent(const IComponent& /*other*/) noexcept {}
    // Assigning field values keeps the component where it is: its owner does not change. Nothing is copied
    // here, so assigning a component to itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    IComponent& operator=(const IComponent& /*other*/) noexcept { return *this; }
    virtual ~IComponent() = default;

    [[nodiscard]] Entity* owner() const noexcept { return ownerEntity; }
    void SetOwner(Entity* entity) noexcept { ownerEntity = entity; }

    // The id of the class this object was bound under, and that class itself:
    // an object of a further-derived, unbound class reports its base's binding,
    // which ECSDefinition refuses (a component is found only by its exact class).
    [[nodiscard]] virtual ComponentTypeId ComponentType() const noexcept = 0;
    [[nodiscard]] virtual const std::type_info& BoundClass() const noexcept = 0;
    [[nodiscard]] virtual std::unique_ptr<IComponent> Clone() const = 0;
    virtual void RemapReferences(const platform::CloneMap& /*map*/) {}

private:
    Entity* ownerEntity = nullptr;
};

// Binds Derived to the component id Id. Base is IComponent or another bound
// component class (HumanComponent derives from ACharacterComponent this way).
template <class Derived, ComponentTypeId Id, class Base = IComponent>
class Component : public Base {
    static_assert(std::is_base_of_v<IComponent, Base>);

public:
    static constexpr ComponentTypeId kComponentType = Id;
    using BoundSelf = Derived;

    [[nodiscard]] ComponentTypeId ComponentType() const noexcept override { return Id; }
    [[nodiscard]] const std::type_info& BoundClass() const noexcept override { return typeid(Derived); }
    [[nodiscard]] std::unique_ptr<IComponent> Clone() const override {
        if constexpr (std::is_abstract_v<Derived>) {
            return nullptr;  // never reached: an abstract class has no objects of its own
        } else {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        }
    }
};

}  // namespace Tessel

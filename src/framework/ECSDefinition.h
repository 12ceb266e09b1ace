// ECSDefinition - the process-wide component and group tables.
//
// Ids and slots are fixed at compile time by the tags of ECSTypes.h, so the
// typed lookups (GetComponentId<T>, GetComponentBit<T>,
// GetComponentGroupIDSlot<T>) are constants. What is kept at run time:
//   - Init(): opens the tables once per process (TypeNumbers, groupNumbers);
//     entities and entity managers refuse to be built before it. It also
//     registers the framework's own group classes.
//   - the class bound to each component id, recorded the first time an
//     object of it is added to an entity; a second class claiming the same
//     id is refused, so a slot only ever holds objects of one class.
//   - the group class registered for each slot (RegisterGroup<T>), from which
//     every entity manager's chunk makes its instances. Scene libraries
//     register their group classes before their first master system is
//     built; a chunk whose slot has no class yet binds it on its next add.
// Main thread only. ResetForTesting() returns everything to the empty state
// (tests only; no entity manager may be alive then).
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/ECSTypes.h"
#include "framework/IComponent.h"

namespace Tessel {

// A component class bound to an id of its own (not merely inheriting its base's binding).
template <class T>
concept BoundComponent = std::is_base_of_v<IComponent, T> && std::same_as<typename T::BoundSelf, T>;

class ECSDefinition {
public:
    static void Init();
    [[nodiscard]] static bool initialized() noexcept;
    [[nodiscard]] static int TypeNumbers() noexcept;
    [[nodiscard]] static int groupNumbers() noexcept;

    template <BoundComponent T>
    [[nodiscard]] static constexpr int GetComponentId() noexcept {
        return static_cast<int>(T::kComponentType);
    }
    template <BoundComponent T>
    [[nodiscard]] static constexpr std::uint64_t GetComponentBit() noexcept {
        return ComponentBitOf(T::kComponentType);
    }
    // Runtime forms. A tag outside the table, or a component whose exact class is
    // not bound to an id of its own, throws std::out_of_range (a missing key).
    [[nodiscard]] static int GetComponentId(ComponentTypeId type);
    [[nodiscard]] static int GetComponentId(const IComponent& component);
    [[nodiscard]] static std::uint64_t GetComponentBit(ComponentTypeId type);
    [[nodiscard]] static std::uint64_t GetComponentBit(const IComponent& component);

    template <class T>
    [[nodiscard]] static constexpr int GetComponentGroupIDSlot() noexcept {
        return static_cast<int>(T::kGroupSlot);
    }
    // The slot of a registered group class; std::out_of_range for any other class.
    [[nodiscard]] static int GetComponentGroupIDSlot(const std::type_info& groupClass);

    // Registers T as the class of its slot. Registering the same class again is a
    // no-op; another class for a taken slot, or a class whose first component is
    // not the slot's, throws std::logic_error.
    template <class T>
    static void RegisterGroup() {
        static_assert(std::is_base_of_v<ComponentGroup<>, T> && std::is_default_constructible_v<T>);
        BindGroup(GetComponentGroupIDSlot<T>(), typeid(T),
                  [] { return std::unique_ptr<ComponentGroup<>>(std::make_unique<T>()); });
    }
    template <class... Ts>
    static void RegisterGroups() {
        (RegisterGroup<Ts>(), ...);
    }
    // A model instance of the slot's class, or nullptr while none is registered.
    [[nodiscard]] static std::unique_ptr<ComponentGroup<>> CreateGroupModel(int slot);

    static void ResetForTesting();

private:
    using ModelFactory = std::unique_ptr<ComponentGroup<>> (*)();
    static void BindGroup(int slot, const std::type_info& groupClass, ModelFactory factory);
};

}  // namespace Tessel

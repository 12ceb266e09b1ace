// ComponentGroup - a typed tuple of one entity's components, kept by the
// entity manager for every registered entity that has the group's first
// component.
//
// ComponentGroup<> is the abstract base: the entity it serves and whether the
// instance is in use (false while it sits free in its chunk). The generic
// family ComponentGroup<T, T1 ... T8> declares a concrete group T (which
// derives from it and adds only its slot binding, `kGroupSlot`):
//   class EnemyGroup : public ComponentGroup<EnemyGroup, AIInputComponent, MoveComponent, HitpointComponent>
//   { public: static constexpr GroupSlot kGroupSlot = GroupSlot::EnemyGroup; };
// Its target is T1 alone; data2 ... dataN are looked up by Init and may be
// empty. Hand-written groups derive from ComponentGroup<> and implement the
// three operations themselves. Instances are owned by their chunk, which lays
// them out side by side in its own storage when the class gives its Layout
// (the generic family and the hand-written groups do), so that a walk over
// a chunk reads one run of memory.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "framework/ECSDefinition.h"
#include "framework/Entity.h"
#include "framework/GroupData.h"
#include "framework/RecordArena.h"

namespace Tessel {

// How a chunk builds instances of a group class in its own storage.
struct GroupLayout {
    std::size_t size = 0;  // 0: the class gives no layout; its instances live on the heap
    std::size_t alignment = 0;
    ComponentGroup<>* (*construct)(void* memory) = nullptr;  // a fresh instance (in use, serving no entity)

    template <class T>
    [[nodiscard]] static constexpr GroupLayout Of() noexcept {
        return {sizeof(T), alignof(T), [](void* memory) -> ComponentGroup<>* { return ::new (memory) T(); }};
    }
};

template <>
class ComponentGroup<> : public ArenaRecord {
public:
    ComponentGroup() = default;
    ComponentGroup(const ComponentGroup&) = delete;
    ComponentGroup& operator=(const ComponentGroup&) = delete;
    virtual ~ComponentGroup() = default;

    Entity* entity = nullptr;  // the entity this instance serves (kept while the instance is free)
    bool isActivated = true;

    [[nodiscard]] virtual std::uint64_t GetTargetBits() const = 0;
    // Refills the instance's fields from the entity.
    virtual void Init(Entity& target) = 0;
    // A new instance of the same class (in use, serving no entity yet).
    [[nodiscard]] virtual std::unique_ptr<ComponentGroup<>> CreateInstance(Entity& target) const = 0;

    [[nodiscard]] virtual GroupLayout Layout() const noexcept { return {}; }

    [[nodiscard]] std::unique_ptr<ComponentGroup<>> CloneModel(Entity& target) const {
        std::unique_ptr<ComponentGroup<>> instance = CreateInstance(target);
        instance->Init(target);
        return instance;
    }
};

template <class T, class T1, class... Rest>
class ComponentGroup<T, T1, Rest...> : public ComponentGroup<>, public detail::GroupData<T1, Rest...> {
    static_assert(sizeof...(Rest) < 8, "a group holds one to eight components");

public:
    [[nodiscard]] std::uint64_t GetTargetBits() const override {
        return ECSDefinition::GetComponentBit<T1>();
    }
    void Init(Entity& target) override { this->Fill(target); }
    [[nodiscard]] std::unique_ptr<ComponentGroup<>> CreateInstance(Entity& /*target*/) const override {
        return std::make_unique<T>();
    }
    [[nodiscard]] GroupLayout Layout() const noexcept override { return GroupLayout::Of<T>(); }
};

// A concrete group class bound to a slot.
template <class T>
concept BoundGroup = std::is_base_of_v<ComponentGroup<>, T> && requires {
    { T::kGroupSlot } -> std::convertible_to<GroupSlot>;
};

}  // namespace Tessel

// ComponentChunk - the instances of one group class, one per registered
// entity that has the group's first component.
//
// Instances are never freed while the scene runs: removing an entity
// deactivates its instance and pushes its index on a free list (last in,
// first out); the next matching entity reuses it, so a warm chunk allocates
// nothing. An index identifies an instance for the chunk's whole life.
// Iteration walks indices 0 ... n-1, n taken when the walk starts: instances
// appended during the walk are not visited, an instance deactivated before
// it is reached is skipped, and one reused at an index not yet reached is
// visited with its new entity. A chunk whose slot has no registered class yet
// ("unbound") binds it from ECSDefinition on its next add.
// A removal of an entity the chunk does not hold (a second removal, say) is
// ignored and logged; an add of an entity it already holds likewise.
// Owned by the EntityManager; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/ComponentGroup.h"
#include "platform/core/Math.h"

namespace Tessel {

class ComponentChunk {
public:
    // groupModel may be empty: the chunk then binds its slot's registered class later.
    ComponentChunk(std::unique_ptr<ComponentGroup<>> groupModel, int slot);
    ComponentChunk(ComponentChunk&&) noexcept = default;
    ComponentChunk& operator=(ComponentChunk&&) noexcept = default;

    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    [[nodiscard]] bool IsTarget(const Entity& entity) const noexcept { return (bits & ~entity.bits) == 0; }
    [[nodiscard]] int GetEntityNumbers() const noexcept {
        return static_cast<int>(groups.size() - bannedIndex.size());
    }
    void OnDestroy();

    // callback(T& group, values...) for every active instance.
    template <class T, class F, class... Values>
    void Iterate(F&& callback, Values&&... values) {
        const std::size_t count = groups.size();
        if (count == 0) return;
        CheckClass(typeid(T));
        for (std::size_t k = 0; k < count; ++k) {
            ComponentGroup<>& group = *groups[k];
            if (group.isActivated) callback(static_cast<T&>(group), values...);
        }
    }

    // False at the first active instance for which func is false; true otherwise (also when empty).
    template <class T, class F>
    [[nodiscard]] bool Check(F&& func) {
        const std::size_t count = groups.size();
        if (count == 0) return true;
        CheckClass(typeid(T));
        for (std::size_t k = 0; k < count; ++k) {
            ComponentGroup<>& group = *groups[k];
            if (group.isActivated && !func(static_cast<T&>(group))) return false;
        }
        return true;
    }

    // A predicate counts the instances it holds for; an int-valued function is summed.
    template <class T, class F>
    [[nodiscard]] int Count(F&& func) {
        const std::size_t count = groups.size();
        if (count == 0) return 0;
        CheckClass(typeid(T));
        int total = 0;
        for (std::size_t k = 0; k < count; ++k) {
            ComponentGroup<>& group = *groups[k];
            if (!group.isActivated) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, T&>, bool>) {
                total += func(static_cast<T&>(group)) ? 1 : 0;
            } else {
                total += static_cast<int>(func(static_cast<T&>(group)));
            }
        }
        return total;
    }

    // Entities within distance of position (inclusive, three-dimensional), in index order: a new list per call.
    [[nodiscard]] std::vector<Entity*> GetEntityCloseToPoint(const platform::Vec3& position, float distance) const;
    // The same into the caller's list (cleared first), for callers that reuse one list every frame.
    void GetEntityCloseToPoint(const platform::Vec3& position, float distance, std::vector<Entity*>& out) const;
    // The nearest entity (the lowest index among equally near ones), or nullptr.
    [[nodiscard]] Entity* GetClosestEntityToPoint(const platform::Vec3& position) const;
    [[nodiscard]] Entity* GetFirstEntity() const noexcept;

    [[nodiscard]] int GroupSlotID() const noexcept { return groupSlotID; }
    [[nodiscard]] std::uint64_t Bits() const noexcept { return bits; }
    [[nodiscard]] const ComponentGroup<>* Model() const noexcept { return model.get(); }
    [[nodiscard]] const std::vector<std::unique_ptr<ComponentGroup<>>>& Groups() const noexcept { return groups; }
    [[nodiscard]] const std::vector<int>& BannedIndex() const noexcept { return bannedIndex; }

private:
    [[nodiscard]] bool Holds(const Entity& entity) const noexcept;
    // Throws std::bad_cast (with a log line) when the instances are not of the asked class.
    void CheckClass(const std::type_info& asked) const;
    [[nodiscard]] bool BindModel();

    int groupSlotID;
    std::uint64_t bits;
    std::unique_ptr<ComponentGroup<>> model;
    std::vector<std::unique_ptr<ComponentGroup<>>> groups;
    std::vector<int> bannedIndex;  // free instances, most recently freed last
};

}  // namespace Tessel

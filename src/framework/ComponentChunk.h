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
// The instances of a class that gives its GroupLayout lie side by side in
// pages the chunk owns (pages never move, so an instance keeps its address
// for the chunk's life), and a walk over them steps through memory instead
// of following a pointer per instance; other classes' instances are kept on
// the heap. Owned by the EntityManager; main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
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
    ComponentChunk& operator=(ComponentChunk&&) = delete;
    ~ComponentChunk();

    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    [[nodiscard]] bool IsTarget(const Entity& entity) const noexcept { return (bits & ~entity.bits) == 0; }
    [[nodiscard]] int GetEntityNumbers() const noexcept {
        return static_cast<int>(instances.size() - bannedIndex.size());
    }
    void OnDestroy();
    // Room for `count` instances in all: instances up to that many are created, and that many removed,
    // without reaching the heap (instances of a class kept on the heap still make their own copies).
    // Indices and iteration order are the same with or without it.
    void Reserve(std::size_t count);

    // callback(T& group, values...) for every active instance.
    template <class T, class F, class... Values>
    void Iterate(F&& callback, Values&&... values) {
        Walk<T>([&](T& group) {
            callback(group, values...);
            return true;
        });
    }

    // False at the first active instance for which func is false; true otherwise (also when empty).
    template <class T, class F>
    [[nodiscard]] bool Check(F&& func) {
        return Walk<T>([&](T& group) { return static_cast<bool>(func(group)); });
    }

    // A predicate counts the instances it holds for; an int-valued function is summed.
    template <class T, class F>
    [[nodiscard]] int Count(F&& func) {
        int total = 0;
        Walk<T>([&](T& group) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, T&>, bool>) {
                total += func(group) ? 1 : 0;
            } else {
                total += static_cast<int>(func(group));
            }
            return true;
        });
        return total;
    }

    // Entities within distance of position (inclusive, three-dimensional), in index order: a new list per
    // call.
    [[nodiscard]] std::vector<Entity*> GetEntityCloseToPoint(const platform::Vec3& position,
                                                             float distance) const;
    // The same into the caller's list (cleared first), for callers that reuse one list every frame.
    void GetEntityCloseToPoint(const platform::Vec3& position, float distance,
                               std::vector<Entity*>& out) const;
    // The nearest entity (the lowest index among equally near ones), or nullptr.
    [[nodiscard]] Entity* GetClosestEntityToPoint(const platform::Vec3& position) const;
    [[nodiscard]] Entity* GetFirstEntity() const noexcept;

    [[nodiscard]] int GroupSlotID() const noexcept { return groupSlotID; }
    [[nodiscard]] std::uint64_t Bits() const noexcept { return bits; }
    [[nodiscard]] const ComponentGroup<>* Model() const noexcept { return model.get(); }
    // Every instance ever created here, by index.
    [[nodiscard]] const std::vector<ComponentGroup<>*>& Groups() const noexcept { return instances; }
    [[nodiscard]] const std::vector<int>& BannedIndex() const noexcept { return bannedIndex; }

private:
    struct PageFree {
        std::size_t alignment = 0;
        void operator()(std::byte* memory) const noexcept {
            ::operator delete (memory, std::align_val_t{alignment});
        }
    };
    struct Page {
        std::unique_ptr<std::byte, PageFree> memory;
        std::size_t capacity = 0;  // instances
    };

    // visit(T&) for every active instance in index order, the count taken at the start, until visit
    // returns false; false then, true otherwise.
    template <class T, class F>
    bool Walk(F&& visit) {
        const std::size_t count = instances.size();
        if (count == 0) return true;
        CheckClass(typeid(T));
        if (layout.size != sizeof(T)) {
            for (std::size_t k = 0; k < count; ++k) {
                ComponentGroup<>& group = *instances[k];
                if (group.isActivated && !visit(static_cast<T&>(group))) return false;
            }
            return true;
        }
        // The instances are T's built in the pages, in index order: one pointer steps through each page. A
        // visit may add a page; the pages already there stay where they are.
        std::size_t remaining = count;
        for (std::size_t p = 0; remaining > 0; ++p) {
            const std::size_t n = std::min(remaining, pages[p].capacity);
            std::byte* const end = pages[p].memory.get() + n * sizeof(T);
            for (std::byte* at = pages[p].memory.get(); at != end; at += sizeof(T)) {
                T& group = *std::launder(reinterpret_cast<T*>(at));
                if (group.isActivated && !visit(group)) return false;
            }
            remaining -= n;
        }
        return true;
    }
    [[nodiscard]] bool Holds(const Entity& entity) const noexcept;
    // A page of the next size in the growth order, after the last one.
    void AppendPage();
    // A new instance at the end of the index order, Init'ed for the entity.
    [[nodiscard]] ComponentGroup<>& CreateInstance(Entity& entity);
    void DestroyInstances() noexcept;
    // Throws std::bad_cast (with a log line) when the instances are not of the asked class.
    void CheckClass(const std::type_info& asked) const;
    [[nodiscard]] bool BindModel();

    int groupSlotID;
    std::uint64_t bits;
    std::unique_ptr<ComponentGroup<>> model;
    GroupLayout layout;                        // the model's; size 0 keeps the instances on the heap
    std::vector<ComponentGroup<>*> instances;  // by index; in the pages, or owned by heapInstances
    std::vector<Page> pages;    // filled in order; those from openPages on are reserved, still empty
    std::size_t openPages = 0;  // pages taking or holding instances; new ones go to the last of them
    std::size_t pageRoom = 0;   // instances the page being filled still takes
    std::vector<std::unique_ptr<ComponentGroup<>>> heapInstances;
    std::vector<int> bannedIndex;  // free instances, most recently freed last
};

}  // namespace Tessel

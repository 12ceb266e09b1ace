// EntityManager - a scene's registered entities, one ComponentChunk per group
// slot of ECSDefinition (all 25, whichever scene), and the queries the
// systems run over them.
//
// Built by the scene's master system before any system subscribes, it is the
// first listener of onSpawnedEntity and onRemovedEntity: a system's spawn
// listener finds the entity registered, a system's removal listener finds it
// gone. Every query takes the concrete group class T and reaches the chunk of
// T's slot directly. One class serves every scene (the scene namespaces name
// it as their EntityManager); it offers the queries of all of them.
// Lives as long as its master system and the events it subscribed to.
#pragma once

#include <vector>

#include "framework/ComponentChunk.h"
#include "framework/FrameworkEvents.h"

namespace Tessel {

class EntityManager {
public:
    // ECSDefinition::Init must have run (std::logic_error otherwise).
    explicit EntityManager(EntityEvents& gameEvent);
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    void OnDestroy();
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    template <BoundGroup T>
    [[nodiscard]] ComponentChunk& Chunk() noexcept {
        return componentChunks[static_cast<std::size_t>(ECSDefinition::GetComponentGroupIDSlot<T>())];
    }
    template <BoundGroup T>
    [[nodiscard]] const ComponentChunk& Chunk() const noexcept {
        return componentChunks[static_cast<std::size_t>(ECSDefinition::GetComponentGroupIDSlot<T>())];
    }

    template <BoundGroup T>
    [[nodiscard]] int GetEntityNumbers() const noexcept {
        return Chunk<T>().GetEntityNumbers();
    }
    // callback(T& group, values...) for every active group, values passed through unchanged.
    template <BoundGroup T, class F, class... Values>
    void Foreach(F&& callback, Values&&... values) {
        Chunk<T>().template Iterate<T>(std::forward<F>(callback), std::forward<Values>(values)...);
    }
    template <BoundGroup T>
    [[nodiscard]] Entity* GetFirst() const noexcept {
        return Chunk<T>().GetFirstEntity();
    }
    template <BoundGroup T>
    [[nodiscard]] std::vector<Entity*> GetEntitiesCloseToPoint(const platform::Vec3& position,
                                                               float distance) const {
        return Chunk<T>().GetEntityCloseToPoint(position, distance);
    }
    template <BoundGroup T>
    void GetEntitiesCloseToPoint(const platform::Vec3& position, float distance,
                                 std::vector<Entity*>& out) const {
        Chunk<T>().GetEntityCloseToPoint(position, distance, out);
    }
    template <BoundGroup T>
    [[nodiscard]] Entity* GetClosestEntityToPoint(const platform::Vec3& position) const {
        return Chunk<T>().GetClosestEntityToPoint(position);
    }
    template <BoundGroup T, class F>
    [[nodiscard]] bool Check(F&& func) {
        return Chunk<T>().template Check<T>(std::forward<F>(func));
    }
    // A predicate counts; an int-valued function sums.
    template <BoundGroup T, class F>
    [[nodiscard]] int Count(F&& func) {
        return Chunk<T>().template Count<T>(std::forward<F>(func));
    }

    [[nodiscard]] int GroupNumbers() const noexcept { return groupNumbers; }

private:
    std::vector<ComponentChunk> componentChunks;  // indexed by group slot
    int groupNumbers;
};

}  // namespace Tessel

// EntityPool<Holder> - copies of entity templates kept for reuse, keyed by the
// template object (the same key for the same template for the whole run).
//
// A pooled entity is free exactly when its object is inactive. Spawn hands
// out the first free copy of the template in creation order (reactivated,
// its components as they were left), or makes a new top-level copy. The
// pool never registers an entity: the caller raises onSpawnedEntity once the
// entity is placed. Release deactivates the object (on onRemovedEntity, after
// the entity manager has unregistered it). Lists only grow; a warm pool
// allocates nothing, and finding a free copy is linear in the template's copies.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/SpawnFromTemplate.h"

namespace Tessel {

template <class Holder>
class EntityPool {
public:
    using Lists = std::unordered_map<const platform::SceneObject*, std::vector<Entity*>>;

    Entity& Spawn(const Holder& original) {
        std::vector<Entity*>& copies = lists[&original.Object()];
        for (Entity* entity : copies) {
            if (!entity->gameObject->ActiveSelf()) {
                entity->gameObject->SetActive(true);
                return *entity;
            }
        }
        Entity& created = SpawnEntityFromTemplate(original);
        copies.push_back(&created);
        return created;
    }

    static void Release(Entity& entity) { entity.gameObject->SetActive(false); }

    [[nodiscard]] const Lists& Pool() const noexcept { return lists; }

private:
    Lists lists;  // template object -> its copies, in creation order
};

}  // namespace Tessel

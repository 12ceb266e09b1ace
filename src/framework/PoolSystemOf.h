// PoolSystemOf<SystemBase, Holder> - the pool system shared by the backpack
// and battle scenes (each names its own PoolSystem from it). In SetupEvents it
// becomes the scene's onSpawnEntityFromPool hook and deactivates every
// removed entity's object; the entity manager subscribed earlier, so the
// entity has left the chunks by then. See EntityPool.
#pragma once

#include "framework/EntityPool.h"

namespace Tessel {

template <class SystemBase, class Holder>
class PoolSystemOf : public SystemBase {
public:
    EntityPool<Holder> pool;

    void SetupEvents() override {
        this->gameFunction->onSpawnEntityFromPool = [this](const Holder& original) -> Entity& {
            return OnSpawnEntityFromPool(original);
        };
        this->gameEvent->onRemovedEntity.Append([this](Entity& entity) { OnRemovedEntity(entity); });
    }

    Entity& OnSpawnEntityFromPool(const Holder& original) { return pool.Spawn(original); }
    void OnRemovedEntity(Entity& entity) { EntityPool<Holder>::Release(entity); }
};

}  // namespace Tessel

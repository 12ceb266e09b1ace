/*
 * Keeps the per-slot chunks in step with the scene by passing each spawned or removed entity to
 * every chunk, in slot order. The constructor needs ECSDefinition ready, because both the chunk
 * count and the group models come from it.
 */
#include "framework/EntityManager.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace Tessel {

EntityManager::EntityManager(EntityEvents& gameEvent) : groupNumbers(ECSDefinition::groupNumbers()) {
    if (!ECSDefinition::initialized()) {
        platform::Log::Error("EntityManager: ECSDefinition.Init has not run; the chunks cannot be built");
        throw std::logic_error("EntityManager built before ECSDefinition::Init");
    }
    componentChunks.reserve(static_cast<std::size_t>(groupNumbers));
    // Appending in slot order makes the vector index equal the slot, which Chunk<T>() relies on.
    for (int slot = 0; slot < groupNumbers; ++slot) {
        componentChunks.emplace_back(ECSDefinition::CreateGroupModel(slot), slot);
    }
    // Both listeners capture this, so the manager must outlive any later raise.
    gameEvent.onSpawnedEntity.Append([this](Entity& entity) { AddEntity(entity); });
    gameEvent.onRemovedEntity.Append([this](Entity& entity) { RemoveEntity(entity); });
}

void EntityManager::OnDestroy() {
    for (ComponentChunk& chunk : componentChunks) chunk.OnDestroy();
}

void EntityManager::AddEntity(Entity& entity) {
    for (ComponentChunk& chunk : componentChunks) chunk.AddEntity(entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
    for (ComponentChunk& chunk : componentChunks) chunk.RemoveEntity(entity);
}

}  // namespace Tessel

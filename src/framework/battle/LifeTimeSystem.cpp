/*
 * Restarts a spawned entity's count and, on each update, raises removal for the entities whose
 * count has reached their lifetime.
 */
#include "framework/battle/LifeTimeSystem.h"

#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/LifeTimeGroup.h"

namespace kro::Battle {

void LifeTimeSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([](Tessel::Entity& entity) {
        if (auto* life = entity.GetComponent<LifeTimeComponent>()) life->timeCount = 0;
    });
}

void LifeTimeSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<LifeTimeGroup>(
        [this](LifeTimeGroup& group, float dt) {
            LifeTimeComponent& life = *group.data1;
            if (!life.enabled) return;
            life.timeCount += dt;
            // With a lifetime of 3, a count of 2.99 and a frame of 0.02 give 3.01, so removal is
            // raised in that same frame.
            if (life.lifetime <= life.timeCount) gameEvent->onRemovedEntity.Raise(*group.entity);
        },
        deltaTime);
}

}  // namespace kro::Battle

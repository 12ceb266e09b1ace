/*
 * Ages every entity in the life-time group each frame and raises its removal event once its time
 * is up.
 */
#include "framework/backpack/LifeTimeSystem.h"

#include "framework/EntityManager.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/LifeTimeGroup2.h"

namespace kro::BackPack {

void LifeTimeSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<LifeTimeGroup2>(
        [this](LifeTimeGroup2& group, float dt) {
            LifeTimeComponent2& life = *group.lifeTimeComponent;
            life.timeCount += dt;
            // With lifetime 3, a count of 2.99 plus 0.02 triggers removal.
            if (life.lifetime <= life.timeCount) gameEvent->onRemovedEntity.Raise(*group.entity);
        },
        deltaTime);
}

}  // namespace kro::BackPack

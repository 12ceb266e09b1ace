/*
 * Chooses a gun's target in one pass over the enemy groups: it filters out enemies that cannot be
 * shot, keeps the closest, and tests the range last.
 */
#include "battle/GameStat.h"

#include <limits>

#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "data/master/ItemStatus.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

HitpointComponent* GameStat::GetMostNearByEnemy(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    const platform::Vec3 gunPosition = gun.owner()->transform->Position();
    float nearest = std::numeric_limits<float>::infinity();
    EnemyGroup* chosen = nullptr;
    systemBaseItems.entityManager->Foreach<EnemyGroup>([&](EnemyGroup& enemy) {
        if (enemy.data1 == nullptr || enemy.data3 == nullptr || enemy.entity == nullptr) {
            return;
        }
        if (enemy.entity->gameObject->Layer() == LayerDefinition::LAYERNUMBER_EFFECT) {
            return;
        }
        if (enemy.data1->state == AIInputComponent::State::Dead || enemy.data3->currentHP <= 0) {
            return;
        }
        const float distance = glm::distance(enemy.entity->transform->Position(), gunPosition);
        if (distance <= nearest) {  // on a tie the enemy visited later wins
            nearest = distance;
            chosen = &enemy;
        }
    });
    // Testing only the nearest enemy is enough, since the others are no closer. With attackRange 8
    // and an attachment range of 2, an enemy at 10 is accepted and one at 10.5 is not. This return
    // leaves targetEnemyEC unchanged, so callers should go by the returned pointer.
    if (chosen == nullptr || nearest > gun.gunStatus->attackRange + gun.attachmentApplyInfo.range) {
        return nullptr;
    }
    gun.targetEnemyEC = chosen->entity->gameObject->GetComponent<EntityComponent>();
    return chosen->data3;
}

}  // namespace kro::Battle

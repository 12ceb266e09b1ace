/*
 * Answers onDead by filtering on the barrel tag, since the event is raised for anything with hit
 * points, and then swaps the barrel for its effect.
 */
#include "battle/systems/BarrelSystem.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/TagDefinition.h"
#include "battle/components/HitpointComponent.h"
#include "framework/Entity.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

void BarrelSystem::SetupEvents() {
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { OnBarrelBroken(hitpoint); });
}

void BarrelSystem::OnBarrelBroken(HitpointComponent& hitpoint) {
    Tessel::Entity* barrel = hitpoint.owner();
    if (barrel == nullptr || !barrel->gameObject->CompareTag(TagDefinition::TAGNAME_BARREL)) {
        return;
    }
    // The effect is optional; without a prefab the barrel is still removed. Spawning comes first
    // because it reads the position of the barrel.
    if (const platform::SceneObject* effect = Resources().barrelFructureEffectPrefab) {
        SpawnEntityAt(*systemBaseItems, *effect, barrel->transform->Position());
    }
    RemoveEntity(*systemBaseItems, *barrel);
}

}  // namespace kro::Battle

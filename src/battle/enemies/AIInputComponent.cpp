/*
 * Redirects a copied enemy's agent, then hands the same map to its move and attack patterns,
 * passing over any empty holder.
 */
#include "battle/enemies/AIInputComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void AIInputComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(navMeshAgent);
    if (AAIMoveFunction* move = movePattern.Item()) move->RemapReferences(map);
    for (auto& attack : attackPattern) {
        if (AAIAttackFunction* pattern = attack.Item()) pattern->RemapReferences(map);
    }
}

}  // namespace kro::Battle

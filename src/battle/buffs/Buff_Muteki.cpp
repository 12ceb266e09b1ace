/*
 * Switches off a holder's damage collider and shows this with an extra material whose progress
 * value follows the buff's counter. GetBuff applies both, ReleaseBuff takes both back, and
 * OnUpdate only writes the progress. The holder's owner must not be null, while a missing
 * component, collider or renderer just drops the part that needs it.
 */
#include "battle/buffs/Buff_Muteki.h"

#include <algorithm>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/components/BuffRecieverComponent.h"
#include "battle/components/HitpointComponent.h"
#include "framework/Entity.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {
namespace {

HitpointComponent* HitpointOf(BuffRecieverComponent& holder) {
    return holder.owner()->GetComponent<HitpointComponent>();
}

void SetDamageCollider(HitpointComponent* hitpoint, bool enabled) {
    if (hitpoint != nullptr && hitpoint->damageRecieveCollider != nullptr) {
        hitpoint->damageRecieveCollider->SetEnabled(enabled);
    }
}

}  // namespace

void Buff_Muteki::GetBuff(BuffRecieverComponent& getter, BuffStatus&, SystemBaseItems&) {
    HitpointComponent* hitpoint = HitpointOf(getter);
    // Comes before the overlay checks, so a holder without a renderer or material still loses its
    // damage collider.
    SetDamageCollider(hitpoint, false);
    const auto& overlay = Resources().mutekiMat;
    if (hitpoint == nullptr || hitpoint->characterRenderer == nullptr || !overlay) return;
    auto& materials = hitpoint->characterRenderer->sharedMaterials;
    // A restarted buff gets here without a release, so the overlay may still be present; adding it
    // only when absent lets ReleaseBuff remove it with one erase.
    if (std::find(materials.begin(), materials.end(), overlay) == materials.end())
        materials.push_back(overlay);
}

void Buff_Muteki::ReleaseBuff(BuffRecieverComponent& releaser, BuffStatus&, SystemBaseItems&) {
    HitpointComponent* hitpoint = HitpointOf(releaser);
    SetDamageCollider(hitpoint, true);
    const auto& overlay = Resources().mutekiMat;
    if (hitpoint == nullptr || hitpoint->characterRenderer == nullptr || !overlay) return;
    auto& materials = hitpoint->characterRenderer->sharedMaterials;
    const auto found = std::find(materials.begin(), materials.end(), overlay);
    if (found != materials.end()) materials.erase(found);
}

void Buff_Muteki::OnUpdate(BuffRecieverComponent& releaser, BuffStatus& buffStatus,
                           SystemBaseItems& systemBaseItems, float) {
    HitpointComponent* hitpoint = HitpointOf(releaser);
    if (hitpoint == nullptr || hitpoint->characterRenderer == nullptr || buffStatus.disActivateTime <= 0)
        return;
    platform::PropertyBlock& block = systemBaseItems.materialPropertyBlock;
    // The block is shared, so it first takes this renderer's values; otherwise the write-back
    // would carry over what another renderer left in it.
    hitpoint->characterRenderer->GetPropertyBlock(block);
    // The buff system calls this only while the counter is below disActivateTime, so the value
    // stays under 5: 0.5 s into a 2 s buff it is 0.25 * 5 = 1.25.
    block.SetFloat(INTERVAL_PROPERTYNAME, buffStatus.timeCounter / buffStatus.disActivateTime * INTERVAL_MAX);
    hitpoint->characterRenderer->SetPropertyBlock(block);
}

}  // namespace kro::Battle

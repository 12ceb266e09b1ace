/*
 * Binds an entity's movement component and transform into one group. A new instance holds null
 * pointers until Init runs.
 */
#include "framework/TopDownCharacterGroup.h"

namespace Tessel {

std::uint64_t TopDownCharacterGroup::GetTargetBits() const {
    return ECSDefinition::GetComponentBit<TopDownCharacterMovementComponent>();
}

void TopDownCharacterGroup::Init(Entity& target) {
    characterMovement = target.GetComponent<TopDownCharacterMovementComponent>();
    // The fan is rebuilt at each registration, so it follows the current ray settings.
    if (characterMovement != nullptr) characterMovement->FillCastRotations();
    transform = target.transform;
}

std::unique_ptr<ComponentGroup<>> TopDownCharacterGroup::CreateInstance(Entity& /*target*/) const {
    return std::make_unique<TopDownCharacterGroup>();
}

}  // namespace Tessel

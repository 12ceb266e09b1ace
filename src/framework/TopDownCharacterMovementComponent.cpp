/*
 * Builds the mover's fan of cast rotations and remaps its object reference after cloning.
 */
#include "framework/TopDownCharacterMovementComponent.h"

#include "platform/core/CloneMap.h"

namespace Tessel {

void TopDownCharacterMovementComponent::FillCastRotations() {
    // Init may run again for the same component; without this the fan would grow.
    castRotations.clear();
    const float centre = static_cast<float>(castRayNumbers - 1) / 2.0F;
    for (int i = 0; i < castRayNumbers; ++i) {
        // Three rays at 10 degrees give -10, 0 and 10; four give -15, -5, 5 and 15.
        castRotations.push_back(platform::EulerDegrees(0, castAngle * (static_cast<float>(i) - centre), 0));
    }
}

void TopDownCharacterMovementComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(graphicRoot);
}

}  // namespace Tessel

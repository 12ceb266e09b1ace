// RefusalFlash - how a weapon answers a drop it cannot make: while it flies
// back its model glows red and fades to the tint it had, so the player sees
// that the release arrived and was refused rather than lost. A sequence for
// the scene's tween system; period in seconds of scene time.
#pragma once

#include "platform/core/Sequence.h"
#include "platform/render/Rgba.h"

namespace kro::BackPack {

class GridWeaponComponent;

inline constexpr platform::Rgba kRefusalFlashColour{1.0F, 0.2F, 0.15F, 1.0F};

platform::Sequence RefusalFlash(GridWeaponComponent& weapon, float period);

}  // namespace kro::BackPack

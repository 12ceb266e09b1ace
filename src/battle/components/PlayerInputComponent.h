// PlayerInputComponent - marks the entity the player steers with the stick.
#pragma once

#include "battle/components/BattleComponent.h"

namespace kro::Battle {

class PlayerInputComponent : public BattleComponent<PlayerInputComponent> {};

}  // namespace kro::Battle

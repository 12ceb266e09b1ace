// PlayerInputComponent - marks the entity the player steers with the stick.
#pragma once

#include "framework/IComponent.h"

namespace kro::Battle {

class PlayerInputComponent
    : public Tessel::Component<PlayerInputComponent, Tessel::ComponentTypeId::PlayerInputComponent> {};

}  // namespace kro::Battle

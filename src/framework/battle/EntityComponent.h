// EntityComponent (battle) - the battle scene's entity holder; the scene's
// spawn hooks and pool take this class. Behaviour: Tessel::EntityHolder.
#pragma once

#include "framework/EntityHolder.h"
#include "platform/core/ObjectComponent.h"

namespace kro::Battle {

class EntityComponent final : public platform::ClonedComponent<EntityComponent, Tessel::EntityHolder> {};

}  // namespace kro::Battle

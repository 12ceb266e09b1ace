// EntityComponent (backpack) - the backpack scene's entity holder; the scene's
// spawn hook and pool take this class. Behaviour: Tessel::EntityHolder.
#pragma once

#include "framework/EntityHolder.h"
#include "platform/core/ObjectComponent.h"

namespace kro::BackPack {

class EntityComponent final : public platform::ClonedComponent<EntityComponent, Tessel::EntityHolder> {};

}  // namespace kro::BackPack

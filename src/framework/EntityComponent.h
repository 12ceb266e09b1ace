// EntityComponent (Tessel) - the framework's entity holder; see EntityHolder.
#pragma once

#include "framework/EntityHolder.h"
#include "platform/core/ObjectComponent.h"

namespace Tessel {

class EntityComponent final : public platform::ClonedComponent<EntityComponent, EntityHolder> {};

}  // namespace Tessel

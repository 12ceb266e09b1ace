// SpawnFromTemplate - the default spawn hooks of every scene's GameFunction:
// a plain copy of a template object, and a copy of an entity holder's object
// turned into its entity. Copies go into the engine's current scene. The
// entity is not registered; the caller raises onSpawnedEntity once it has
// placed it.
#pragma once

#include <cstddef>

#include "framework/Entity.h"
#include "platform/core/SceneObject.h"

namespace Tessel {

// A copy of the template under parent (at the top level when parent is nullptr).
platform::SceneObject& SpawnGameObjectFromTemplate(const platform::SceneObject& original,
                                                   platform::Transform* parent);

// The position of a component among its object's components.
[[nodiscard]] std::size_t ComponentIndex(const platform::ObjectComponent& component);

// A top-level copy of the holder's object; returns the entity of the copied holder.
template <class Holder>
Entity& SpawnEntityFromTemplate(const Holder& original) {
    platform::SceneObject& copy = platform::Instantiate(original.Object());
    auto& holder = static_cast<Holder&>(*copy.Components()[ComponentIndex(original)]);
    return holder.ToEntity();
}

}  // namespace Tessel

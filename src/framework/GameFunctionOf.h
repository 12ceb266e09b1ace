// GameFunctionOf<Holder> - a scene's bundle of replaceable hooks (single
// functions, not lists), for the scene's entity holder class:
//   onSpawnEntityFromPool(template holder) -> the entity of a new or reused copy
//   onSpawnGameObjectFromPool(template object, parent or nullptr) -> a new copy
// Both start as the plain spawns of SpawnFromTemplate.h; a system replaces a
// hook by assigning it in SetupEvents (the pool system replaces the first).
// Assigning happens at set-up, never per frame.
#pragma once

#include <functional>

#include "framework/SpawnFromTemplate.h"

namespace Tessel {

template <class Holder>
class GameFunctionOf {
public:
    using SpawnEntity = std::function<Entity&(const Holder&)>;
    using SpawnGameObject =
        std::function<platform::SceneObject&(const platform::SceneObject&, platform::Transform*)>;

    static Entity& DefaultSpawnEntity(const Holder& original) { return SpawnEntityFromTemplate(original); }
    static platform::SceneObject& DefaultSpawnGameObject(const platform::SceneObject& original,
                                                         platform::Transform* parent) {
        return SpawnGameObjectFromTemplate(original, parent);
    }

    SpawnEntity onSpawnEntityFromPool = &DefaultSpawnEntity;
    SpawnGameObject onSpawnGameObjectFromPool = &DefaultSpawnGameObject;
};

}  // namespace Tessel

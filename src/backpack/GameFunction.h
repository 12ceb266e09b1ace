// GameFunction - the backpack scene's replaceable spawn hooks.
//
// onSpawnEntityFromPool turns an entity template (a template object carrying
// the backpack's EntityComponent) into an entity: by default a plain copy,
// replaced by the pool system so that copies are reused; nullptr when the
// template carries no holder (callers skip such a spawn).
// onSpawnGameObjectFromPool copies a plain template under a parent (nullptr:
// top level). Neither registers the result: the caller raises
// onSpawnedEntity once the entity is placed.
#pragma once

#include <functional>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::BackPack {

class GameFunction {
public:
    using SpawnEntityFunc = std::function<Tessel::Entity*(const platform::SceneObject&)>;
    using SpawnGameObjectFunc = std::function<platform::SceneObject&(const platform::SceneObject&, platform::Transform*)>;

    SpawnEntityFunc onSpawnEntityFromPool = DefaultSpawnEntity;
    SpawnGameObjectFunc onSpawnGameObjectFromPool = DefaultSpawnGameObject;

    static Tessel::Entity* DefaultSpawnEntity(const platform::SceneObject& entityTemplate);
    static platform::SceneObject& DefaultSpawnGameObject(const platform::SceneObject& objectTemplate,
                                                         platform::Transform* parent);
};

}  // namespace kro::BackPack

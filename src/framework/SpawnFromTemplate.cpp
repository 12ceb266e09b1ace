/*
 * Copies template objects into the scene and finds a component's position, which lets a caller
 * pick the matching component in a copy.
 */
#include "framework/SpawnFromTemplate.h"

#include "platform/core/Transform.h"

namespace Tessel {

platform::SceneObject& SpawnGameObjectFromTemplate(const platform::SceneObject& original,
                                                   platform::Transform* parent) {
    return platform::Instantiate(original, parent != nullptr ? &parent->Object() : nullptr);
}

std::size_t ComponentIndex(const platform::ObjectComponent& component) {
    const auto& components = component.Object().Components();
    std::size_t index = 0;
    while (components[index].get() != &component) ++index;
    return index;
}

}  // namespace Tessel

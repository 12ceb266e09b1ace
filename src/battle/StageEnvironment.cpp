#include "battle/StageEnvironment.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void StageEnvironment::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(navMeshSurface);
    map.RemapInPlace(groundCollider);
    map.RemapInPlace(environmentRoot);
}

}  // namespace kro::Battle

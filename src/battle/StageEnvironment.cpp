/*
 * Clears and builds a floor's navigation mesh through its surface, doing nothing when none is set,
 * and points the three references at their counterparts when the environment is cloned.
 */
#include "battle/StageEnvironment.h"

#include "platform/core/CloneMap.h"
#include "platform/navigation/NavSurface.h"

namespace kro::Battle {

void StageEnvironment::ClearNavigation() const {
    if (navMeshSurface != nullptr) {
        navMeshSurface->Clear();
    }
}

void StageEnvironment::BuildNavigation() const {
    if (navMeshSurface != nullptr) {
        navMeshSurface->Build();
    }
}

void StageEnvironment::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(navMeshSurface);
    map.RemapInPlace(groundCollider);
    map.RemapInPlace(environmentRoot);
}

}  // namespace kro::Battle

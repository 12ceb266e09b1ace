// StageEnvironment - the behaviour on the root of each floor's environment
// template: the navigation-mesh builder of the floor, the ground's box
// collider and the node turned by the floor's environmentRotateAmount.
// References point inside the environment's own tree.
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class BoxCollider;
class NavSurface;
class Transform;
}  // namespace platform

namespace kro::Battle {

class StageEnvironment : public platform::ClonedComponent<StageEnvironment, platform::Behaviour> {
public:
    platform::NavSurface* navMeshSurface = nullptr;
    platform::BoxCollider* groundCollider = nullptr;
    platform::Transform* environmentRoot = nullptr;

    // Drops the navigation data of the floor's surface (a reused environment starts clean).
    void ClearNavigation() const;
    // Builds the floor's navigation mesh from its colliders as they stand now.
    void BuildNavigation() const;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle

// GunmanComponent - the player as the holder of guns: where the resting fan
// of guns sits, the guns built from the backpack, the sphere whose centre
// height is the guns' resting height, and the two range circles on the ground.
#pragma once

#include <vector>

#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class SphereCollider;
class Transform;
}  // namespace platform

namespace kro::Battle {

class ColliderTriggerListener;
class EntityComponent;
class GunComponent;
class DotLineCircle;

struct HandleGunListElement {
    GunComponent* gunComponent = nullptr;
    EntityComponent* entityComponent = nullptr;
};

class GunmanComponent : public Tessel::Component<GunmanComponent, Tessel::ComponentTypeId::GunmanComponent> {
public:
    platform::Transform* gunCarryPoint = nullptr;  // its local offset gives the fan's direction and distance
    std::vector<HandleGunListElement> handleGuns;  // one per built gun, in backpack order
    platform::SphereCollider* gunsMovebleRange = nullptr;
    ColliderTriggerListener* listener = nullptr;
    DotLineCircle* minRangeCircle = nullptr;
    DotLineCircle* maxRangeCircle = nullptr;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(gunCarryPoint);
        map.RemapInPlace(gunsMovebleRange);
        map.RemapInPlace(listener);
        map.RemapInPlace(minRangeCircle);
        map.RemapInPlace(maxRangeCircle);
        handleGuns.clear();  // guns are built per floor, never copied with the template
    }
};

}  // namespace kro::Battle

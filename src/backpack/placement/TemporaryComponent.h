// TemporaryComponent - the temporary slot, where one bought weapon can be
// parked off the grid. putWeapon is the parked weapon (nullptr: empty); a
// parked weapon stands at the slot plus weaponOffset plus its item's
// temporaryOffset, turned to targetRotation. The first slot registered is
// the one the scene uses.
#pragma once

#include "framework/IComponent.h"
#include "platform/core/Math.h"

namespace kro::BackPack {

class GridWeaponComponent;

class TemporaryComponent
    : public Tessel::Component<TemporaryComponent, Tessel::ComponentTypeId::TemporaryComponent> {
public:
    GridWeaponComponent* putWeapon = nullptr;
    platform::Vec3 weaponOffset{0, 0, 0};
    platform::Quat targetRotation = platform::EulerDegrees(0, -90, 0);
};

}  // namespace kro::BackPack

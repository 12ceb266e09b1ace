// AItemDropFunc - how an enemy's pickups leave its body: called once per
// dropped pickup, after the pickup has been set up and placed at the body.
// Held by the enemy's ItemDropperComponent through Union.
#pragma once

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class ItemDropperComponent;
class SystemBaseItems;

class AItemDropFunc {
public:
    AItemDropFunc() = default;
    AItemDropFunc(const AItemDropFunc&) = default;
    AItemDropFunc& operator=(const AItemDropFunc&) = default;
    virtual ~AItemDropFunc() = default;

    virtual void Drop(ItemDropperComponent& dropper, Tessel::Entity& item,
                      SystemBaseItems& systemBaseItems) = 0;
};

}  // namespace kro::Battle

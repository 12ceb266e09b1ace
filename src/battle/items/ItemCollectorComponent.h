// ItemCollectorComponent - the player's pickup collector: pickups touching
// `itemGetCollider` are collected; its size is the pickup radius.
#pragma once

#include "battle/components/BattleComponent.h"

namespace platform {
class Collider;
}  // namespace platform

namespace kro::Battle {

class ColliderTriggerListener;

class ItemCollectorComponent : public BattleComponent<ItemCollectorComponent> {
public:
    platform::Collider* itemGetCollider = nullptr;
    ColliderTriggerListener* itemGetListener = nullptr;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(itemGetCollider);
        map.RemapInPlace(itemGetListener);
    }
};

}  // namespace kro::Battle

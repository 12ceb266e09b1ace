// ItemCollectorComponent - the player's pickup collector: pickups touching
// `itemGetCollider` are collected; its size is the pickup radius.
#pragma once

#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"

namespace platform {
class Collider;
}  // namespace platform

namespace kro::Battle {

class ColliderTriggerListener;

class ItemCollectorComponent
    : public Tessel::Component<ItemCollectorComponent, Tessel::ComponentTypeId::ItemCollectorComponent> {
public:
    platform::Collider* itemGetCollider = nullptr;
    ColliderTriggerListener* itemGetListener = nullptr;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(itemGetCollider);
        map.RemapInPlace(itemGetListener);
    }
};

}  // namespace kro::Battle

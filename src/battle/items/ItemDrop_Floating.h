// ItemDrop_Floating - a bouncing rise: over tweenTime seconds the pickup
// climbs 2 x itemStopPointY above its drop point along the bouncing curve
// (rotation frozen), then becomes a floating pickup that sinks slowly (drag
// 10) and bobs. The rise is a tween of the scene's tween system; it stops
// when the pickup is collected before it ends.
#pragma once

#include "battle/items/AItemDropFunc.h"
#include "platform/core/Sequence.h"

namespace kro::Battle {

class DropItemComponent;

class ItemDrop_Floating : public AItemDropFunc {
public:
    float tweenTime = 1.0F;       // seconds
    float itemStopPointY = 2.0F;  // half the rise, world units

    void Drop(ItemDropperComponent& dropper, Tessel::Entity& item, SystemBaseItems& systemBaseItems) override;

private:
    // Takes its values, not the dropper: the enemy holding the dropper may be reused before the rise ends.
    static platform::Sequence RiseIE(Tessel::Entity& item, DropItemComponent& drop, float time, float rise);
};

}  // namespace kro::Battle

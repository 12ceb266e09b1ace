// ItemDrop_Spread - a physics burst: the pickup falls with gravity, pushed
// by an impulse of (random vector + up) scaled per axis by itemDropSpreadPower
// and spun by a random impulse torque (x 360). Draws: three floats for the
// push, three for the spin, each in [-1, 1].
#pragma once

#include "battle/items/AItemDropFunc.h"
#include "platform/core/Math.h"

namespace kro::Battle {

class ItemDrop_Spread : public AItemDropFunc {
public:
    platform::Vec3 itemDropSpreadPower{0, 0, 0};

    void Drop(ItemDropperComponent& dropper, Tessel::Entity& item, SystemBaseItems& systemBaseItems) override;
};

}  // namespace kro::Battle

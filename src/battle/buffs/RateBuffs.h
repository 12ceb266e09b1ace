// The rate buffs: each carries one rate for data entry (damage, range, reload,
// move speed, revolver size) and has no effect in battle.
#pragma once

#include "battle/buffs/ABuffFunc.h"

namespace kro::Battle {

class Buff_Damage : public APassiveBuffFunc {
public:
    float damageupRate = 0.0F;
};

class Buff_Range : public APassiveBuffFunc {
public:
    float rangeupRate = 0.0F;
};

class Buff_Reload : public APassiveBuffFunc {
public:
    float reloadShotRate = 0.0F;
};

class Buff_MoveSpeed : public APassiveBuffFunc {
public:
    float speedupRate = 0.0F;
};

class Buff_RevolverSize : public APassiveBuffFunc {
public:
    float revolverSizeupRate = 0.0F;
};

}  // namespace kro::Battle

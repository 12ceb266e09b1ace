// The pickups' grants: money, experience (only below the stage's top level),
// gems, the angel wing's buff for the player, and a fixed heal of the player
// through the damage path (a negative amount).
#pragma once

#include <memory>
#include <vector>

#include "battle/items/AItemGetFunc.h"

namespace kro::Battle {

class BuffType;
class HitpointComponent;

class Item_Money : public AItemGetFunc {
public:
    int getAmount = 1;
    void Get(SystemBaseItems& systemBaseItems) override;
};

class Item_EXPOrb : public AItemGetFunc {
public:
    int getAmount = 1;
    void Get(SystemBaseItems& systemBaseItems) override;
};

class Item_Gem : public AItemGetFunc {
public:
    int getAmount = 1;
    void Get(SystemBaseItems& systemBaseItems) override;
};

class Item_AngelWing : public AItemGetFunc {
public:
    std::shared_ptr<BuffType> buffType;
    void Get(SystemBaseItems& systemBaseItems) override;
};

class Item_FixedHeal : public AItemGetFunc {
public:
    // Each copy (a pooled pickup's) comes with room for its target, so its first heal does not allocate.
    Item_FixedHeal() { healed.reserve(1); }
    Item_FixedHeal(const Item_FixedHeal& other) : AItemGetFunc(other), healAmount(other.healAmount) {
        healed.reserve(1);
    }
    Item_FixedHeal& operator=(const Item_FixedHeal&) = default;
    ~Item_FixedHeal() override = default;

    int healAmount = 30;
    void Get(SystemBaseItems& systemBaseItems) override;

private:
    std::vector<HitpointComponent*> healed;  // the gunman alone, kept so that a pickup builds no list
};

}  // namespace kro::Battle

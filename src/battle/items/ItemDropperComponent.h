// ItemDropperComponent - what an enemy drops when it dies: its money and
// experience rewards (set by tier application) and extra rolled items. How
// the pickups leave the body is the dropper's own AItemDropFunc.
#pragma once

#include <vector>

#include "data/common/Union.h"
#include "framework/IComponent.h"

namespace kro::Battle {

class AItemDropFunc;
class ItemType;

struct ItemDropInfo {
    ItemDropInfo() = default;
    ItemDropInfo(const ItemType* itemType, int dropNum, float dropRateAgainst1Item)
        : itemType(itemType), dropNum(dropNum), dropRateAgainst1Item(dropRateAgainst1Item) {}

    const ItemType* itemType = nullptr;
    int dropNum = 1;                    // number of rolls
    float dropRateAgainst1Item = 0.0F;  // chance of each roll
};

class ItemDropperComponent
    : public Tessel::Component<ItemDropperComponent, Tessel::ComponentTypeId::ItemDropperComponent> {
public:
    Tessel::Common::Union<AItemDropFunc> dropFunction;
    bool isDropBaseItems = true;  // false: tier application gives no money or experience
    int dropMoneyAmount = 0;
    int dropExpAmount = 0;
    std::vector<ItemDropInfo> otherDropItems;
};

}  // namespace kro::Battle

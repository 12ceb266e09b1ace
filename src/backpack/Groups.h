// The backpack scene's component groups (slots 2 to 8 of the process-wide
// table) and their registration. RegisterGroups runs before the scene's first
// master system is built; calling it again changes nothing.
#pragma once

#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "framework/ComponentGroup.h"
#include "framework/backpack/LifeTimeGroup2.h"

namespace kro::BackPack {

class BackPackGroup : public Tessel::ComponentGroup<BackPackGroup, BackPackComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::BackPackGroup;
};

class GridTileGroup : public Tessel::ComponentGroup<GridTileGroup, GridTileComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::GridTileGroup;
};

class InteractiveAreaGroup : public Tessel::ComponentGroup<InteractiveAreaGroup, InteractiveAreaComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::InteractiveAreaGroup;
};

class TemporaryGroup : public Tessel::ComponentGroup<TemporaryGroup, TemporaryComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::TemporaryGroup;
};

class WeaponShopGroup : public Tessel::ComponentGroup<WeaponShopGroup, WeaponShopComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::WeaponShopGroup;
};

void RegisterGroups();

}  // namespace kro::BackPack

// The battle scene's component groups (slots 10 to 24 of the group table, in
// declaration order). A group admits every registered entity that has its
// first component; the further components are looked up when the group
// instance is set up and may be missing (nullptr).
#pragma once

#include "battle/components/AttackerComponent.h"
#include "battle/components/BuffRecieverComponent.h"
#include "battle/components/BulletComponent.h"
#include "battle/components/CameraFollowerComponent.h"
#include "battle/components/GunComponent.h"
#include "battle/components/GunmanComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/components/PlayerInputComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemCollectorComponent.h"
#include "framework/ComponentGroup.h"

namespace kro::Battle {

// The order of the component list fixes the member numbers: data1 is the AIInputComponent, data2
// the MoveComponent. Since the first component alone decides admission, this group holds the same
// entities as EnemyGroup.
class AIInputGroup : public Tessel::ComponentGroup<AIInputGroup, AIInputComponent, MoveComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::AIInputGroup;
};
// Not limited to characters: a bullet that carries an AttackerComponent is admitted here as well
// as to BulletGroup.
class BodyAttackerGroup : public Tessel::ComponentGroup<BodyAttackerGroup, AttackerComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::BodyAttackerGroup;
};
class BuffRecieverGroup : public Tessel::ComponentGroup<BuffRecieverGroup, BuffRecieverComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::BuffRecieverGroup;
};
// The AttackerComponent is data3 and plays no part in admission, so a bullet without one is still
// in the group, with a null data3.
class BulletGroup
    : public Tessel::ComponentGroup<BulletGroup, BulletComponent, MoveComponent, AttackerComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::BulletGroup;
};
class CameraFollowerGroup : public Tessel::ComponentGroup<CameraFollowerGroup, CameraFollowerComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::CameraFollowerGroup;
};
// The HitpointComponent is sixth, so GameMain reads the player's hit points through data6.
// Inserting or reordering components shifts these numbers, and each dataN use has to be changed
// with them.
class PlayerGroup : public Tessel::ComponentGroup<PlayerGroup, PlayerInputComponent, HumanComponent,
                                                  CameraFollowerComponent, MoveComponent, GunmanComponent,
                                                  HitpointComponent, BuffRecieverComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::PlayerGroup;
};
class GunGroup : public Tessel::ComponentGroup<GunGroup, GunComponent, MoveComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::GunGroup;
};
// Keyed on the GunmanComponent, the one PlayerGroup holds as data5; GunGroup is keyed on the
// GunComponent instead.
class GunnerGroup : public Tessel::ComponentGroup<GunnerGroup, GunmanComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::GunnerGroup;
};
// GameStat::GetMostNearByEnemy reads the state from data1 and the hit points from data3, and skips
// an enemy that lacks either.
class EnemyGroup
    : public Tessel::ComponentGroup<EnemyGroup, AIInputComponent, MoveComponent, HitpointComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::EnemyGroup;
};
// Takes in whatever has hit points, the player as well as enemies, so code meant for enemies alone
// should go through EnemyGroup.
class HitPointGroup : public Tessel::ComponentGroup<HitPointGroup, HitpointComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::HitPointGroup;
};
class HumanGroup : public Tessel::ComponentGroup<HumanGroup, HumanComponent, MoveComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::HumanGroup;
};
class ItemCollectorGroup : public Tessel::ComponentGroup<ItemCollectorGroup, ItemCollectorComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::ItemCollectorGroup;
};
class DropItemGroup : public Tessel::ComponentGroup<DropItemGroup, DropItemComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::DropItemGroup;
};
// The widest of the movement groups: an entity whose MoveComponent is only a secondary member of
// another group, such as a bullet or a gun, is admitted here by that component.
class MoveGroup : public Tessel::ComponentGroup<MoveGroup, MoveComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::MoveGroup;
};
// Admits the same entities as PlayerGroup but looks up only the movement part, which is data2 here
// and data4 there.
class MovePlayerGroup : public Tessel::ComponentGroup<MovePlayerGroup, PlayerInputComponent, MoveComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::MovePlayerGroup;
};

}  // namespace kro::Battle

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
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemCollectorComponent.h"
#include "framework/ecs/ComponentGroup.h"

namespace kro::Battle {

class AIInputComponent;

class AIInputGroup : public Tessel::ComponentGroup<AIInputGroup, AIInputComponent, MoveComponent> {};
class BodyAttackerGroup : public Tessel::ComponentGroup<BodyAttackerGroup, AttackerComponent> {};
class BuffRecieverGroup : public Tessel::ComponentGroup<BuffRecieverGroup, BuffRecieverComponent> {};
class BulletGroup : public Tessel::ComponentGroup<BulletGroup, BulletComponent, MoveComponent, AttackerComponent> {};
class CameraFollowerGroup : public Tessel::ComponentGroup<CameraFollowerGroup, CameraFollowerComponent> {};
class PlayerGroup
    : public Tessel::ComponentGroup<PlayerGroup, PlayerInputComponent, HumanComponent, CameraFollowerComponent,
                                    MoveComponent, GunmanComponent, HitpointComponent, BuffRecieverComponent> {};
class GunGroup : public Tessel::ComponentGroup<GunGroup, GunComponent, MoveComponent> {};
class GunnerGroup : public Tessel::ComponentGroup<GunnerGroup, GunmanComponent> {};
class EnemyGroup : public Tessel::ComponentGroup<EnemyGroup, AIInputComponent, MoveComponent, HitpointComponent> {};
class HitPointGroup : public Tessel::ComponentGroup<HitPointGroup, HitpointComponent> {};
class HumanGroup : public Tessel::ComponentGroup<HumanGroup, HumanComponent, MoveComponent> {};
class ItemCollectorGroup : public Tessel::ComponentGroup<ItemCollectorGroup, ItemCollectorComponent> {};
class DropItemGroup : public Tessel::ComponentGroup<DropItemGroup, DropItemComponent> {};
class MoveGroup : public Tessel::ComponentGroup<MoveGroup, MoveComponent> {};
class MovePlayerGroup : public Tessel::ComponentGroup<MovePlayerGroup, PlayerInputComponent, MoveComponent> {};

}  // namespace kro::Battle

// ECSTypes - the fixed numbering of every component type and every group type
// of the game, process-wide.
//
// Component ids (0-31) give the slot of a component in Entity::components and
// its bit (1 << id) in Entity::bits; group slots (0-24) give the chunk of the
// entity manager that serves a group class. The numbering lives here, in the
// framework, so that it is complete before any scene code exists: a scene's
// component or group class only binds itself to its tag with a static member
// (`kComponentType` through Tessel::Component, `kGroupSlot` on a group), and
// every lookup is a constant. Names are for log lines and error texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tessel {

enum class ComponentTypeId : int {
    // Tessel
    LifeTimeComponent = 0,
    SpawnSoundComponent = 1,
    TopDownCharacterMovementComponent = 2,
    // kro::BackPack
    BackPackComponent = 3,
    GridConnectComponent = 4,
    GridTileComponent = 5,
    GridWeaponComponent = 6,
    InteractiveAreaComponent = 7,
    MoneyEffectComponent = 8,
    RotateAreaComponent = 9,
    TemporaryComponent = 10,
    TouchableComponent = 11,
    WeaponAuraComponent = 12,
    WeaponSellComponent = 13,
    WeaponShopComponent = 14,
    LifeTimeComponent2 = 15,
    // kro::Battle
    ACharacterComponent = 16,
    AIInputComponent = 17,
    AttackerComponent = 18,
    BuffRecieverComponent = 19,
    BulletComponent = 20,
    CameraFollowerComponent = 21,
    DropItemComponent = 22,
    GunComponent = 23,
    GunmanComponent = 24,
    HitpointComponent = 25,
    HumanComponent = 26,
    ItemCollectorComponent = 27,
    ItemDropperComponent = 28,
    MoveComponent = 29,
    PlayerInputComponent = 30,
    BattleLifeTimeComponent = 31,  // kro::Battle::LifeTimeComponent
};

enum class GroupSlot : int {
    LifeTimeGroup = 0,  // Tessel
    TopDownCharacterGroup = 1,
    BackPackGroup = 2,
    GridConnectGroup = 3,
    GridTileGroup = 4,
    InteractiveAreaGroup = 5,
    TemporaryGroup = 6,
    WeaponShopGroup = 7,
    LifeTimeGroup2 = 8,
    BattleLifeTimeGroup = 9,  // kro::Battle::LifeTimeGroup
    AIInputGroup = 10,
    BodyAttackerGroup = 11,
    BuffRecieverGroup = 12,
    BulletGroup = 13,
    CameraFollowerGroup = 14,
    PlayerGroup = 15,
    GunGroup = 16,
    GunnerGroup = 17,
    EnemyGroup = 18,
    HitPointGroup = 19,
    HumanGroup = 20,
    ItemCollectorGroup = 21,
    DropItemGroup = 22,
    MoveGroup = 23,
    MovePlayerGroup = 24,
};

inline constexpr int kComponentTypeCount = 32;
inline constexpr int kGroupSlotCount = 25;
// The mask is 64 bits wide; a 65th type would share a bit with the first.
static_assert(kComponentTypeCount <= 64, "Entity::bits tells at most 64 component types apart");

inline constexpr std::array<std::string_view, kComponentTypeCount> kComponentTypeNames{
    "Tessel.LifeTimeComponent",
    "Tessel.SpawnSoundComponent",
    "Tessel.TopDownCharacterMovementComponent",
    "kro.BackPack.BackPackComponent",
    "kro.BackPack.GridConnectComponent",
    "kro.BackPack.GridTileComponent",
    "kro.BackPack.GridWeaponComponent",
    "kro.BackPack.InteractiveAreaComponent",
    "kro.BackPack.MoneyEffectComponent",
    "kro.BackPack.RotateAreaComponent",
    "kro.BackPack.TemporaryComponent",
    "kro.BackPack.TouchableComponent",
    "kro.BackPack.WeaponAuraComponent",
    "kro.BackPack.WeaponSellComponent",
    "kro.BackPack.WeaponShopComponent",
    "kro.BackPack.LifeTimeComponent2",
    "kro.Battle.ACharacterComponent",
    "kro.Battle.AIInputComponent",
    "kro.Battle.AttackerComponent",
    "kro.Battle.BuffRecieverComponent",
    "kro.Battle.BulletComponent",
    "kro.Battle.CameraFollowerComponent",
    "kro.Battle.DropItemComponent",
    "kro.Battle.GunComponent",
    "kro.Battle.GunmanComponent",
    "kro.Battle.HitpointComponent",
    "kro.Battle.HumanComponent",
    "kro.Battle.ItemCollectorComponent",
    "kro.Battle.ItemDropperComponent",
    "kro.Battle.MoveComponent",
    "kro.Battle.PlayerInputComponent",
    "kro.Battle.LifeTimeComponent",
};

struct GroupSlotInfo {
    std::string_view name;
    ComponentTypeId target;  // the group's first component: an entity joins the group when it has it
};

inline constexpr std::array<GroupSlotInfo, kGroupSlotCount> kGroupSlots{{
    {"Tessel.LifeTimeGroup", ComponentTypeId::LifeTimeComponent},
    {"Tessel.TopDownCharacterGroup", ComponentTypeId::TopDownCharacterMovementComponent},
    {"kro.BackPack.BackPackGroup", ComponentTypeId::BackPackComponent},
    {"kro.BackPack.GridConnectGroup", ComponentTypeId::GridConnectComponent},
    {"kro.BackPack.GridTileGroup", ComponentTypeId::GridTileComponent},
    {"kro.BackPack.InteractiveAreaGroup", ComponentTypeId::InteractiveAreaComponent},
    {"kro.BackPack.TemporaryGroup", ComponentTypeId::TemporaryComponent},
    {"kro.BackPack.WeaponShopGroup", ComponentTypeId::WeaponShopComponent},
    {"kro.BackPack.LifeTimeGroup2", ComponentTypeId::LifeTimeComponent2},
    {"kro.Battle.LifeTimeGroup", ComponentTypeId::BattleLifeTimeComponent},
    {"kro.Battle.AIInputGroup", ComponentTypeId::AIInputComponent},
    {"kro.Battle.BodyAttackerGroup", ComponentTypeId::AttackerComponent},
    {"kro.Battle.BuffRecieverGroup", ComponentTypeId::BuffRecieverComponent},
    {"kro.Battle.BulletGroup", ComponentTypeId::BulletComponent},
    {"kro.Battle.CameraFollowerGroup", ComponentTypeId::CameraFollowerComponent},
    {"kro.Battle.PlayerGroup", ComponentTypeId::PlayerInputComponent},
    {"kro.Battle.GunGroup", ComponentTypeId::GunComponent},
    {"kro.Battle.GunnerGroup", ComponentTypeId::GunmanComponent},
    {"kro.Battle.EnemyGroup", ComponentTypeId::AIInputComponent},
    {"kro.Battle.HitPointGroup", ComponentTypeId::HitpointComponent},
    {"kro.Battle.HumanGroup", ComponentTypeId::HumanComponent},
    {"kro.Battle.ItemCollectorGroup", ComponentTypeId::ItemCollectorComponent},
    {"kro.Battle.DropItemGroup", ComponentTypeId::DropItemComponent},
    {"kro.Battle.MoveGroup", ComponentTypeId::MoveComponent},
    {"kro.Battle.MovePlayerGroup", ComponentTypeId::PlayerInputComponent},
}};

[[nodiscard]] constexpr std::uint64_t ComponentBitOf(ComponentTypeId type) noexcept {
    return std::uint64_t{1} << (static_cast<unsigned>(type) % 64U);
}

}  // namespace Tessel

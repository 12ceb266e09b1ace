#include "content/battle/items/ItemContent.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/ColliderTriggerListener.h"
#include "battle/buffs/BuffType.h"
#include "battle/buffs/Buff_Muteki.h"
#include "battle/components/MoveComponent.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDrop_Floating.h"
#include "battle/items/ItemDrop_Spread.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/items/ItemGetters.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleHud.h"
#include "content/battle/BattleLook.h"
#include "content/battle/enemies/EnemyTemplates.h"
#include "framework/battle/EntityComponent.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kro::content::battle {
namespace {

constexpr float kPickupRadius = 0.3F;
// A burst flings pickups with a hard spin; dropped coins should roll out and lie still within about a
// second, not spin on the floor for the rest of the fight (and keep the contact solver busy).
constexpr float kPickupAngularDrag = 8.0F;
constexpr float kPickupSleepSpeed = 0.3F;    // m/s
constexpr float kPickupSleepTurning = 1.0F;  // rad/s
// Extra rolls of every common enemy: a few gems a run (so the title's upgrade shop
// has something to sell before the first boss falls), a rare heal and a rarer wing.
constexpr float kGemDropRate = 0.06F;
constexpr float kHealDropRate = 0.04F;
constexpr float kAngelWingDropRate = 0.015F;
constexpr float kAngelWingTime = 5.0F;  // seconds of invincibility

struct PickupLook {
    std::string_view name;
    Shape shape;
    float size;
    platform::Rgba color;
    bool isFloat;
};

// A pickup: a body with one solid sphere (it rests on the floor and is what the collector touches), its
// listener, and the visuals under a root the bobbing moves.
kro::Battle::DropItemComponent& BuildPickup(const PickupLook& look, kro::Battle::ItemType& type) {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(std::string(look.name));
    type.itemPrefab.Emplace<kro::Battle::ItemType::Single>().prefab = &root;
    auto& body = root.AddComponent<platform::RigidBody>();
    body.SetAngularDrag(kPickupAngularDrag);
    body.SetSleepSpeeds(kPickupSleepSpeed, kPickupSleepTurning);
    auto& collider = root.AddComponent<platform::SphereCollider>(kPickupRadius);
    collider.SetCenter({0, kPickupRadius, 0});
    auto& listener = root.AddComponent<kro::Battle::ColliderTriggerListener>();
    platform::SceneObject& visual = root.CreateChild("Visual");
    platform::SceneObject& model =
        AddModel(visual, "Model", look.shape, {look.size, look.size, look.size},
                 LookMaterial(std::string(look.name), look.color, "Unlit"), {0, kPickupRadius, 0});

    auto& holder = root.AddComponent<kro::Battle::EntityComponent>();
    holder.Emplace<kro::Battle::MoveComponent>().rigidbody = &body;
    auto& item = holder.Emplace<kro::Battle::DropItemComponent>();
    item.rendererRoot = &visual;
    item.renderer = model.GetComponent<platform::MeshRenderer>();
    item.collider = &collider;
    item.listener = &listener;
    item.isFloat = look.isFloat;
    return item;
}

kro::Battle::ItemDropperComponent& DropperOf(platform::SceneObject& enemy) {
    auto* holder = enemy.GetComponent<kro::Battle::EntityComponent>();
    auto* dropper = holder != nullptr ? holder->Find<kro::Battle::ItemDropperComponent>() : nullptr;
    if (dropper != nullptr) return *dropper;
    throw std::logic_error("enemy template \"" + enemy.name + "\" has no ItemDropperComponent");
}

void GiveCommonDrops(platform::SceneObject& enemy) {
    kro::Battle::ItemDropperComponent& dropper = DropperOf(enemy);
    dropper.dropFunction.Emplace<kro::Battle::ItemDrop_Spread>().itemDropSpreadPower = {2.0F, 4.0F, 2.0F};
    dropper.otherDropItems = {{&ItemTypes().gem, 1, kGemDropRate},
                              {&ItemTypes().heal, 1, kHealDropRate},
                              {&ItemTypes().angelWing, 1, kAngelWingDropRate}};
}

}  // namespace

BattleItemTypes& ItemTypes() {
    static BattleItemTypes types;
    return types;
}

void InstallItemTemplates() {
    BattleItemTypes& types = ItemTypes();
    auto& money = BuildPickup({itemnames::Money, Shape::Cylinder, 0.45F, {1.0F, 0.85F, 0.15F, 1.0F}, false},
                              types.money);
    money.itemGetAttribute.Emplace<kro::Battle::Item_Money>();
    auto& orb =
        BuildPickup({itemnames::ExpOrb, Shape::Sphere, 0.4F, {0.75F, 1.0F, 0.2F, 1.0F}, false}, types.exp);
    orb.itemGetAttribute.Emplace<kro::Battle::Item_EXPOrb>();
    // Each pickup kind in a bright colour of its own; the gem matches the HUD's gem counter.
    auto& gem = BuildPickup({itemnames::Gem, Shape::Box, 0.5F, battle::kGemColour, true}, types.gem);
    gem.itemGetAttribute.Emplace<kro::Battle::Item_Gem>();
    auto& heal =
        BuildPickup({itemnames::Heal, Shape::Box, 0.5F, {1.0F, 0.45F, 0.75F, 1.0F}, true}, types.heal);
    heal.itemGetAttribute.Emplace<kro::Battle::Item_FixedHeal>();
    auto& wing = BuildPickup({itemnames::AngelWing, Shape::Sphere, 0.55F, {1.0F, 1.0F, 1.0F, 1.0F}, true},
                             types.angelWing);
    auto buff = std::make_shared<kro::Battle::BuffType>();
    buff->activeTime = kAngelWingTime;
    buff->buffFunc.Emplace<kro::Battle::Buff_Muteki>();
    wing.itemGetAttribute.Emplace<kro::Battle::Item_AngelWing>().buffType = std::move(buff);

    const EnemyTemplates& enemies = BuildEnemyTemplates();
    for (platform::SceneObject* enemy : {enemies.chaser, enemies.thrower, enemies.charger})
        GiveCommonDrops(*enemy);
    // The boss's gem is added at spawn by its tier; its pickups rise out of the big body instead of bursting.
    auto& boss = DropperOf(*enemies.boss);
    auto& rise = boss.dropFunction.Emplace<kro::Battle::ItemDrop_Floating>();
    rise.tweenTime = 1.0F;
    rise.itemStopPointY = 2.0F;
}

}  // namespace kro::content::battle

// A gun is a pooled entity (GunComponent, MoveComponent) on the gun layer,
// which meets only the floor and the walls (guns fall when the gunman dies).
// It floats without gravity; GunnerSystem turns it (fixLocation) and its
// movement pulls it to its place in the fan. The muzzle sits at the front of
// the barrel; the rocket launcher's second renderer is the loaded rocket.
#include "content/battle/GunTemplates.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/buffs/BuffType.h"
#include "battle/buffs/Buff_MoveStop.h"
#include "battle/guns/Grenede.h"
#include "battle/guns/HandGun.h"
#include "battle/guns/RocketLauncher.h"
#include "battle/guns/ShotGun.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattleLook.h"
#include "content/battle/BattleTemplateNames.h"
#include "data/master/ItemStatus.h"
#include "framework/battle/EntityComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace kro::content::battle {
namespace {

struct GunLook {
    std::string_view name;
    platform::Vec3 size;
    platform::Rgba color;
};

void MakeGun(const GunLook& look, bool loadedRocket) {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(std::string(look.name));
    root.SetLayer(Battle::LayerDefinition::LAYERNUMBER_GUN);
    auto& body = root.AddComponent<platform::RigidBody>();
    body.SetUseGravity(false);
    body.SetDrag(6.0F);
    body.SetConstraints(platform::BodyConstraints::FreezeRotation);
    root.AddComponent<platform::BoxCollider>(look.size);
    auto& holder = root.AddComponent<Battle::EntityComponent>();
    auto& gun = holder.Emplace<Battle::GunComponent>();
    auto& move = holder.Emplace<Battle::MoveComponent>();
    move.rigidbody = &body;
    move.moveSpeed = 6.0F;
    move.fixLocation = true;
    platform::SceneObject& model =
        AddModel(root, "Model", Shape::Box, look.size, LookMaterial(std::string(look.name), look.color));
    gun.renderers.push_back(model.GetComponent<platform::MeshRenderer>());
    if (loadedRocket) {
        platform::SceneObject& rocket =
            AddModel(root, "LoadedRocket", Shape::Sphere, {0.2F, 0.2F, 0.2F},
                     LookMaterial("LoadedRocket", {0.8F, 0.2F, 0.15F, 1.0F}), {0, 0, look.size.z * 0.5F});
        rocket.SetActive(false);
        gun.renderers.push_back(rocket.GetComponent<platform::MeshRenderer>());
    }
    platform::SceneObject& muzzle = root.CreateChild("Muzzle");
    muzzle.GetTransform().localPosition = {0, 0, look.size.z * 0.5F + 0.05F};
    gun.firePoint = &muzzle.GetTransform();
}

template <class Pattern>
Pattern& Equip(kro::Common::GunStatus& gun, std::string_view gunTemplate, std::string_view bullet) {
    gun.prefabOnBattle = &TemplateLibrary::Instance().Get(gunTemplate);
    auto& pattern = gun.gunAttackFunc.Emplace<Pattern>();
    pattern.bulletPrefab = &TemplateLibrary::Instance().Get(bullet);
    pattern.interval_lookAtTarget = 0.4F;
    pattern.gunCollectOffsetRadius = 0.1F;
    return pattern;
}

// The heavier tiers of the spread and blast guns stun what they hit, holding a crowd that closes in
// while the other guns work. Short times: every hit restarts the stun, and a shotgun hits often.
struct Stun {
    std::string_view attackPattern;
    int tier;
    float seconds;
};
constexpr Stun kStuns[] = {
    {"ShotGun", 3, 0.3F},
    {"ShotGun", 4, 0.45F},
    {"Grenede", 3, 0.6F},
    {"Grenede", 4, 0.9F},
};

void GiveStun(kro::Common::GunStatus& gun, std::string_view attackPattern) {
    for (const Stun& stun : kStuns) {
        if (stun.attackPattern != attackPattern || stun.tier != gun.tier) continue;
        auto buff = std::make_shared<Battle::BuffType>();
        buff->activeTime = stun.seconds;
        buff->buffFunc.Emplace<Battle::Buff_MoveStop>();
        gun.attackStatus.takeBuffs.push_back(std::move(buff));
    }
}

// Every gun kind of the game, once: the item catalogue's attack pattern name,
// the gun that floats in battle, and the pattern it fires. A new kind is one
// more entry here; the catalogue accepts whatever this list names.
struct GunKind {
    std::string_view attackPattern;
    GunLook look;
    bool loadedRocket;
    void (*equip)(kro::Common::GunStatus& gun);
};

const std::array<GunKind, 4> kGunKinds{{
    {"HandGun",
     {names::HandGun, {0.15F, 0.2F, 0.45F}, {0.35F, 0.35F, 0.4F, 1.0F}},
     false,
     [](kro::Common::GunStatus& gun) { Equip<Battle::HandGun>(gun, names::HandGun, names::HandgunBullet); }},
    {"ShotGun",
     {names::ShotGun, {0.2F, 0.2F, 0.7F}, {0.5F, 0.3F, 0.2F, 1.0F}},
     false,
     [](kro::Common::GunStatus& gun) {
         Equip<Battle::ShotGun>(gun, names::ShotGun, names::ShotgunBullet).attackSize = 1.2F;
     }},
    {"Grenede",
     {names::Grenede, {0.3F, 0.3F, 0.5F}, {0.3F, 0.45F, 0.25F, 1.0F}},
     false,
     [](kro::Common::GunStatus& gun) {
         auto& grenade = Equip<Battle::Grenede>(gun, names::Grenede, names::Grenade);
         grenade.interval_lookAtTarget = 0.3F;
         grenade.throwPower = 3.3F;
         grenade.throwAngle = 45.0F;
     }},
    {"RocketLauncher",
     {names::RocketLauncher, {0.3F, 0.3F, 0.9F}, {0.3F, 0.35F, 0.3F, 1.0F}},
     true,
     [](kro::Common::GunStatus& gun) {
         Equip<Battle::RocketLauncher>(gun, names::RocketLauncher, names::Rocket).interval_lookAtTarget =
             0.6F;
     }},
}};

}  // namespace

void InstallGunTemplates() {
    for (const GunKind& kind : kGunKinds) MakeGun(kind.look, kind.loadedRocket);
}

std::vector<std::string> GunAttackPatterns() {
    std::vector<std::string> patterns;
    for (const GunKind& kind : kGunKinds) patterns.emplace_back(kind.attackPattern);
    return patterns;
}

void EquipGun(kro::Common::GunStatus& gun, std::string_view attackPattern) {
    InstallBattleTemplates();
    for (const GunKind& kind : kGunKinds) {
        if (kind.attackPattern != attackPattern) continue;
        kind.equip(gun);
        GiveStun(gun, attackPattern);
        return;
    }
    throw std::invalid_argument("no gun attack pattern named \"" + std::string(attackPattern) + "\"");
}

}  // namespace kro::content::battle

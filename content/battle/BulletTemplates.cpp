// Bullets are pooled entities: BulletComponent, MoveComponent and
// AttackerComponent. A plain bullet has two triggers of the same size: the
// attack trigger on its root (the contact-damage pass hears it) and the hit
// trigger on a child (its kind hears it), each with its own listener, so its
// damage lands in the frame it touches. Grenades and rockets carry their gun's
// attack status to their explosion and deal none by touch (no attack
// collider). A rocket that misses ends after kRocketLifetime seconds.
#include "content/battle/BulletTemplates.h"

#include <memory>

#include "battle/ColliderTriggerListener.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/bullets/Bullet_Grenede.h"
#include "battle/bullets/Bullet_Normal.h"
#include "battle/bullets/Bullet_RocketLauncher.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleLook.h"
#include "content/battle/BattleTemplateNames.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/LifeTimeComponent.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kro::content::battle {
namespace {

constexpr float kRocketLifetime = 6.0F;
constexpr float kGrenadeFuse = 1.6F;

struct BulletParts {
    platform::SceneObject& root;
    Battle::EntityComponent& holder;
    Battle::BulletComponent& bullet;
    Battle::MoveComponent& move;
    Battle::AttackerComponent& attacker;
    platform::RigidBody& body;
};

BulletParts MakeBullet(std::string_view name, float radius, platform::Rgba color, bool gravity) {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(std::string(name));
    auto& body = root.AddComponent<platform::RigidBody>();
    body.SetUseGravity(gravity);
    auto& holder = root.AddComponent<Battle::EntityComponent>();
    auto& bullet = holder.Emplace<Battle::BulletComponent>();
    auto& move = holder.Emplace<Battle::MoveComponent>();
    auto& attacker = holder.Emplace<Battle::AttackerComponent>();
    move.rigidbody = &body;
    move.fixLocation = true;
    platform::SceneObject& model =
        AddModel(root, "Model", Shape::Sphere, {radius * 2, radius * 2, radius * 2},
                 LookMaterial(std::string(name), color, "Unlit"));
    bullet.renderer = model.GetComponent<platform::MeshRenderer>();
    return {root, holder, bullet, move, attacker, body};
}

// The hit trigger on a child and, for bullets that damage by touch, the attack trigger on the root.
void AddTouchTriggers(BulletParts& parts, float radius, bool deals) {
    platform::SceneObject& hit = parts.root.CreateChild("Hit");
    auto& hitTrigger = hit.AddComponent<platform::SphereCollider>(radius);
    hitTrigger.SetTrigger(true);
    parts.bullet.hitCollider = &hitTrigger;
    parts.bullet.hitListener = &hit.AddComponent<Battle::ColliderTriggerListener>();
    if (!deals) {
        return;
    }
    auto& attackTrigger = parts.root.AddComponent<platform::SphereCollider>(radius);
    attackTrigger.SetTrigger(true);
    parts.attacker.attackCollider = &attackTrigger;
    parts.attacker.listener = &parts.root.AddComponent<Battle::ColliderTriggerListener>();
}

void MakePlainBullet(std::string_view name, float speed, platform::Rgba color) {
    BulletParts parts = MakeBullet(name, 0.12F, color, false);
    AddTouchTriggers(parts, 0.2F, true);
    parts.bullet.bulletType.Emplace<Battle::Bullet_Normal>().moveSpeed = speed;
}

}  // namespace

void InstallBulletTemplates() {
    MakePlainBullet(names::HandgunBullet, 30.0F, {1.0F, 0.95F, 0.5F, 1.0F});
    MakePlainBullet(names::ShotgunBullet, 25.0F, {1.0F, 0.7F, 0.3F, 1.0F});

    BulletParts grenade = MakeBullet(names::Grenade, 0.18F, {0.25F, 0.4F, 0.2F, 1.0F}, true);
    grenade.root.SetLayer(
        Battle::LayerDefinition::LAYERNUMBER_GRENADE);           // not the gunman: it leaves through him
    grenade.root.AddComponent<platform::SphereCollider>(0.18F);  // solid: it bounces and rolls
    grenade.body.SetAngularDrag(1.0F);
    auto& fuse = grenade.bullet.bulletType.Emplace<Battle::Bullet_Grenede>();
    fuse.explodeTime = kGrenadeFuse;
    fuse.explodeEffectPrefab = &TemplateLibrary::Instance().Get(names::Explosion);

    BulletParts rocket = MakeBullet(names::Rocket, 0.22F, {0.8F, 0.2F, 0.15F, 1.0F}, false);
    AddTouchTriggers(rocket, 0.3F, false);
    rocket.move.fixLocation = false;  // a rocket faces where it flies
    rocket.holder.Emplace<Battle::LifeTimeComponent>().lifetime = kRocketLifetime;
    auto& warhead = rocket.bullet.bulletType.Emplace<Battle::Bullet_RocketLauncher>();
    warhead.explodePrefab = &TemplateLibrary::Instance().Get(names::Explosion);
    warhead.accererationPower = 12.0F;
}

}  // namespace kro::content::battle

// Templates of the battle's short-lived effects: the muzzle and hit flash,
// the explosion of grenades and rockets, the heal sparkle and the pieces of
// a broken barrel. Every effect ends by its own life time.
#include "content/battle/EffectTemplates.h"

#include "battle/ColliderTriggerListener.h"
#include "battle/components/AttackerComponent.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleLook.h"
#include "content/battle/BattleTemplateNames.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/LifeTimeComponent.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace kro::content::battle {
namespace {

// Also sets the fireball's size, twice this on each axis (4 units), so one change here keeps the
// trigger sphere and the picture the same.
constexpr float kExplosionRadius = 2.0F;

// Gives the root its entity holder and the life time that ends it. The holder is returned so that
// a caller can put more components on the same entity, as the explosion does with its attacker.
Battle::EntityComponent& EffectRoot(platform::SceneObject& root, float lifetime) {
    auto& holder = root.AddComponent<Battle::EntityComponent>();
    holder.Emplace<Battle::LifeTimeComponent>().lifetime = lifetime;
    return holder;
}

// The name is used twice, for the template and for its material, so two flashes need different
// names. The size goes to all three axes, and the flash gets no collider here.
void MakeFlash(std::string_view name, float lifetime, float size, platform::Rgba color) {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(std::string(name));
    EffectRoot(root, lifetime);
    AddModel(root, "Flash", Shape::Sphere, {size, size, size},
             LookMaterial(std::string(name), color, "Unlit"));
}

void MakeExplosion() {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(std::string(names::Explosion));
    auto& holder = EffectRoot(root, 0.6F);
    auto& body = root.AddComponent<platform::RigidBody>();
    // Kinematic and without gravity, so the blast stays where it is placed instead of falling or
    // being pushed by what it overlaps.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& blast = root.AddComponent<platform::SphereCollider>(kExplosionRadius);
    // A trigger reports overlaps without shoving bodies apart.
    blast.SetTrigger(true);
    auto& listener = root.AddComponent<Battle::ColliderTriggerListener>();
    // The attacker is wired last because it points to the collider and the listener made above on
    // this same root.
    auto& attacker = holder.Emplace<Battle::AttackerComponent>();
    attacker.attackCollider = &blast;
    attacker.listener = &listener;
    AddModel(root, "Fireball", Shape::Sphere,
             {kExplosionRadius * 2, kExplosionRadius * 2, kExplosionRadius * 2},
             LookMaterial("Explosion", {1.0F, 0.55F, 0.1F, 0.8F}, "Unlit"));
}

}  // namespace

void InstallEffectTemplates() {
    MakeFlash(names::HitEffect, 0.15F, 0.35F, {1.0F, 0.9F, 0.4F, 1.0F});
    MakeFlash(names::HealEffect, 1.0F, 1.6F, {0.3F, 1.0F, 0.5F, 0.5F});
    MakeExplosion();
    platform::SceneObject& fracture = TemplateLibrary::Instance().Create(std::string(names::BarrelFracture));
    EffectRoot(fracture, 1.5F);
    // One material serves all three pieces.
    const auto wood = LookMaterial("BarrelPiece", {0.55F, 0.35F, 0.15F, 1.0F});
    // Each piece is 0.2 high with its centre at 0.1, so its underside is level with the root's
    // origin. Keep a piece's height at half its thickness when resizing it.
    AddModel(fracture, "PieceA", Shape::Box, {0.4F, 0.2F, 0.3F}, wood, {0.3F, 0.1F, 0.1F});
    AddModel(fracture, "PieceB", Shape::Box, {0.3F, 0.2F, 0.4F}, wood, {-0.2F, 0.1F, -0.3F});
    AddModel(fracture, "PieceC", Shape::Box, {0.25F, 0.2F, 0.25F}, wood, {0.0F, 0.1F, 0.35F});
}

}  // namespace kro::content::battle

/*
 * Assembles the enemy templates, the rock they throw and the ground warning shapes as ready-wired
 * object trees in the TemplateLibrary. An enemy is made in three steps: the physical tree comes
 * first, then the component list that points into that tree, and last the move and attack patterns
 * placed inside the AI component. The Body struct carries the pointers from the first step to the
 * later ones. What separates the kinds is a short spec, a few marks and the patterns. The rock has
 * to exist before the enemy that throws it, and the whole set is built once and shared through one
 * static.
 */
#include "content/battle/enemies/EnemyTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/ColliderTriggerListener.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/bullets/Bullet_ThrowableObj.h"
#include "battle/components/AttackerComponent.h"
#include "battle/components/BuffRecieverComponent.h"
#include "battle/components/BulletComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/FollowPlayer.h"
#include "battle/enemies/FollowPlayerLinear.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/enemies/RandomLinearMove.h"
#include "battle/enemies/Tackle.h"
#include "battle/items/ItemDropperComponent.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleLook.h"
#include "content/battle/HitFlash.h"
#include "content/battle/enemies/EnemyLook.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/LifeTimeComponent.h"
#include "platform/animation/AnimationController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::content {

namespace {

using Battle::LayerDefinition;

// A namespace-scope string is filled during static initialisation, whose order between source
// files is not fixed, so the builders should run only after that, not from another file's static
// initialiser.
const std::string kCharacterTag{Battle::TagDefinition::TAGNAME_CHARACTER};

// What an enemy kind is beyond the enemy sheet: hit points, move speed and
// touch damage (which the swipe copies) come from the sheet alone, so the
// template leaves them at zero until the catalogue applies its row.
struct KindSpec {
    // Becomes the name of the template in the TemplateLibrary.
    const char* name;
    std::shared_ptr<platform::Mesh> mesh;
    // Uniform scale of the root, so it also stretches the offsets of the children and marks below
    // it.
    float scale;
    int attackPower;  // the AI's own attack values (the thrown rock's)
    // Copied unchanged into the AI component, next to the attack values.
    float intervalOfNextAttack;
};

// The parts every enemy has, ready to be listed in its component list.
struct Body {
    // These are plain pointers into the tree that BuildBody creates and own nothing. BuildBody
    // sets every one of them before it returns, which is why the functions that take a Body use
    // them without a null check.
    platform::SceneObject* root = nullptr;
    platform::NavAgent* agent = nullptr;
    platform::AnimationController* animator = nullptr;
    platform::RigidBody* rigidbody = nullptr;
    platform::SkinnedMeshRenderer* renderer = nullptr;
    // Sits 0.9 above the root, so whatever hangs from it is placed relative to the middle of the
    // body and not to the feet.
    platform::SceneObject* visual = nullptr;
    platform::Collider* damageCollider = nullptr;
    Battle::ColliderTriggerListener* damageListener = nullptr;
    platform::Collider* touchCollider = nullptr;
    Battle::ColliderTriggerListener* touchListener = nullptr;
};

// A child of an enemy, tagged like it so that its attacks never hurt its own side.
platform::SceneObject& Part(platform::SceneObject& parent, const char* name, int layer,
                            platform::Vec3 position) {
    platform::SceneObject& part = parent.CreateChild(name);
    part.tag = kCharacterTag;
    part.SetLayer(layer);
    // The position is in the parent's space and grows with its scale: a part at height 0.9 is 0.9
    // above the feet of a scale 1 enemy, but 1.8 above those of the boss at scale 2.
    part.GetTransform().localPosition = position;
    return part;
}

// Creates the object tree and its physics, but no game components; ListComponents has to follow
// with the returned Body before the template has an AI.
Body BuildBody(const KindSpec& kind) {
    const EnemyLook& look = EnemyLooks();
    Body body;
    platform::SceneObject& root = TemplateLibrary::Instance().Create(kind.name);
    body.root = &root;
    root.tag = kCharacterTag;
    root.SetLayer(LayerDefinition::LAYERNUMBER_BATTLEDEFAULT);
    root.GetTransform().localScale = {kind.scale, kind.scale, kind.scale};

    body.rigidbody = &root.AddComponent<platform::RigidBody>();
    // Without this, contacts could tip the capsule over; the enemy has to stay upright while it is
    // pushed around.
    body.rigidbody->SetConstraints(platform::BodyConstraints::FreezeRotation);
    body.rigidbody->SetDrag(1.0F);
    auto& solid = root.AddComponent<platform::CapsuleCollider>(0.45F, 1.8F);
    // Raising the centre by half of the 1.8 height puts the lower end of the capsule at the root's
    // origin, so the root's position is where the enemy stands.
    solid.SetCenter({0, 0.9F, 0});
    // The move patterns give the agent the MoveComponent's speed when they start.
    body.agent = &root.AddComponent<platform::NavAgent>();
    body.animator = &root.AddComponent<platform::AnimationController>(look.controller);
    root.AddComponent<Battle::ColliderTriggerListener>();

    body.visual = &Part(root, "Visual", LayerDefinition::LAYERNUMBER_BATTLEDEFAULT, {0, 0.9F, 0});
    body.renderer = &body.visual->AddComponent<platform::SkinnedMeshRenderer>();
    body.renderer->sharedMesh = kind.mesh;
    // The vector is indexed by tier number - 1, so this is the material of tier 1. front() on an
    // empty vector is undefined, so the look must supply at least one tier material.
    body.renderer->SetSharedMaterial(look.tierMaterials.front());

    platform::SceneObject& damage =
        Part(root, "DamageCollider", LayerDefinition::LAYERNUMBER_BATTLEDEFAULT, {0, 0.9F, 0});
    // Slightly wider than the solid capsule (0.55 against 0.45), so an overlap with it begins
    // before something is stopped by the solid body.
    auto& damageCollider = damage.AddComponent<platform::CapsuleCollider>(0.55F, 2.0F);
    damageCollider.SetTrigger(true);
    body.damageCollider = &damageCollider;
    body.damageListener = &damage.AddComponent<Battle::ColliderTriggerListener>();

    platform::SceneObject& touch =
        Part(root, "TouchAttack", LayerDefinition::LAYERNUMBER_CHARACTER, {0, 0.9F, 0});
    auto& touchCollider = touch.AddComponent<platform::SphereCollider>(0.6F);
    touchCollider.SetTrigger(true);
    body.touchCollider = &touchCollider;
    body.touchListener = &touch.AddComponent<Battle::ColliderTriggerListener>();
    return body;
}

kro::Common::AttackStatus Attack(int power) {
    // The critical values are the same for every attack status built here, so the kinds differ by
    // power only.
    kro::Common::AttackStatus status;
    status.power = power;
    status.criticalRate = 0.05F;
    status.criticalPower = 1.5F;
    return status;
}

// The component list in the fixed layout; the patterns go into the AI first.
Battle::AIInputComponent& ListComponents(const KindSpec& kind, const Body& body) {
    auto& holder = body.root->AddComponent<Battle::EntityComponent>();
    // The order of the Emplace calls is the index in the list, from the AI at 0 to the buff
    // receiver at 6. Putting a new component between them would shift the ones the tier
    // application reads by position, so add it at the end. The returned reference is used after
    // the later calls, which relies on the holder keeping a component at its address as it grows.
    auto& ai = holder.Emplace<Battle::AIInputComponent>();
    ai.navMeshAgent = body.agent;
    ai.attackStatus = Attack(kind.attackPower);
    ai.intervalOfNextAttack = kind.intervalOfNextAttack;

    auto& hp = holder.Emplace<Battle::HitpointComponent>();
    hp.characterRenderer = body.renderer;
    hp.damageRecieveCollider = body.damageCollider;
    hp.damageRecieveListener = body.damageListener;
    // Tied to the length of the hit flash, so changing that constant changes this interval as
    // well.
    hp.damageApplyInterval = battle::kEnemyHitFlashSeconds;

    auto& move = holder.Emplace<Battle::MoveComponent>();
    move.rigidbody = body.rigidbody;

    auto& human = holder.Emplace<Battle::HumanComponent>();
    human.animator = body.animator;
    // Only the body's renderer is listed. The marks are left out, and that is what keeps their
    // colours when a tier material is applied.
    human.renderers = {body.renderer};
    human.rendererRoot = body.visual;
    // Must stay the same material that BuildBody put on the renderer.
    human.initMat = EnemyLooks().tierMaterials.front();

    // Left at its defaults here. InstallItemTemplates later looks it up by type to set how items
    // leave the body, and throws a logic_error if a template lacks it.
    holder.Emplace<Battle::ItemDropperComponent>();

    auto& touch = holder.Emplace<Battle::AttackerComponent>();
    // The kind's attackPower goes to the AI alone, so changing that number does not alter touch
    // damage.
    touch.attackStatus = Attack(0);
    touch.attackCollider = body.touchCollider;
    touch.listener = body.touchListener;

    holder.Emplace<Battle::BuffRecieverComponent>();  // stunning guns freeze it
    return ai;
}

// The swipe: a hit collider in front of the enemy, its own entity.
Battle::MotionAttack& AddSwipe(Battle::AIInputComponent& ai, const Body& body, float reach) {
    platform::SceneObject& swipe =
        Part(*body.root, "SwipeCollider", LayerDefinition::LAYERNUMBER_CHARACTER, {0, 0.9F, 0.9F});
    // With its centre 0.9 ahead and a radius of 0.8, the sphere covers 0.1 to 1.7 in front of the
    // enemy, in the root's own units.
    auto& collider = swipe.AddComponent<platform::SphereCollider>(0.8F);
    collider.SetTrigger(true);
    auto& listener = swipe.AddComponent<Battle::ColliderTriggerListener>();
    auto& holder = swipe.AddComponent<Battle::EntityComponent>();
    auto& attacker = holder.Emplace<Battle::AttackerComponent>();
    attacker.attackCollider = &collider;
    attacker.listener = &listener;

    // emplace_back opens a new slot and Emplace chooses the pattern type in it, so the order in
    // which attacks are added is their order in the AI's list.
    auto& attack = ai.attackPattern.emplace_back().Emplace<Battle::MotionAttack>();
    attack.attackStartDistance = reach;
    attack.animator = body.animator;
    // Despite the field's name this takes the swipe's EntityComponent, not its sphere. That is why
    // the swipe has a holder of its own, apart from the one on the root.
    attack.attackCollider = &holder;
    attack.attackCollisionAppearTime = 0.35F;
    attack.attackCollisionDisappearTime = 0.2F;
    attack.attackEndWaitTime = 0.45F;
    return attack;
}

// A kind's mark on its body, in the kind's own colour: the tier recolours the body, never the mark.
void AddMark(const Body& body, const char* name, battle::Shape shape, platform::Vec3 size,
             platform::Rgba colour, platform::Vec3 position) {
    // Positions count from Visual, so the chaser's head at 1.15 ends up at 0.9 + 1.15 = 2.05 above
    // the ground. The name serves both the object and its material, so marks that share a name
    // should share a colour too.
    battle::AddModel(*body.visual, name, shape, size, battle::LookMaterial(name, colour), position);
}

platform::SceneObject* BuildChaser() {
    // The values are positional: scale 1, AI attack power 8, attack interval 1.2.
    const KindSpec kind{"Enemy_Chaser", EnemyLooks().chaserMesh, 1.0F, 8, 1.2F};
    const Body body = BuildBody(kind);
    AddMark(body, "ChaserHead", battle::Shape::Sphere, {0.7F, 0.7F, 0.7F}, {1.0F, 0.55F, 0.1F, 1.0F},
            {0, 1.15F, 0});
    auto& ai = ListComponents(kind, body);
    auto& follow = ai.movePattern.Emplace<Battle::FollowPlayer>();
    follow.updateSpan = 0.5F;
    // Kept below the swipe's reach of 2.0; with a larger stop distance the chaser could halt too
    // far away to start its attack.
    follow.stopDistance = 1.0F;
    AddSwipe(ai, body, 2.0F);
    return body.root;
}

platform::SceneObject* BuildThrower(const platform::SceneObject& rock) {
    const KindSpec kind{"Enemy_Thrower", EnemyLooks().throwerMesh, 1.0F, 10, 2.0F};
    const Body body = BuildBody(kind);
    AddMark(body, "ThrowerHat", battle::Shape::Cylinder, {0.9F, 0.25F, 0.9F}, {0.6F, 0.25F, 0.95F, 1.0F},
            {0, 1.1F, 0});
    AddMark(body, "ThrowerHatTop", battle::Shape::Cylinder, {0.45F, 0.5F, 0.45F}, {0.6F, 0.25F, 0.95F, 1.0F},
            {0, 1.45F, 0});
    auto& ai = ListComponents(kind, body);
    auto& legs = ai.movePattern.Emplace<Battle::FollowPlayerLinear>();
    legs.moveSpeed = 3.0F;
    legs.moveInterval = 1.5F;
    legs.positionTargetError = 2.0F;
    legs.overMovePower = 0.6F;  // stops short of the player: it fights from range
    // Hangs from the root and not from Visual, so its height of 2.4 is measured from the ground.
    platform::SceneObject& hold =
        Part(*body.root, "HoldPoint", LayerDefinition::LAYERNUMBER_BATTLEDEFAULT, {0, 2.4F, 0.3F});
    auto& attack = ai.attackPattern.emplace_back().Emplace<Battle::ObjectThrow>();
    attack.attackStartDistance = 9.0F;
    attack.attackEndTime = 4.0F;
    attack.objectHoldPoint = &hold.GetTransform();
    // Stores the address of the rock template itself, so that template has to stay alive as long
    // as the thrower is in use.
    attack.throwObjectPrefab = &rock;
    attack.throwAngle = 50.0F;
    return body.root;
}

Battle::Tackle& AddTackle(Battle::AIInputComponent& ai, float reach, float range, float speed) {
    auto& tackle = ai.attackPattern.emplace_back().Emplace<Battle::Tackle>();
    tackle.attackStartDistance = reach;
    tackle.prepareTime = 1.2F;
    // Should not be shorter than the start distance, or the dash ends before the spot the player
    // was in. The charger starts within 7 and dashes 8, which leaves at least 1 to spare.
    tackle.tackleRange = range;
    tackle.tackleSpeed = speed;
    return tackle;
}

platform::SceneObject* BuildCharger() {
    const KindSpec kind{"Enemy_Charger", EnemyLooks().chargerMesh, 1.0F, 14, 2.5F};
    const Body body = BuildBody(kind);
    // Two horns mirrored about the middle, sharing one name and one colour.
    for (const float side : {-0.45F, 0.45F}) {
        AddMark(body, "ChargerHorn", battle::Shape::Box, {0.18F, 0.18F, 0.9F}, {1.0F, 0.9F, 0.3F, 1.0F},
                {side, 0.75F, 0.9F});
    }
    auto& ai = ListComponents(kind, body);
    ai.movePattern.Emplace<Battle::RandomLinearMove>().updateSpan = 4.0F;
    AddTackle(ai, 7.0F, 8.0F, 12.0F);
    return body.root;
}

platform::SceneObject* BuildBoss() {
    // At scale 2 the crown sits at (0.9 + 1.2) * 2 = 4.2 above the ground, although its own offset
    // is only 1.2.
    const KindSpec kind{"Enemy_Boss", EnemyLooks().bossMesh, 2.0F, 25, 1.5F};
    const Body body = BuildBody(kind);
    AddMark(body, "BossCrown", battle::Shape::Cylinder, {1.1F, 0.25F, 1.1F}, {1.0F, 0.8F, 0.1F, 1.0F},
            {0, 1.2F, 0});
    for (const float x : {-0.4F, 0.0F, 0.4F}) {
        AddMark(body, "BossCrownSpike", battle::Shape::Box, {0.18F, 0.4F, 0.18F}, {1.0F, 0.8F, 0.1F, 1.0F},
                {x, 1.45F, 0});
    }
    auto& ai = ListComponents(kind, body);
    auto& follow = ai.movePattern.Emplace<Battle::FollowPlayer>();
    follow.updateSpan = 0.5F;
    follow.stopDistance = 1.5F;
    // Reaches are in units at scale 1; the boss's size doubles them. The list is
    // used from its second entry on: swipe first, then the tackle.
    AddTackle(ai, 4.0F, 6.0F, 11.0F);
    // The tackle is already at index 0, so this lands at index 1; swapping the two calls changes
    // which attack the boss opens with.
    AddSwipe(ai, body, 1.6F);
    return body.root;
}

platform::SceneObject* BuildThrownRock() {
    const EnemyLook& look = EnemyLooks();
    platform::SceneObject& root = TemplateLibrary::Instance().Create("ThrownRock");
    auto& rigidbody = root.AddComponent<platform::RigidBody>();
    rigidbody.SetMass(1.0F);  // the throw is an impulse that must equal the launch velocity
    root.AddComponent<platform::SphereCollider>(0.3F);
    auto& listener = root.AddComponent<Battle::ColliderTriggerListener>();
    root.AddComponent<platform::MeshRenderer>(look.rockMesh, look.rockMaterial);
    platform::SceneObject& hit = root.CreateChild("Hit");
    // Larger than the solid sphere (0.45 against 0.3), so a hit can register before the rock
    // bounces off its target.
    auto& hitCollider = hit.AddComponent<platform::SphereCollider>(0.45F);
    hitCollider.SetTrigger(true);

    auto& holder = root.AddComponent<Battle::EntityComponent>();
    auto& bullet = holder.Emplace<Battle::BulletComponent>();
    bullet.hitCollider = &hitCollider;
    bullet.hitListener = &listener;
    // The rock is not removed by a hit and goes on as a physical body.
    bullet.bulletType.Emplace<Battle::Bullet_ThrowableObj>().isRemoveOnHit = false;
    holder.Emplace<Battle::MoveComponent>().rigidbody = &rigidbody;
    auto& attacker = holder.Emplace<Battle::AttackerComponent>();
    // The attacker shares its collider and listener with the bullet above, so both react to the
    // same overlaps. Its power is not set here, because the rock's damage comes from the attack
    // values of the thrower's AI.
    attacker.attackCollider = &hitCollider;
    attacker.listener = &listener;
    return &root;
}

// A flat warning shape on the ground; the attack that shows it sets its life time.
platform::SceneObject* BuildPredictEffect(const char* name, std::shared_ptr<platform::Mesh> mesh) {
    platform::SceneObject& root = TemplateLibrary::Instance().Create(name);
    root.SetLayer(LayerDefinition::LAYERNUMBER_EFFECT);
    platform::SceneObject& shape = root.CreateChild("Shape");
    // Lifted a little so that the flat shape does not flicker against the floor at the same
    // height.
    shape.GetTransform().localPosition = {0, 0.03F, 0};
    shape.AddComponent<platform::MeshRenderer>(
        std::move(mesh), platform::Material::Create("Unlit", {0.95F, 0.15F, 0.1F, 0.45F}));
    root.AddComponent<Battle::EntityComponent>().Emplace<Battle::LifeTimeComponent>();
    return &root;
}

EnemyTemplates Build() {
    EnemyTemplates templates;
    // Comes first because BuildThrower takes a reference to the finished rock.
    templates.thrownRock = BuildThrownRock();
    templates.chaser = BuildChaser();
    templates.thrower = BuildThrower(*templates.thrownRock);
    templates.charger = BuildCharger();
    templates.boss = BuildBoss();
    // The circle of radius 0.5 and the box below both measure 1 across, so a scale factor equals
    // the size on the ground: scaled by 3, either one is 3 wide.
    templates.predictCircle =
        BuildPredictEffect("AttackPredictCircle", platform::MeshPrimitives::Circle(0.5F));
    templates.predictBox =
        BuildPredictEffect("AttackPredictBox", platform::MeshPrimitives::Box({1.0F, 0.02F, 1.0F}));
    return templates;
}

}  // namespace

const EnemyTemplates& BuildEnemyTemplates() {
    // A local static is initialised once, even when several threads arrive together. The struct is
    // const but the objects it points to are not, so a change made through it, such as the item
    // drops, reaches everyone who uses the templates.
    static const EnemyTemplates templates = Build();
    return templates;
}

}  // namespace kro::content

// The player stands on the player layer, tagged "Player". His solid capsule
// keeps him on the floor and against walls; a slightly larger trigger
// capsule is the only collider attacks land through. It sits on a child of
// its own layer, and his collector and range sphere on the sensor layer,
// because his shots take his layer: they must meet none of his colliders. A
// high linear drag brings a released player to rest in a few frames. The
// gun carry point sits behind him, so the fan of resting guns trails him;
// the range sphere's centre (1.5 above his feet) is the guns' height. The
// range sphere takes part in no contact (disabled): only its centre is read.
// His body is a skinned renderer under his own animation controller, as the
// enemies' are, so that his death plays the fall and greys him out too.
#include "content/battle/BattlePlayer.h"

#include "battle/ColliderTriggerListener.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/ui/DotLineCircle.h"
#include "content/battle/BattleLook.h"
#include "data/master/ResourcesData.h"
#include "framework/battle/EntityComponent.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationControllerData.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::content::battle {
namespace {

constexpr float kMoveSpeed = 5.0F;
constexpr float kPlayerInvincibility = 0.6F;
constexpr float kPickupRadius = 1.8F;

constexpr std::string_view kBodyName = "Body";
constexpr platform::Vec3 kBodyStanding{0, 0.9F, 0};
constexpr platform::Vec3 kBodyLying{0, 0.4F, 0};  // the body's radius above the floor
constexpr float kFallTime = 0.6F;                 // seconds

// Walking reads "MoveSpeed"; "Dying" tips the body over backwards onto the
// floor and keeps it there until the fallen player is taken away.
std::shared_ptr<const platform::AnimationControllerData> PlayerController() {
    static const std::shared_ptr<const platform::AnimationControllerData> data = [] {
        auto fall = std::make_shared<platform::AnimationClip>();
        fall->name = "PlayerDying";
        fall->length = kFallTime;
        fall->loop = false;
        fall->tracks.push_back(
            {std::string(kBodyName),
             {{0, kBodyStanding}, {kFallTime, kBodyLying}},
             {{0, platform::Quat(1, 0, 0, 0)}, {kFallTime, platform::EulerDegrees(-90, 0, 0)}},
             {}});
        platform::AnimationStateData walk;
        walk.name = "Idle & Move";
        platform::AnimationStateData dying;
        dying.name = "Dying";
        dying.loop = false;
        dying.clip = std::move(fall);
        platform::AnimationLayerData layer;
        layer.states = {walk, dying};
        layer.defaultState = walk.name;
        auto made = std::make_shared<platform::AnimationControllerData>();
        made->name = "PlayerController";
        made->parameters = {{"MoveSpeed", platform::AnimationParameterType::Float, 0.0F}};
        made->layers = {layer};
        return std::shared_ptr<const platform::AnimationControllerData>(std::move(made));
    }();
    return data;
}

// The range circles' ground disk is wider than the longest range a gun reaches with range buffs, so
// that its dotted ring is never cut off; the disk itself is clear, only the ring's dots show.
constexpr float kRangeDiskDiameter = 60.0F;
constexpr float kRangeDotRadius = 0.08F;
constexpr float kRangeDotSpacing = 0.45F;

std::shared_ptr<platform::Material> RangeRingMaterial(std::string_view name, platform::Rgba color) {
    auto material = LookMaterial(name, color, "Unlit");
    material->shading = platform::ShadingKind::DottedRing;
    material->dottedRing.radiusProperty = Battle::DotLineCircle::PROPID_RANGE;
    material->dottedRing.centreProperty = Battle::DotLineCircle::PROPID_CENTERPOSITION;
    material->dottedRing.dotRadius = kRangeDotRadius;
    material->dottedRing.dotSpacing = kRangeDotSpacing;
    return material;
}

Battle::DotLineCircle& AddRangeCircle(platform::SceneObject& player, std::string_view name,
                                      platform::Rgba color) {
    platform::SceneObject& circle = AddModel(player, name, Shape::Circle, platform::Vec3(kRangeDiskDiameter),
                                             RangeRingMaterial(name, color), {0, 0.02F, 0});
    auto& dots = circle.AddComponent<Battle::DotLineCircle>();
    dots.circleRenderer = circle.GetComponent<platform::MeshRenderer>();
    return dots;
}

}  // namespace

std::unique_ptr<platform::SceneObject> MakePlayer(kro::Battle::CommonBar* hpBar) {
    auto player = platform::SceneObject::CreateDetached("Player");
    player->tag = std::string(Battle::TagDefinition::TAGNAME_PLAYER);
    player->SetLayer(Battle::LayerDefinition::LAYERNUMBER_PLAYER);
    auto& body = player->AddComponent<platform::RigidBody>();
    body.SetConstraints(platform::BodyConstraints::FreezeRotation);
    body.SetDrag(8.0F);
    auto& capsule = player->AddComponent<platform::CapsuleCollider>(0.4F, 1.8F);
    capsule.SetCenter({0, 0.9F, 0});
    platform::SceneObject& damageObject = player->CreateChild("DamageCollider");
    damageObject.tag = player->tag;
    damageObject.SetLayer(Battle::LayerDefinition::LAYERNUMBER_PLAYERDAMAGE);
    auto& damage = damageObject.AddComponent<platform::CapsuleCollider>(0.5F, 1.9F);
    damage.SetCenter({0, 0.95F, 0});
    damage.SetTrigger(true);
    auto& listener = damageObject.AddComponent<Battle::ColliderTriggerListener>();

    const auto material = LookMaterial("Player", {0.25F, 0.45F, 0.85F, 1.0F});
    platform::SceneObject& model = player->CreateChild(std::string(kBodyName));
    model.GetTransform().localPosition = kBodyStanding;
    auto& bodyRenderer = model.AddComponent<platform::SkinnedMeshRenderer>();
    bodyRenderer.sharedMesh = platform::MeshPrimitives::Cylinder(0.4F, 1.8F, 12);
    bodyRenderer.SetSharedMaterial(material);
    platform::SceneObject& carry = player->CreateChild("GunCarryPoint");
    carry.GetTransform().localPosition = {0, 1.5F, -1.2F};
    platform::SceneObject& range = player->CreateChild("GunsRange");
    range.SetLayer(Battle::LayerDefinition::LAYERNUMBER_PLAYERSENSOR);
    auto& rangeSphere = range.AddComponent<platform::SphereCollider>(0.5F);
    rangeSphere.SetTrigger(true);
    rangeSphere.SetCenter({0, 1.5F, 0});
    rangeSphere.SetEnabled(false);
    auto& rangeListener = range.AddComponent<Battle::ColliderTriggerListener>();
    platform::SceneObject& collector = player->CreateChild("ItemCollector");
    collector.SetLayer(Battle::LayerDefinition::LAYERNUMBER_PLAYERSENSOR);
    auto& collectorSphere = collector.AddComponent<platform::SphereCollider>(kPickupRadius);
    collectorSphere.SetTrigger(true);
    collectorSphere.SetCenter({0, 0.9F, 0});
    auto& collectorListener = collector.AddComponent<Battle::ColliderTriggerListener>();

    auto& holder = player->AddComponent<Battle::EntityComponent>();
    holder.Emplace<Battle::PlayerInputComponent>();
    auto& human = holder.Emplace<Battle::HumanComponent>();
    human.animator = &player->AddComponent<platform::AnimationController>(PlayerController());
    human.renderers = {&bodyRenderer};
    human.rendererRoot = &model;
    human.initMat = material;
    holder.Emplace<Battle::CameraFollowerComponent>();
    auto& move = holder.Emplace<Battle::MoveComponent>();
    move.moveSpeed = kMoveSpeed;
    move.rigidbody = &body;
    auto& gunman = holder.Emplace<Battle::GunmanComponent>();
    gunman.gunCarryPoint = &carry.GetTransform();
    gunman.gunsMovebleRange = &rangeSphere;
    gunman.listener = &rangeListener;
    gunman.minRangeCircle = &AddRangeCircle(*player, "MinRangeCircle", {1.0F, 1.0F, 1.0F, 0.7F});
    gunman.maxRangeCircle = &AddRangeCircle(*player, "MaxRangeCircle", {1.0F, 0.8F, 0.3F, 0.8F});
    auto& hitpoint = holder.Emplace<Battle::HitpointComponent>();
    hitpoint.characterRenderer = &bodyRenderer;
    hitpoint.damageRecieveCollider = &damage;
    hitpoint.damageRecieveListener = &listener;
    hitpoint.maxHP = kro::Common::ResourcesData::kPlayerHitPoints;
    hitpoint.damageApplyInterval = kPlayerInvincibility;
    hitpoint.showHPGauge = true;
    hitpoint.hpBar = hpBar;
    holder.Emplace<Battle::BuffRecieverComponent>();
    auto& items = holder.Emplace<Battle::ItemCollectorComponent>();
    items.itemGetCollider = &collectorSphere;
    items.itemGetListener = &collectorListener;
    return player;
}

}  // namespace kro::content::battle

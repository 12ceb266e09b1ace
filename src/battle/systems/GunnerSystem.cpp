/*
 * Setup turns stock entries into pooled guns and attachment totals, then hands the totals to the
 * guns collected in builtGuns. After that GunIterate drives each gun by its state: Reloading turns
 * to Holding, Holding turns to Attack once the wait is over and a target exists, and Attack is
 * left alone until the state is changed elsewhere. ResetGunsTarget runs beside this cycle from
 * onDead and replaces only the target.
 */
#include "battle/systems/GunnerSystem.h"

#include <algorithm>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/guns/AGunAttackFunction.h"
#include "battle/guns/GunFormation.h"
#include "battle/ui/DotLineCircle.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveData.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {

void GunnerSystem::SetupEvents() {
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { ResetGunsTarget(hitpoint); });
}

void GunnerSystem::SystemSetupBeforeStart() {
    Tessel::Entity* gunmanEntity = entityManager->GetFirst<GunnerGroup>();
    if (gunmanEntity == nullptr) {
        return;
    }
    GunmanComponent& gunman = *gunmanEntity->GetComponent<GunmanComponent>();
    const auto& stock = SaveDataOf().mainGame.stockWeaponDatas;
    const auto statuses = ResourcesDataOf().itemStatuses();
    kro::Common::AttachmentDataToGun toGun;
    kro::Common::AttachmentDataToPlayer toPlayer;
    const int entryCount = static_cast<int>(stock.size());
    // The index runs over the whole stock, and entryCount includes attachments and unknown IDs.
    // With three entries and an attachment in the middle, the guns get places 0 and 2 of 3, and
    // place 1 stays unused.
    for (int i = 0; i < entryCount; ++i) {
        const int weaponID = stock[static_cast<std::size_t>(i)].weaponID;
        const auto found = std::find_if(statuses.begin(), statuses.end(), [weaponID](const auto& status) {
            return status && status->ID == weaponID;
        });
        // An ID without a status is skipped, so a stale entry in the save costs only its own
        // place.
        if (found == statuses.end()) {
            continue;
        }
        if (const auto* attachment = dynamic_cast<const kro::Common::AttachmentStatus*>(found->get())) {
            // Attachments are only summed here and handed out after the loop, so one listed after
            // a gun still reaches it. Owning the same attachment twice adds its bonus twice.
            toGun = toGun + attachment->dataToGun;
            toPlayer = toPlayer + attachment->dataToPlayer;
        } else if (const auto* gunStatus = dynamic_cast<const kro::Common::GunStatus*>(found->get())) {
            SetupGun(*gunStatus, gunman, i, entryCount);
        }
    }
    if (gunman.listener != nullptr) {
        gunman.listener->owner = gunmanEntity;
    }
    // Starting from the extremes lets the first gun replace both values: guns with ranges 6 and 9
    // give circles of 6 and 9.
    float minRange = kNoGunMinRange;
    float maxRange = kNoGunMaxRange;
    for (GunComponent* gun : builtGuns) {
        gun->attachmentApplyInfo = toGun;
        minRange = std::min(minRange, gun->gunStatus->attackRange);
        maxRange = std::max(maxRange, gun->gunStatus->attackRange);
    }
    if (auto* move = gunmanEntity->GetComponent<MoveComponent>()) {
        move->moveSpeed += toPlayer.moveSpeed;
    }
    if (gunman.minRangeCircle != nullptr) {
        gunman.minRangeCircle->range = minRange;
    }
    if (gunman.maxRangeCircle != nullptr) {
        gunman.maxRangeCircle->range = maxRange;
    }
}

void GunnerSystem::SetupGun(const kro::Common::GunStatus& gunStatus, GunmanComponent& gunman,
                            int holdedGunIndex, int entryCount) {
    if (gunStatus.prefabOnBattle == nullptr) {
        return;
    }
    const auto* holder = gunStatus.prefabOnBattle->GetComponent<EntityComponent>();
    if (holder == nullptr) {
        return;
    }
    Tessel::Entity& entity = gameFunction->onSpawnEntityFromPool(*holder);
    auto* gun = entity.GetComponent<GunComponent>();
    if (gun == nullptr) {
        return;
    }
    // Set before onSpawnedEntity so that its handlers find the status. The holder, the resting
    // place and the attachment bonuses are filled in later and cannot be read from that event. The
    // gun keeps a pointer, so the status must outlive it.
    gun->gunStatus = &gunStatus;
    gameEvent->onSpawnedEntity.Raise(entity);
    gunman.handleGuns.push_back({gun, entity.gameObject->GetComponent<EntityComponent>()});
    gun->holdedGunman = &gunman;
    gun->holdedGunmanEC = gunman.owner()->gameObject->GetComponent<EntityComponent>();

    const BattleResources& resources = Resources();
    const float restHeight = gunman.gunsMovebleRange != nullptr ? gunman.gunsMovebleRange->Center().y : 0.0F;
    const platform::Vec3 carry =
        gunman.gunCarryPoint != nullptr ? gunman.gunCarryPoint->localPosition : platform::Vec3{0, 0, 0};
    // The place is stored in the gunman's local space and converted to world space when used, so
    // the fan turns and moves with him. The half angle is configured in degrees, hence the
    // conversion.
    gun->gunCollectLocalPos =
        GunFormation::RestingLocalPosition(carry, GunFormation::FanFraction(holdedGunIndex, entryCount),
                                           glm::radians(resources.gunCollectFanShapedHalfAngle),
                                           resources.gunCollectFanShapedRadius, restHeight);
    // Guns appear in their place in the fan rather than flying in from wherever the pool left them.
    entity.transform->SetPosition(gunman.owner()->transform->TransformPoint(gun->gunCollectLocalPos));
    TintGun(*gun, GUN_DISACTIVATE_COLOR);
    builtGuns.push_back(gun);
}

void GunnerSystem::TintGun(GunComponent& gun, const platform::Rgba& color) {
    for (platform::Renderer* renderer : gun.renderers) {
        if (renderer == nullptr) {
            continue;
        }
        // The current block is read first so that setting the colour keeps the renderer's other
        // properties. tintBlock is a shared scratch buffer whose content means nothing between
        // calls.
        renderer->GetPropertyBlock(tintBlock);
        tintBlock.SetColor(PROPID_GUNCOLOR, color);
        renderer->SetPropertyBlock(tintBlock);
    }
}

void GunnerSystem::OnUpdate(float deltaTime) {
    // After the player's death this also stops the steering, which would otherwise keep pulling
    // the fallen guns back to the fan.
    if (!gameStat->playable) {
        return;
    }
    entityManager->Foreach<GunGroup>([this](GunGroup& group, float dt) { GunIterate(group, dt); }, deltaTime);
}

void GunnerSystem::GunIterate(GunGroup& group, float deltaTime) {
    GunComponent* gun = group.data1;
    if (gun == nullptr || gun->holdedGunman == nullptr || gun->gunStatus == nullptr) {
        return;
    }
    // The reload counter stands still during an attack, so the wait begins only when the attack is
    // over.
    if (gun->state == GunComponent::State::Attack) {
        return;
    }
    if (gun->state == GunComponent::State::Reloading) {
        TintGun(*gun, GUN_DISACTIVATE_COLOR);
        gun->state = GunComponent::State::Holding;
    }
    MoveComponent* move = group.data2;
    gun->stateChangeCounter += deltaTime;
    // With the wait over but no enemy found, the counter is not reset. The gun goes on floating,
    // asks again each frame and fires as soon as a target appears.
    if (gun->stateChangeCounter >= gun->stateChangeTime) {
        if (HitpointComponent* target = gameStat->GetMostNearByEnemy(*systemBaseItems, *gun)) {
            const kro::Common::GunStatus& status = *gun->gunStatus;
            gun->stateChangeCounter = 0.0F;
            // This is the wait after the coming attack. An interval of 2.0, a random value of 0.5
            // with power 0.4 and a reload bonus of 0.3 give 2.0 + 0.2 - 0.3 = 1.9 seconds. The
            // random part keeps equal guns from firing in step; a result of zero or less means no
            // wait.
            gun->stateChangeTime = status.reloadInterval +
                                   platform::Random::Value() * Resources().gunReloadIntervalRandomizePower -
                                   gun->attachmentApplyInfo.reload;
            gun->remainBulletCount = status.revolverSize + gun->attachmentApplyInfo.revolverSize;
            gun->state = GunComponent::State::Attack;
            gun->targetEnemy = target;
            if (move != nullptr) {
                // The return below skips the steering, so the last pull toward the fan must be
                // cleared or it would stay in the component during the attack.
                move->direction = {0, 0, 0};
                if (move->rigidbody != nullptr) {
                    move->rigidbody->SetKinematic(true);
                }
            }
            TintGun(*gun, kGunActivateColor);
            // Called last because the pattern gets only the gun and reads its state from there:
            // target, bullet count and Attack must already be in place.
            if (const AGunAttackFunction* pattern = status.gunAttackFunc.Item()) {
                pattern->Attack(*systemBaseItems, *gun);
            }
            return;
        }
    }
    const platform::Transform& gunman = *gun->holdedGunman->owner()->transform;
    platform::Transform& transform = *gun->owner()->transform;
    if (move != nullptr) {
        // The offset is not normalised, so the pull weakens as the gun nears its place and
        // vanishes on arrival.
        move->direction = gunman.TransformPoint(gun->gunCollectLocalPos) - transform.Position();
    }
    const platform::Quat resting = gunman.Rotation() * Resources().gunHoldingOffsetRot;
    // A frame of 0.02 s turns the gun 0.1 of the remaining way. From 0.2 s on the clamp holds the
    // fraction at 1, so it never turns past the resting rotation.
    transform.SetRotation(glm::slerp(transform.Rotation(), resting,
                                     std::clamp(deltaTime * gunHoldingFixSpeedPower, 0.0F, 1.0F)));
}

void GunnerSystem::ResetGunsTarget(HitpointComponent& hitpoint) {
    entityManager->Foreach<GunGroup>([this, &hitpoint](GunGroup& group) {
        GunComponent* gun = group.data1;
        if (gun == nullptr || gun->targetEnemy != &hitpoint) {
            return;
        }
        // The stored EC belongs to the dead target, so it is dropped along with it. State and
        // counters stay as they are, which lets a running attack go on; if no enemy is found, the
        // gun is left without a target.
        gun->targetEnemyEC = nullptr;
        gun->targetEnemy = gameStat->GetMostNearByEnemy(*systemBaseItems, *gun);
    });
}

}  // namespace kro::Battle

#include "battle/guns/ShotGun.h"

#include <algorithm>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/Groups.h"
#include "battle/TagDefinition.h"
#include "data/master/ItemStatus.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {
namespace {

// The character a cast hit, when it is one the burst may fire at.
bool IsLiveCharacter(const platform::SceneObject& object) {
    if (!object.CompareTag(TagDefinition::TAGNAME_CHARACTER)) {
        return false;
    }
    const auto* holder = object.GetComponent<EntityComponent>();
    return holder != nullptr && holder->owner() != nullptr &&
           holder->owner()->GetComponent<HitpointComponent>() != nullptr;
}

}  // namespace

void ShotGun::FireStep(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    // A burst spends at least one shot even when its row says none (an empty cell, remote debug data):
    // a burst of 0 would leave the magazine full and the attack would never end.
    const int burst = std::min(gun.remainBulletCount, std::max(fireBulletNum, 1));
    gun.remainBulletCount -= burst;
    const platform::Transform& muzzle = *gun.firePoint;
    const platform::Vec3 origin = muzzle.Position();
    hits.clear();
    candidates.clear();
    chosen.clear();
    if (platform::PhysicsWorld* world = platform::PhysicsWorld::Current()) {
        world->SphereCastAll(origin, attackSize, muzzle.Forward(), hits, gun.gunStatus->attackRange,
                             Resources().onlyBattleDefault);
    }
    for (const platform::RayHit& hit : hits) {
        const platform::SceneObject& object = hit.collider->Object();
        const platform::Vec3 position = object.GetTransform().Position();
        candidates.push_back({glm::distance(origin, position), IsLiveCharacter(object), position});
    }
    ShotgunBurst::Select(candidates, burst, chosen);
    if (bulletPrefab != nullptr) {
        for (const int index : chosen) {
            BulletComponent& bullet = SpawnBullet(systemBaseItems, *bulletPrefab, gun);
            if (auto* move = bullet.owner()->GetComponent<MoveComponent>()) {
                move->direction =
                    ShotgunBurst::DirectionTo(origin, candidates[static_cast<std::size_t>(index)].position);
            }
        }
    }
    ShowMuzzleEffect(systemBaseItems, gun);
    PlayFire(gun);
    systemBaseItems.gameEvent->onVribrate.Raise(HapticsType::Light);
}

}  // namespace kro::Battle

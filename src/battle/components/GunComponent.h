// GunComponent - one gun floating by the gunman, built from a backpack
// weapon. GunnerSystem drives its cycle (Holding -> Attack -> Reloading) and
// its attack pattern (the weapon record's AGunAttackFunction) fires it.
#pragma once

#include <vector>

#include "data/master/ItemStatus.h"
#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Math.h"

namespace platform {
class AnimationController;
class Renderer;
class Transform;
}  // namespace platform

namespace kro::Battle {

class EntityComponent;
class GunmanComponent;
class HitpointComponent;

// Damage added to every bullet by the permanent upgrades.
struct PermanentUpgradeApplyInfo {
    int additionalDamage = 0;
};

class GunComponent : public Tessel::Component<GunComponent, Tessel::ComponentTypeId::GunComponent> {
public:
    enum class State { Holding = 0, Attack = 1, Reloading = 2 };

    State state = State::Holding;
    platform::Transform* firePoint = nullptr;           // muzzle: bullets start here, along its forward
    platform::AnimationController* animator = nullptr;  // plays "Fire" on each shot
    float stateChangeCounter = 0.0F;                    // seconds waited since the last attack began
    float stateChangeTime = 0.0F;                       // seconds to wait before the next attack
    int remainBulletCount = -1;                         // shots left in the magazine
    HitpointComponent* targetEnemy = nullptr;
    EntityComponent* targetEnemyEC = nullptr;
    std::vector<platform::Renderer*> renderers;  // index 1 of a rocket launcher is the loaded rocket
    const kro::Common::GunStatus* gunStatus = nullptr;
    platform::Vec3 gunCollectLocalPos{0, 0, 0};  // resting point in the gunman's local space
    GunmanComponent* holdedGunman = nullptr;
    EntityComponent* holdedGunmanEC = nullptr;
    kro::Common::AttachmentDataToGun attachmentApplyInfo;
    PermanentUpgradeApplyInfo permanentUpgradeApplyInfo;

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(firePoint);
        map.RemapInPlace(animator);
        for (auto*& renderer : renderers) map.RemapInPlace(renderer);
    }
};

}  // namespace kro::Battle

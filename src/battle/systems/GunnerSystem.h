// GunnerSystem - turns the saved backpack into guns floating by the gunman
// and runs every gun's cycle: wait out the reload, pick the nearest live
// enemy in range, hand the gun to its attack pattern, grey out and reload.
//
// Guns are built once before the first frame from the save's
// stockWeaponDatas (attachments add their bonuses to every gun and to the
// gunman's speed). Per frame, only while gameStat.playable: guns that are
// not attacking are pulled back to their place in the fan behind the gunman.
// When a gun's target dies it is given the next nearest one at once.
#pragma once

#include <vector>

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "platform/render/Material.h"
#include "platform/render/NameHash.h"
#include "platform/render/Rgba.h"

namespace kro::Common {
class GunStatus;
}  // namespace kro::Common

namespace kro::Battle {

class GunComponent;
class GunGroup;
class GunmanComponent;
class HitpointComponent;

class GunnerSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float gunHoldingFixSpeedPower = 5.0F;
    static constexpr int PROPID_GUNCOLOR = platform::NameHash("_Color");
    static constexpr platform::Rgba GUN_DISACTIVATE_COLOR{0.5F, 0.5F, 0.5F, 1.0F};
    static constexpr platform::Rgba kGunActivateColor{1.0F, 1.0F, 1.0F, 1.0F};
    // Range circles with no guns: nothing is inside the shortest range, everything outside the longest.
    static constexpr float kNoGunMinRange = 999999.0F;
    static constexpr float kNoGunMaxRange = 0.0F;

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void ResetGunsTarget(HitpointComponent& hitpoint);
    void GunIterate(GunGroup& group, float deltaTime);

private:
    void SetupGun(const kro::Common::GunStatus& gunStatus, GunmanComponent& gunman, int holdedGunIndex,
                  int entryCount);
    void TintGun(GunComponent& gun, const platform::Rgba& color);

    platform::PropertyBlock tintBlock;
    std::vector<GunComponent*> builtGuns;
};

}  // namespace kro::Battle

// WeaponTipSystem - opens the tip panel of a weapon when it is picked up,
// shows it once the weapon has been held for GameStat::tipDelay seconds,
// keeps it beside the weapon (inside the screen) while it is held, and closes
// its content on release.
//
// The tenth system of the backpack scene, updated every frame. Panel sizes
// are in reference pixels (1080 x 1920) and scaled to the screen; positions
// are screen pixels from the bottom-left.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Math.h"

namespace kro::BackPack {

class GridWeaponComponent;

class WeaponTipSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] bool IsWeaponTipActive() const noexcept { return isWeaponTipActive; }

    // The panel's bottom-left corner for a projected weapon point: offset, then kept inside the screen.
    [[nodiscard]] static platform::Vec3 ClampedTipPosition(const platform::Vec3& projected,
                                                           const platform::Vec3& tipOffset,
                                                           const platform::Vec2& tipSize,
                                                           const platform::Vec2& screenSize);

private:
    void OpenWeaponTip(const GridWeaponComponent& weapon);
    void CloseWeaponTip();
    void PlaceWeaponTip(const GridWeaponComponent& weapon);

    bool isWeaponTipActive = false;
    float delayTimeCount = 0;
    platform::Vec3 tipOffset{0, 0, 0};
    float currentWidth = 0;  // screen pixels of the open content
    float currentHeight = 0;
};

}  // namespace kro::BackPack

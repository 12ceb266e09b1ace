// InteractiveAreaSystem - the drop areas beside the grid: the sell area, the
// temporary slot and the rotate area (a turntable that turns a quarter turn
// every second, taking a weapon held over it along).
//
// The eleventh system of the backpack scene, updated every frame. It shows
// the areas once the unlock phase is over, lights up the areas that accept
// the held weapon, highlights the one under it, and sells the parked weapon
// when the player leaves. The drops themselves are the placement system's;
// the sale is paid by the rules.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Sequence.h"
#include "platform/render/Material.h"
#include "platform/render/Rgba.h"

namespace kro::BackPack {

class GridWeaponComponent;
class InteractiveAreaComponent;

class InteractiveAreaSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float ROTATEAREA_ROTATEINTERVAL = 1.0F;  // seconds between quarter turns
    static constexpr float ROTATEANIMATIONTIME = 0.25F;       // seconds of one quarter turn

    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

private:
    void ShowAllAreas(bool shown);
    void PlaceCaptions();
    // The area's caption at rest, or with the sale price of the weapon hovering over a sell area.
    void SetCaption(InteractiveAreaComponent& area, const GridWeaponComponent* hovering);
    void ResetInteractiveAreaGraphic();
    void ChangeInteractiveAreaGraphic(const GridWeaponComponent& weapon);
    void OnWeaponTouchEntityMoved(const GridWeaponComponent& weapon, Tessel::Entity* entity);
    void ForceSellTemporaryWeapon();
    [[nodiscard]] bool Accepts(const InteractiveAreaComponent& area, const GridWeaponComponent& weapon) const;
    void SetLook(InteractiveAreaComponent& area, bool active, const platform::Rgba& color);
    platform::Sequence RotateAreaQuarterTurn();

    platform::Rgba normalColor{1, 1, 1, 1};
    float counter = 0;
    platform::PropertyBlock propertyBlock;
};

}  // namespace kro::BackPack

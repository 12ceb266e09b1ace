// WeaponShopSystem - the shop's slots: each is filled with a weapon drawn
// from the floor's weighted lottery (the tutorial's fixed offers while the
// shop tutorial runs), shows its price and whether it is affordable, and
// lets the player start dragging its weapon from the price tag. The reroll
// button refills every slot, free while free rerolls remain, else for money
// at a price that rises with each paid reroll of the visit.
//
// The ninth system of the backpack scene, updated every frame (price panels
// follow their slots, the reroll button shakes now and then). Paying for a
// weapon happens when it is put on the grid, not here. Slots draw
// independently; a slot emptied by a purchase stays empty until a reroll.
#pragma once

#include <memory>
#include <vector>

#include "backpack/shop/WeaponLottery.h"
#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {

class GridWeaponComponent;
class ShopContentUI;
struct WeaponShowCase;

class WeaponShopSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float movementPeriod = 0.5F;        // seconds of a reroll slide
    static constexpr float rerollAnimLoadPeriod = 5.0F;  // seconds between shakes of the reroll button

    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] int CurrentRerollLevel() const noexcept { return currentRerollLevel; }

private:
    void SetupWeaponShop(bool isInitial);
    // Puts a drawn weapon in the slot; false when no weapon of the draw could be spawned.
    [[nodiscard]] bool FillSlot(std::size_t slotIndex, bool isInitial);
    bool SpawnShowCaseWeapon(const std::shared_ptr<kro::Common::AItemStatus>& item, WeaponShowCase& slot,
                             bool isInitial);
    void Reroll();
    void UpdateRerollPrice(bool allowed);
    void UpdateShowCase();
    void SetActiveWeaponLockIcon(bool active);
    void AlignRerollButton();
    void PlacePricePanels();
    void ShowAllPriceTags(bool shown);
    void OnPriceTagPressed(ShopContentUI& panel);
    void OnWeaponTouchBegin(GridWeaponComponent& weapon);
    void OnWeaponReverseShopPosition(GridWeaponComponent& weapon);
    void OnWeaponPutGridTile(GridWeaponComponent& weapon);
    void OnFinishedUnlock();
    void SeatInSlot(GridWeaponComponent& weapon, const WeaponShowCase& slot,
                    const platform::Vec3& extraOffset);
    [[nodiscard]] int RerollPrice() const;

    platform::Sequence RerollWeaponIE(GridWeaponComponent& weapon, bool remove, float period);
    platform::Sequence RerollDriver();

    platform::Quat initRotation{1, 0, 0, 0};
    platform::Vec3 initScale{0.75F, 0.75F, 0.75F};
    platform::Vec3 uiOffset{0, -100, 0};
    platform::Vec3 spawnOffset{15, 0, 0};
    std::vector<platform::Sequence> weaponMovementIEs;
    int currentRerollLevel = 1;
    bool isRandom = false;
    int totalWeight = 0;
    float rerollAnimLoadCount = 0;
    std::vector<std::shared_ptr<kro::Common::AItemStatus>> tutorialLottery;
};

}  // namespace kro::BackPack

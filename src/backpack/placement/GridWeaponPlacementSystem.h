// GridWeaponPlacementSystem - picking weapons up (from a shop slot, the grid
// or the temporary slot), dragging them over the backpack with a live
// preview, turning them on the rotate area, and releasing them: onto the
// grid (which buys a shop weapon), into the temporary slot (parking), onto
// the sell area (selling) or anywhere else (the weapon flies back, glowing
// red for the refusal). It also restores the saved weapons when the scene
// loads.
//
// The eighth system of the backpack scene, updated every frame after the
// touch system, so a move handler sees the held weapon where the previous
// frame left it. Touches arrive as screen pixels through GameEvent; picks
// are physics rays from the scene camera. While a move animation runs the
// weapon's isEffect is set and no touch can take it. Only one weapon is held
// at a time.
#pragma once

#include "backpack/GameStat.h"
#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Sequence.h"
#include "platform/render/Material.h"

namespace kro::BackPack {

class RotateAreaComponent;
class TemporaryComponent;

class GridWeaponPlacementSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float ROTATEANIMATIONTIME = 0.25F;  // seconds of a quarter turn

    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

    // Where a placed weapon stands above its anchor tile.
    static constexpr platform::Vec3 weaponUpOffset{0, 0.3F, 0};

private:
    void RestoreGridWeapons();
    void RestoreTemporaryWeapon();
    void FollowFinger(float deltaTime);

    void OnTouchBegin(const platform::Vec3& screenPoint);
    void OnTouchMove(const platform::Vec3& screenPoint);
    void OnTouchEnded(const platform::Vec3& screenPoint);
    void OnGridTileTouchMove(GridTileComponent& tile);
    void OnRotateAreaTouchMove();
    void OnRotateAreaAngleChanged();
    void OnFinishedUnlock();

    void PickUp(GridWeaponComponent& weapon, const platform::Vec3& screenPoint);
    void PickUpFromTemporary(TemporaryComponent& slot, const platform::Vec3& screenPoint);
    void StartHolding(GridWeaponComponent& weapon, const platform::Vec3& screenPoint);
    void ClearHover();
    void PutOnGrid(GridWeaponComponent& weapon, GridTileComponent& tile, const platform::Vec3i& cell);
    bool TryPark(GridWeaponComponent& weapon, Tessel::Entity& target);
    bool TrySell(GridWeaponComponent& weapon, Tessel::Entity& target);
    void WeaponReversePosition(GridWeaponComponent& weapon);
    void RestAllTiles();
    void PreviewAllTiles(const GridTiles& footprint, bool canPlace);
    void ChangeWeaponOnShopGridAlpha(GridWeaponComponent& weapon, bool isAlpha);
    void StartQuarterTurn();
    [[nodiscard]] TemporaryComponent* FirstTemporarySlot() const;
    [[nodiscard]] platform::Vec3 ParkedPosition(const GridWeaponComponent& weapon,
                                                const TemporaryComponent& slot) const;
    void Tween(platform::Sequence sequence);

    platform::Sequence ChangeHoldingWeaponsAngleIE(GridWeaponComponent& weapon);
    platform::Sequence ReversePreviousPutPosition(GridWeaponComponent& weapon, float period);
    platform::Sequence ReverseShopPosition(GridWeaponComponent& weapon, float period);
    platform::Sequence PutTemporaryPosition(GridWeaponComponent& weapon, TemporaryComponent& slot,
                                            float period);

    float fieldOfView = 60;
    GridTileComponent* prevTouchingGridTile = nullptr;  // the remembered tile
    platform::Vec3 weaponHoldPos{0, 0, 0};
    bool isRotating = false;
    int prevRotateIndex = 0;
    platform::Vec3 touchOffset{0, 0, 0};
    bool isRotateAnimationPlaying = false;
    platform::Sequence currentItemRotateIE;
    float frameTime = 0;  // the frame time of the current update, read by the quarter turn
    GridTiles previewTiles;
    platform::PropertyBlock propertyBlock;
};

}  // namespace kro::BackPack

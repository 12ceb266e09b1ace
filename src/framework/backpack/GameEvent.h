// GameEvent (backpack) - the backpack scene's event bundle. The framework
// part: entity, touch and haptics events, and onTweenActivate, whose listener
// (the tween system) takes the sequence over. The scene's own game events
// follow the framework ones; their argument classes are declared, not
// included, so the framework stays below the scene. Created and owned by the
// master system.
#pragma once

#include "framework/FrameworkEvents.h"
#include "framework/HapticsType.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {

class GridTileComponent;
class GridWeaponComponent;
class RotateAreaComponent;

class GameEvent : public Tessel::EntityEvents, public Tessel::TouchEvents {
public:
    Tessel::Event<Tessel::HapticsType> onVribrate;
    Tessel::Event<platform::Sequence&> onTweenActivate;

    // The scene's game events. Weapon arguments are the weapon's component;
    // onWeaponTouchEntityMoved passes nullptr when the held weapon is over nothing.
    Tessel::Event<> onFinishFinaleMovement;      // the leaving animation has ended
    Tessel::Event<> onFinishedUnlock;            // the tile-unlock phase is over
    Tessel::Event<> onForceSellTemporaryWeapon;  // departure: sell the parked weapon
    Tessel::Event<GridWeaponComponent&> onFinishWeaponPlaceLoading;
    Tessel::Event<GridWeaponComponent&> onWeaponTouchBegin;
    Tessel::Event<GridWeaponComponent&> onWeaponTouchEnded;  // every end of a hold
    Tessel::Event<GridWeaponComponent&> onWeaponReverseShopPosition;
    Tessel::Event<GridWeaponComponent&> onWeaponBought;  // a weapon not yet on the grid is put on it
    Tessel::Event<GridWeaponComponent&> onWeaponPutGridTile;
    Tessel::Event<GridWeaponComponent&, Tessel::Entity*> onWeaponTouchEntityMoved;
    Tessel::Event<GridWeaponComponent&, platform::Vec3>
        onGridWeaponTouchBegin;  // price tag: its screen point
    Tessel::Event<GridTileComponent&> onGridTileTouchMove;
    Tessel::Event<RotateAreaComponent&> onRotateAreaTouchMove;
    Tessel::Event<RotateAreaComponent&> onRotateAreaAngleChanged;
    Tessel::Event<> onStartExpandingBackPack;
    Tessel::Event<GridWeaponComponent&> onWeaponSold;
    Tessel::Event<platform::Vec3i> onUnlockGridTile;
    Tessel::Event<> onFluctuateMoney;
    Tessel::Event<int> onConsumeMoney;  // a paid reroll's price
    Tessel::Event<> onFinishedTutorial;
};

}  // namespace kro::BackPack

// GameEvent - the backpack scene's bundle of event delegates.
//
// One instance per master system. Systems subscribe in SetupEvents in the
// order of the system list, GameMain after them, the tutorial some handlers
// at run time; the entity manager is always the first listener of
// onSpawnedEntity and onRemovedEntity. Raising is synchronous on the main
// thread and a listener may raise further events. The weapon arguments are
// the weapon's GridWeaponComponent; onWeaponTouchEntityMoved passes nullptr
// when the held weapon is over nothing. onTweenActivate hands a sequence to
// the tween system, which takes it over (moves it out of the argument).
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
    Tessel::Event<GridWeaponComponent&, platform::Vec3> onGridWeaponTouchBegin;  // price tag pressed: screen point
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

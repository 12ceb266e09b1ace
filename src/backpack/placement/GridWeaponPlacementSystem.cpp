/*
 * Carries a weapon from pick-up to the grid, the temporary slot, a sale or back to where it came
 * from. Touch events drive it: a begin starts the hold, each move casts a ray through the weapon
 * to find what lies behind it, and the end settles where it goes. The tile remembered in
 * prevTouchingGridTile links moving to releasing; without one, the release looks for a slot or a
 * sell area. OnUpdate pulls the held weapon towards the finger and runs its quarter turn, while
 * flights and flashes are handed out as tweens.
 */
#include "backpack/placement/GridWeaponPlacementSystem.h"

#include <algorithm>
#include <cmath>

#include "backpack/Groups.h"
#include "backpack/SceneAccess.h"
#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/grid/TileColouring.h"
#include "backpack/placement/RefusalFlash.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/placement/TouchableComponent.h"
#include "framework/EntityManager.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

void GridWeaponPlacementSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Append([this](platform::Vec3 p) { OnTouchBegin(p); });
    // A resting finger is handled like a moving one, because the weapon may still be gliding
    // towards it and so pass over new tiles.
    gameEvent->onOneTouchStayed.Append([this](platform::Vec3 p) { OnTouchMove(p); });
    gameEvent->onOneTouchMove.Append([this](platform::Vec3 p) { OnTouchMove(p); });
    gameEvent->onOneTouchEnded.Append([this](platform::Vec3 p) { OnTouchEnded(p); });
    gameEvent->onGridTileTouchMove.Append([this](GridTileComponent& tile) { OnGridTileTouchMove(tile); });
    gameEvent->onRotateAreaTouchMove.Append([this](RotateAreaComponent&) { OnRotateAreaTouchMove(); });
    gameEvent->onFinishedUnlock.Append([this] { OnFinishedUnlock(); });
    gameEvent->onGridWeaponTouchBegin.Append(
        [this](GridWeaponComponent& weapon, platform::Vec3 p) { PickUp(weapon, p); });
    gameEvent->onRotateAreaAngleChanged.Append([this](RotateAreaComponent&) { OnRotateAreaAngleChanged(); });
}

void GridWeaponPlacementSystem::OnLoaded() {
    // FollowFinger works with this stored value, not with the camera's current one.
    fieldOfView = gameStat->mainCamera->fieldOfView;
    RestAllTiles();
    RestoreGridWeapons();
    RestoreTemporaryWeapon();
    // Added to the screen point during the hold and again for the ray at release, so both refer to
    // the same shifted point.
    touchOffset = {gameStat->touchOffset.x * platform::ExpandScale(),
                   gameStat->touchOffset.y * platform::ExpandScale(), 0.0F};
}

void GridWeaponPlacementSystem::RestoreGridWeapons() {
    for (const kro::Common::StockWeaponData& data : Save().mainGame.stockWeaponDatas) {
        GridWeaponComponent* weapon = SpawnGridWeapon(*gameFunction, FindItemByID(data.weaponID));
        if (weapon == nullptr) continue;
        weapon->gridPosition = data.position;
        // A saved rotation 3 for an item with two shapes becomes 1. The inner max keeps the upper
        // bound at 0 when there are no shapes, since clamp needs its bounds in order.
        weapon->rotateIndex = std::clamp(data.rotateIndex, 0, std::max(0, weapon->ShapeCount() - 1));
        weapon->isEffect = false;
        weapon->isRotated = false;
        weapon->OnSetWeaponGridObjects(-1);
        platform::Transform& transform = weapon->owner()->gameObject->GetTransform();
        transform.SetParent(&gameStat->gridParent->GetTransform(), true);
        const GridTileComponent* anchor = gameStat->TileAt(data.position);
        // Every cell a save can name has a tile; the layout's own cell position stands in otherwise.
        const platform::Vec3 anchorPosition = anchor != nullptr ? anchor->owner()->transform->Position()
                                                                : gameStat->grid->CellToWorld(data.position);
        transform.SetPositionAndRotation(anchorPosition + weaponUpOffset, QuarterTurns(weapon->rotateIndex));
        transform.localScale = {1, 1, 1};
        // Needs gridPosition and rotateIndex set above, because the covered tiles follow from
        // both.
        gameStat->GetGridTileAtPosition(weapon->gridPosition, weapon->CurrentShape(), weapon->useTiles);
        UpdateUsesTile(*weapon, true, true);
        weapon->putState = WeaponState::BackPack;
        gameStat->AddStockWeapon(*weapon);
        if (gameStat->finishedUnlock) {
            gameStat->BrightenGridWeapon(*weapon);
        } else {
            gameStat->DarkenGridWeapon(*weapon);
        }
        // Raised last, when tiles, state and stock are already set, so listeners meet a fully
        // placed weapon.
        gameEvent->onSpawnedEntity.Raise(*weapon->owner());
        gameEvent->onFinishWeaponPlaceLoading.Raise(*weapon);
    }
}

void GridWeaponPlacementSystem::RestoreTemporaryWeapon() {
    const int parkedID = Save().mainGame.temporaryWeapon;
    TemporaryComponent* slot = FirstTemporarySlot();
    // A negative ID stands for an empty slot.
    if (parkedID < 0 || slot == nullptr) return;
    GridWeaponComponent* weapon = SpawnGridWeapon(*gameFunction, FindItemByID(parkedID));
    if (weapon == nullptr) return;
    weapon->OnSetWeaponGridObjects(-1);
    weapon->isEffect = false;
    // TrySell frees whatever useTiles lists, even for a parked weapon, so entries left from an
    // earlier use could free tiles that another weapon covers.
    weapon->useTiles.clear();
    platform::Transform& transform = weapon->owner()->gameObject->GetTransform();
    // Out of sight while tiles are being unlocked; it comes in when the phase ends.
    const platform::Vec3 position =
        gameStat->finishedUnlock ? ParkedPosition(*weapon, *slot) : platform::Vec3(0, 10000, 0);
    transform.SetPosition(position);
    transform.localScale = weapon->itemStatus->gridWeaponData->temporaryScale;
    transform.SetRotation(slot->targetRotation);
    transform.SetParent(&slot->owner()->gameObject->GetTransform(), true);
    weapon->putState = WeaponState::Temporary;
    // Slot and weapon point at each other. A pick-up clears only the slot's side, so the weapon
    // still knows where to return.
    weapon->currentTemporary = slot;
    slot->putWeapon = weapon;
    gameEvent->onSpawnedEntity.Raise(*weapon->owner());
}

void GridWeaponPlacementSystem::OnUpdate(float deltaTime) {
    // Stored before the turn is resumed below, because the turn adds frameTime to its timer.
    frameTime = deltaTime;
    FollowFinger(deltaTime);
    // A turn that has run to its end is replaced by an empty sequence, so it is not resumed again.
    if (currentItemRotateIE.Valid() && !currentItemRotateIE.MoveNext())
        currentItemRotateIE = platform::Sequence();
}

void GridWeaponPlacementSystem::FollowFinger(float deltaTime) {
    if (!gameStat->isTouchingWeapon || gameStat->touchingGridWeapon == nullptr) return;
    const platform::Camera& camera = *gameStat->mainCamera;
    const float cameraHeight = camera.GetTransform().Position().y;
    // The depth grows with the camera's height: a field of view of 60, a height of 20 and a
    // yOffsetValue of 40 give 60 * 0.5 = 30.
    const float depth = fieldOfView * std::abs(cameraHeight / gameStat->yOffsetValue);
    const platform::Vec3 world =
        camera.ScreenToWorld({weaponHoldPos.x, weaponHoldPos.y, weaponHoldPos.z + depth});
    const platform::Vec3 target = world + gameStat->horizontalOffset;
    // The share of the remaining distance covered in this update: 0.25 moves a weapon that is 4
    // units away by 1. The upper limit of 1 keeps a long frame from carrying it past the target.
    const float f = std::clamp(Ease(gameStat->holdMovingSpeed * deltaTime), 0.0F, 1.0F);
    platform::Transform& transform = gameStat->touchingGridWeapon->owner()->gameObject->GetTransform();
    const platform::Vec3 position = transform.Position();
    transform.SetPosition(position + (target - position) * f);
}

void GridWeaponPlacementSystem::OnTouchBegin(const platform::Vec3& screenPoint) {
    // The last test keeps a second touch from replacing the weapon already held.
    if (!gameStat->playable || !gameStat->finishedUnlock || gameStat->isTouchingWeapon) return;
    Tessel::Entity* entity = ScreenRayCastEntity(*gameStat->mainCamera, screenPoint,
                                                 gameStat->maxCastDistance, gameStat->beginLayerMask);
    if (entity == nullptr) return;
    // A weapon in flight is passed over, as its sequence still sets its position on every step.
    if (auto* weapon = entity->GetComponent<GridWeaponComponent>(); weapon != nullptr && !weapon->isEffect) {
        PickUp(*weapon, screenPoint);
    } else if (auto* slot = entity->GetComponent<TemporaryComponent>();
               slot != nullptr && slot->putWeapon != nullptr) {
        PickUpFromTemporary(*slot, screenPoint);
    }
}

// Prepares the weapon according to where it lies, then starts the hold. Each early return comes
// before the first change, so a refused pick-up leaves the weapon as it was.
void GridWeaponPlacementSystem::PickUp(GridWeaponComponent& weapon, const platform::Vec3& screenPoint) {
    const TutorialState tutorial = CurrentTutorialState();
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    switch (weapon.putState) {
        case WeaponState::BackPack:
            if (tutorial == TutorialState::Shop) return;
            // Hovering and turning overwrite rotateIndex during the hold; WeaponReversePosition
            // needs this copy to undo them.
            prevRotateIndex = weapon.rotateIndex;
            // Frees the tiles but keeps them listed in useTiles, so that a refused drop can take
            // the same ones again.
            UpdateUsesTile(weapon, false, true);
            break;
        case WeaponState::Temporary:
            if (tutorial != TutorialState::Finish) return;
            prevRotateIndex = weapon.rotateIndex;
            transform.SetRotation(QuarterTurns(weapon.rotateIndex));
            transform.localScale = {1, 1, 1};
            if (weapon.currentTemporary != nullptr) weapon.currentTemporary->putWeapon = nullptr;
            break;
        case WeaponState::Shop:
            if (tutorial == TutorialState::Unlock || tutorial == TutorialState::Hold) return;
            // Money equal to the price is enough. Nothing is charged yet; that waits until the
            // weapon lands on the grid, so a shop weapon can be lifted and let go for free.
            if (gameStat->currentMoney < weapon.itemStatus->price) return;
            transform.localScale = {1, 1, 1};
            transform.SetRotation(platform::Quat(1, 0, 0, 0));
            prevRotateIndex = 0;
            ChangeWeaponOnShopGridAlpha(weapon, true);
            break;
    }
    StartHolding(weapon, screenPoint);
}

// Does for a touched slot what PickUp does for a parked weapon. The caller has already checked
// that the slot holds one; currentTemporary stays set for a possible return.
void GridWeaponPlacementSystem::PickUpFromTemporary(TemporaryComponent& slot,
                                                    const platform::Vec3& screenPoint) {
    GridWeaponComponent& weapon = *slot.putWeapon;
    prevRotateIndex = weapon.rotateIndex;
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    transform.SetRotation(QuarterTurns(weapon.rotateIndex));
    transform.localScale = {1, 1, 1};
    slot.putWeapon = nullptr;
    StartHolding(weapon, screenPoint);
}

void GridWeaponPlacementSystem::StartHolding(GridWeaponComponent& weapon, const platform::Vec3& screenPoint) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    // Detached so that a move of the old parent, such as the grid parent being re-centred, does
    // not carry the held weapon along.
    transform.SetParent(nullptr, true);
    // A tile remembered from an earlier hold must not catch a release that never
    // moved over the grid (a plain tap would otherwise put the weapon there).
    prevTouchingGridTile = nullptr;
    gameStat->touchingGridWeapon = &weapon;
    // Flights back to the grid or the shop end here. A parked weapon returns to ParkedPosition
    // instead.
    weapon.originPosition = transform.Position();
    // The release clears this flag but leaves touchingGridWeapon set, so the flag, not the
    // pointer, tells whether a weapon is held.
    gameStat->isTouchingWeapon = true;
    weaponHoldPos = screenPoint + touchOffset;
    gameEvent->onWeaponTouchBegin.Raise(weapon);
}

void GridWeaponPlacementSystem::OnTouchMove(const platform::Vec3& screenPoint) {
    if (!gameStat->isTouchingWeapon) return;
    GridWeaponComponent& weapon = *gameStat->touchingGridWeapon;
    weaponHoldPos = screenPoint + touchOffset;
    const platform::Vec3 cameraPosition = gameStat->mainCamera->GetTransform().Position();
    const platform::Vec3 weaponPosition = weapon.owner()->gameObject->GetTransform().Position();
    // The ray runs from the camera through the weapon's present position, not through the finger,
    // so the tile found is the one the player sees behind the weapon while it lags.
    Tessel::Entity* entity = RayCastEntity(cameraPosition, weaponPosition - cameraPosition,
                                           gameStat->maxCastDistance, gameStat->moveLayerMask);
    if (entity == nullptr) {
        ClearHover();
        gameEvent->onWeaponTouchEntityMoved.Raise(weapon, nullptr);
        return;
    }
    gameEvent->onWeaponTouchEntityMoved.Raise(weapon, entity);
    const auto* touchable = entity->GetComponent<TouchableComponent>();
    // When the touched thing accepts the move, its hover state must survive, hence the return
    // before ClearHover. Anything else counts as having left the grid and the rotate area.
    if (touchable != nullptr && touchable->touchableData &&
        touchable->touchableData->IsTouchMoved(*entity, *gameStat, *gameEvent)) {
        return;
    }
    ClearHover();
}

// Forgets the tile, so a release from here cannot place the weapon, and resets isRotating, so
// entering the rotate area again starts a new turn.
void GridWeaponPlacementSystem::ClearHover() {
    prevTouchingGridTile = nullptr;
    isRotating = false;
    RestAllTiles();
}

void GridWeaponPlacementSystem::OnGridTileTouchMove(GridTileComponent& tile) {
    isRotating = false;
    // Staying on one tile does nothing more, so the preview is rebuilt and the haptic raised once
    // per tile entered, not on every move event.
    if (&tile == prevTouchingGridTile || gameStat->touchingGridWeapon == nullptr) return;
    GridWeaponComponent& weapon = *gameStat->touchingGridWeapon;
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    const platform::Vec3i cell = gameStat->CellOf(tile);
    const bool canPlace = gameStat->CanPlaceObjectAt(cell, weapon.CurrentShape());
    transform.SetRotation(QuarterTurns(weapon.rotateIndex));
    gameStat->GetGridTileAtPosition(cell, weapon.CurrentShape(), previewTiles);
    PreviewAllTiles(previewTiles, canPlace);
    if (!canPlace) {
        // A weapon that does not fit turns by itself into the next rotation that does.
        const int rotation = gameStat->PredictRotateWeaponIndex(weapon, cell);
        // A negative index means that no rotation fits; the refused preview then stays and the
        // weapon keeps its rotation.
        if (rotation >= 0) {
            gameStat->GetGridTileAtPosition(cell, weapon.Shape(rotation), previewTiles);
            PreviewAllTiles(previewTiles, true);
            transform.SetRotation(QuarterTurns(rotation));
            // Kept for the next tile and for the release. If shape 0 is blocked and 1 is
            // predicted, OnTouchEnded tests shape 1 straight away.
            weapon.rotateIndex = rotation;
        }
    }
    gameEvent->onVribrate.Raise(Tessel::HapticsType::Tiny);
    prevTouchingGridTile = &tile;
}

void GridWeaponPlacementSystem::OnRotateAreaTouchMove() {
    prevTouchingGridTile = nullptr;
    RestAllTiles();
    // Move events repeat while the weapon stays over the area; this flag lets only the first one
    // start a turn. Further turns come from OnRotateAreaAngleChanged.
    if (isRotating) return;
    isRotating = true;
    StartQuarterTurn();
}

void GridWeaponPlacementSystem::OnRotateAreaAngleChanged() {
    // Waits for the running turn to finish, so an angle change in the middle of one does not
    // advance rotateIndex again.
    if (gameStat->isTouchingWeapon && isRotating && !isRotateAnimationPlaying) StartQuarterTurn();
}

void GridWeaponPlacementSystem::StartQuarterTurn() {
    if (gameStat->touchingGridWeapon == nullptr) return;
    // Takes the place of a turn still in progress. The new one blends from the rotation the model
    // has at that moment, so there is no jump.
    currentItemRotateIE = ChangeHoldingWeaponsAngleIE(*gameStat->touchingGridWeapon);
}

platform::Sequence GridWeaponPlacementSystem::ChangeHoldingWeaponsAngleIE(GridWeaponComponent& weapon) {
    isRotateAnimationPlaying = true;
    weapon.isRotated = true;
    const bool fromLast = weapon.rotateIndex == 3;
    // With four shapes 3 wraps to 0, with two shapes 1 does. The max avoids a remainder by zero
    // when the item has no shapes.
    weapon.rotateIndex = (weapon.rotateIndex + 1) % std::max(1, weapon.ShapeCount());
    gameEvent->onVribrate.Raise(Tessel::HapticsType::Light);
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    // From the last rotation the turn aims at 360 degrees, so it goes on forwards.
    const float targetYaw = 90.0F * static_cast<float>(weapon.rotateIndex) + (fromLast ? 360.0F : 0.0F);
    float timer = 0;
    while (timer < ROTATEANIMATIONTIME) {
        // The weight is 0 on the first pass, 0.5 after 0.125 s and 1 after 0.25 s. Each pass
        // starts from the rotation already reached, so the steps add up and the turn closes in
        // faster than the weight alone suggests.
        transform.SetRotation(Nlerp(transform.Rotation(), YawDegrees(targetYaw), timer * 4.0F));
        co_yield nullptr;
        timer += frameTime;
    }
    isRotateAnimationPlaying = false;
}

// Ends the hold. With a remembered tile the weapon goes to the grid if some rotation fits; without
// one it may be parked or sold. Whatever is refused flies back through WeaponReversePosition.
void GridWeaponPlacementSystem::OnTouchEnded(const platform::Vec3& screenPoint) {
    if (!gameStat->isTouchingWeapon || !gameStat->playable) return;
    GridWeaponComponent& weapon = *gameStat->touchingGridWeapon;
    isRotating = false;
    gameStat->isTouchingWeapon = false;
    weapon.isRotated = false;

    if (prevTouchingGridTile == nullptr) {
        // In this tutorial step only the grid accepts the weapon, so slot and sell area are not
        // even looked for.
        if (CurrentTutorialState() == TutorialState::Hold) {
            WeaponReversePosition(weapon);
            return;
        }
        Tessel::Entity* entity = ScreenRayCastEntity(*gameStat->mainCamera, screenPoint + touchOffset,
                                                     gameStat->maxCastDistance, gameStat->endedLayerMask);
        // Parking is tried before selling, and the first that accepts ends the release. Both
        // refuse a weapon still in the Shop state, as it has not been paid for.
        if (entity != nullptr && (TryPark(weapon, *entity) || TrySell(weapon, *entity))) return;
        WeaponReversePosition(weapon);
        return;
    }

    GridTileComponent& tile = *prevTouchingGridTile;
    const platform::Vec3i cell = gameStat->CellOf(tile);
    // Tested again with the current rotation, which may have changed since the tile was entered.
    if (!gameStat->CanPlaceObjectAt(cell, weapon.CurrentShape())) {
        RestAllTiles();
        const int rotation = gameStat->PredictRotateWeaponIndex(weapon, cell);
        // The automatic turn at release is accepted only once the tutorial is finished; before
        // that the shape must fit as it is held.
        if (rotation < 0 || CurrentTutorialState() != TutorialState::Finish) {
            WeaponReversePosition(weapon);
            return;
        }
        weapon.rotateIndex = rotation;
    }
    PutOnGrid(weapon, tile, cell);
}

void GridWeaponPlacementSystem::PutOnGrid(GridWeaponComponent& weapon, GridTileComponent& tile,
                                          const platform::Vec3i& cell) {
    // Overwrites the tiles of the previous place, which PickUp has already freed.
    gameStat->GetGridTileAtPosition(cell, weapon.CurrentShape(), weapon.useTiles);
    UpdateUsesTile(weapon, true, true);
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    transform.SetParent(&gameStat->gridParent->GetTransform(), true);
    weapon.gridPosition = cell;
    transform.SetPositionAndRotation(tile.owner()->transform->Position() + weaponUpOffset,
                                     QuarterTurns(weapon.rotateIndex));
    prevTouchingGridTile = nullptr;
    // Must come before putState changes below, since afterwards a shop weapon can no longer be
    // recognised.
    if (weapon.putState == WeaponState::Shop) {
        // The pick-up faded its footprint; a bought weapon goes back to the pool with it, so a later
        // offer of the same item would show a faded footprint before anyone touched it.
        ChangeWeaponOnShopGridAlpha(weapon, false);
    }
    if (weapon.putState != WeaponState::BackPack) {
        // Raised while putState still holds the old value, which tells a shop weapon from a parked
        // one that is already paid. A weapon merely moved on the grid does not raise it.
        gameEvent->onWeaponBought.Raise(weapon);  // the rules charge a shop weapon here
        weapon.putState = WeaponState::BackPack;
    }
    gameStat->AddStockWeapon(weapon);
    gameEvent->onWeaponPutGridTile.Raise(weapon);
    gameEvent->onWeaponTouchEnded.Raise(weapon);
}

bool GridWeaponPlacementSystem::TryPark(GridWeaponComponent& weapon, Tessel::Entity& target) {
    auto* slot = target.GetComponent<TemporaryComponent>();
    if (slot == nullptr || slot->putWeapon != nullptr || weapon.putState == WeaponState::Shop) return false;
    gameStat->RemoveStockWeapon(weapon);
    // Taken before the flight starts, so the slot already counts as occupied while the weapon is
    // on its way.
    slot->putWeapon = &weapon;
    weapon.currentTemporary = slot;
    weapon.putState = WeaponState::Temporary;
    weapon.useTiles.clear();
    weapon.isEffect = true;
    gameEvent->onWeaponTouchEnded.Raise(weapon);
    Tween(PutTemporaryPosition(weapon, *slot, gameStat->weaponPutPeriod));
    return true;
}

bool GridWeaponPlacementSystem::TrySell(GridWeaponComponent& weapon, Tessel::Entity& target) {
    if (target.GetComponent<WeaponSellComponent>() == nullptr || weapon.putState == WeaponState::Shop)
        return false;
    // Raised first, while the weapon still has its state and tiles.
    gameEvent->onWeaponSold.Raise(weapon);  // the rules pay the sale
    UpdateUsesTile(weapon, false, true);
    weapon.useTiles.clear();
    if (weapon.putState == WeaponState::BackPack) gameStat->RemoveStockWeapon(weapon);
    gameEvent->onWeaponTouchEnded.Raise(weapon);
    // Comes last because the steps above still work on the weapon.
    gameEvent->onRemovedEntity.Raise(*weapon.owner());
    return true;
}

// Sends a refused weapon back to where putState says it came from. The flash and the flight run
// side by side, and isEffect blocks a new touch until the flight clears it. The touch-ended event
// is raised at once, not on arrival.
void GridWeaponPlacementSystem::WeaponReversePosition(GridWeaponComponent& weapon) {
    weapon.isEffect = true;
    Tween(RefusalFlash(weapon, gameStat->weaponReversePeriod));
    switch (weapon.putState) {
        case WeaponState::BackPack:
            // Its tiles are taken again at once, so nothing else lands there during the flight.
            UpdateUsesTile(weapon, true, false);
            prevTouchingGridTile = nullptr;
            // Only the index is restored here; the model itself turns back when the flight lands.
            weapon.rotateIndex = prevRotateIndex;
            Tween(ReversePreviousPutPosition(weapon, gameStat->weaponReversePeriod));
            break;
        case WeaponState::Temporary:
            weapon.rotateIndex = prevRotateIndex;
            if (weapon.currentTemporary != nullptr) {
                weapon.currentTemporary->putWeapon = &weapon;
                Tween(PutTemporaryPosition(weapon, *weapon.currentTemporary, gameStat->weaponPutPeriod));
            }
            break;
        case WeaponState::Shop:
            weapon.rotateIndex = 0;
            ChangeWeaponOnShopGridAlpha(weapon, false);
            Tween(ReverseShopPosition(weapon, gameStat->weaponReversePeriod));
            break;
    }
    gameEvent->onWeaponTouchEnded.Raise(weapon);
}

platform::Sequence GridWeaponPlacementSystem::ReversePreviousPutPosition(GridWeaponComponent& weapon,
                                                                         float period) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    const platform::Vec3 start = transform.Position();
    float t = 0;
    while (t < period) {
        // Time advances before the move, so the last ratio can pass 1: with a period of 0.25 and
        // frames of 0.1, t ends at 0.3. The exact end position is therefore set after the loop,
        // which also covers a period of 0.
        t += TweenSystem::currentFrameTime;
        transform.SetPosition(glm::mix(start, weapon.originPosition, Ease(t / period)));
        co_yield nullptr;
    }
    transform.SetPosition(weapon.originPosition);
    // The tiles were marked used when the flight began, but without a change of look; they show
    // Put only now that the weapon is back.
    for (GridTileComponent* tile : weapon.useTiles) tile->OnSetGraphicPerType(TileType::Put);
    transform.SetRotation(QuarterTurns(weapon.rotateIndex));
    weapon.isEffect = false;
    gameEvent->onWeaponPutGridTile.Raise(weapon);
}

platform::Sequence GridWeaponPlacementSystem::ReverseShopPosition(GridWeaponComponent& weapon, float period) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    const platform::Vec3 start = transform.Position();
    const platform::Quat startRotation = transform.Rotation();
    const platform::Quat neutral(1, 0, 0, 0);
    float t = 0;
    while (t < period) {
        t += TweenSystem::currentFrameTime;
        transform.SetPosition(glm::mix(start, weapon.originPosition, Ease(t / period)));
        transform.SetRotation(Nlerp(startRotation, neutral, EaseUnclamped(t / period)));
        co_yield nullptr;
    }
    transform.SetPositionAndRotation(weapon.originPosition, neutral);
    // Raised before isEffect is cleared, so the weapon cannot be touched until listeners have
    // dealt with its return.
    gameEvent->onWeaponReverseShopPosition.Raise(weapon);  // the shop seats it in its slot again
    weapon.isEffect = false;
}

platform::Sequence GridWeaponPlacementSystem::PutTemporaryPosition(GridWeaponComponent& weapon,
                                                                   TemporaryComponent& slot, float period) {
    platform::Transform& transform = weapon.owner()->gameObject->GetTransform();
    const platform::Vec3 start = transform.Position();
    const platform::Vec3 startScale = transform.localScale;
    const platform::Quat startRotation = transform.Rotation();
    // Worked out once, so the flight heads for the place the slot had at the start.
    const platform::Vec3 target = ParkedPosition(weapon, slot);
    const platform::Vec3 targetScale = weapon.itemStatus->gridWeaponData->temporaryScale;
    float t = 0;
    while (t < period) {
        t += TweenSystem::currentFrameTime;
        const float e = Ease(t / period);
        transform.SetPosition(glm::mix(start, target, e));
        transform.localScale = glm::mix(startScale, targetScale, e);
        transform.SetRotation(Nlerp(startRotation, slot.targetRotation, EaseUnclamped(t / period)));
        co_yield nullptr;
    }
    transform.SetPositionAndRotation(target, slot.targetRotation);
    transform.localScale = targetScale;
    // Attached only on landing; during the flight the weapon has no parent, since StartHolding
    // detached it.
    transform.SetParent(&slot.owner()->gameObject->GetTransform(), true);
    weapon.isEffect = false;
}

void GridWeaponPlacementSystem::OnFinishedUnlock() {
    for (GridWeaponComponent* weapon : gameStat->stockWeapons) gameStat->BrightenGridWeapon(*weapon);
    TemporaryComponent* slot = FirstTemporarySlot();
    if (slot != nullptr && slot->putWeapon != nullptr) {
        // Brings in the weapon that RestoreTemporaryWeapon left far away. Rotation, scale and
        // parent were set there, so only the position is missing.
        slot->putWeapon->owner()->gameObject->GetTransform().SetPosition(
            ParkedPosition(*slot->putWeapon, *slot));
    }
}

void GridWeaponPlacementSystem::RestAllTiles() {
    for (const auto& [cell, tile] : gameStat->gridTilesDic) DarkenGridTile(*tile);
}

void GridWeaponPlacementSystem::PreviewAllTiles(const GridTiles& footprint, bool canPlace) {
    // Visits every tile, not just the footprint, because tiles of the previous preview must fall
    // back to their rest look.
    for (const auto& [cell, tile] : gameStat->gridTilesDic)
        BrightenGridTileGraphic(*tile, footprint, canPlace);
}

void GridWeaponPlacementSystem::ChangeWeaponOnShopGridAlpha(GridWeaponComponent& weapon, bool isAlpha) {
    const int index = weapon.itemStatus->tier - 1;
    // Tier 1 uses index 0. A tier without a footprint visual is skipped, as there is nothing to
    // fade.
    if (index < 0 || index >= static_cast<int>(weapon.weaponGridObjects.size())) return;
    platform::SceneObject* footprint = weapon.weaponGridObjects[static_cast<std::size_t>(index)];
    if (footprint == nullptr) return;
    for (platform::Renderer* renderer : footprint->GetComponentsInChildren<platform::Renderer>(true)) {
        const auto material = renderer->SharedMaterial();
        platform::Rgba color =
            material ? material->GetColor(platform::kColorProperty) : platform::Rgba::White();
        color.a = isAlpha ? 0.25F : 1.0F;
        // The colour comes from the shared material but is written to this renderer's property
        // block, so other objects using that material keep their alpha.
        renderer->GetPropertyBlock(propertyBlock);
        propertyBlock.SetColor(platform::kColorProperty, color);
        renderer->SetPropertyBlock(propertyBlock);
    }
}

// Returns null when the scene has no temporary slot, so callers test the result before using it.
TemporaryComponent* GridWeaponPlacementSystem::FirstTemporarySlot() const {
    Tessel::Entity* entity = entityManager->GetFirst<TemporaryGroup>();
    return entity == nullptr ? nullptr : entity->GetComponent<TemporaryComponent>();
}

platform::Vec3 GridWeaponPlacementSystem::ParkedPosition(const GridWeaponComponent& weapon,
                                                         const TemporaryComponent& slot) const {
    // Restoring, the end of the unlock phase and the parking flight share this sum, so a weapon
    // rests at the same spot whichever way it came. The item must have grid data.
    return slot.owner()->transform->Position() + slot.weaponOffset +
           weapon.itemStatus->gridWeaponData->temporaryOffset;
}

void GridWeaponPlacementSystem::Tween(platform::Sequence sequence) {
    // Handing sequences out lets several run at once, such as a flash with a flight, whereas
    // currentItemRotateIE holds a single turn.
    gameEvent->onTweenActivate.Raise(sequence);
}

}  // namespace kro::BackPack
